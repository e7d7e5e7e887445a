#pragma once

#include "engine/assets/Json.h"

/// Which version of each kind of downloaded content to use, as title data gives it.
struct ContentVersions {
    struct Entry {
        void Describe(Json::Fields& fields);

        /// The one listed for this version of the game, or else the fallback.
        const std::string& BestVersion() const;

        std::string Fallback;
        /// By the version of the game.
        std::map<std::string, std::string, std::less<>> Specific;
    };

    void Describe(Json::Fields& fields);

    std::optional<Entry> SaleContent;
};
