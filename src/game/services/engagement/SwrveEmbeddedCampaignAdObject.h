#pragma once

#include "engine/assets/Json.h"

#include <string>
#include <vector>

/// An embedded campaign that overrides the caps of ad campaigns, for the game to apply over its own settings.
struct SwrveEmbeddedCampaignAdObject {
    /// The only id that the game uses.
    static constexpr std::string_view AdControlId = "AdControlFBAI";

    /// The override of one ad campaign. A number below its limit is a setting that is not given.
    struct AdDef {
        static constexpr int NotGiven = -2;

        void Describe(Json::Fields& fields);
        /// Writes the given settings into the ad system's campaign of this id, if there is one.
        void Apply() const;

        std::string id;
        /// -1 and above; -1 is a real cap, with the ad system's meaning.
        int maxPerHour = NotGiven;
        /// 0 and above; only 1 sets the flag.
        int disableForNonpayingUsers = NotGiven;
        int disableForPayingUsers = NotGiven;
        int maxPerDay = NotGiven;
        int maxPerSession = NotGiven;
    };

    void Describe(Json::Fields& fields);
    /// Hands the overrides to the ad system, which keeps them over later resources.
    void Apply() const;

    std::string Id;
    std::vector<AdDef> definitions;
    /// For the first active ad network; negative when not given.
    int maxPerDay = -1;
};
