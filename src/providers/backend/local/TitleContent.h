#pragma once

#include "providers/backend/BackEndRecords.h"

/// An account that the back end holds from the start, such as one that a player made on another device.
struct SeededAccount {
    void Describe(Json::Fields& fields);

    struct SocialLogin {
        void Describe(Json::Fields& fields);

        /// "Facebook" or "Apple".
        std::string network;
        std::string userId;
    };

    std::string id;
    int chefHats = 0;
    int lives = 0;
    std::vector<SocialLogin> socialLogins;
    /// The player's data, each value as the game writes it.
    std::map<std::string, std::string> data;
    std::map<std::string, std::string> readOnlyData;
};

/// What the local back end offers all players alike, from the files below "backend/".
struct TitleContent {
    /// Throws `ContentError`, with a line for each fault: a file that does not read, an id that is used twice or names
    /// nothing, a price or amount that cannot be, a bundle that holds itself.
    static TitleContent Load();

    /// Null when there is none.
    const CatalogItem* FindItem(std::string_view itemId) const;
    const StoreResult* FindStore(std::string_view storeId) const;
    /// Whether the catalogue or any store asks this price.
    bool Sells(const CatalogItem& item, const std::string& currency, int price) const;

    std::vector<CatalogItem> catalog;
    std::vector<StoreResult> stores;
    std::map<std::string, std::string> titleData;
    std::vector<SeededAccount> seededAccounts;
};
