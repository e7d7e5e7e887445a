#pragma once

#include <string>
#include <vector>

namespace Json {
class Fields;
}

/// The prizes of a weekly challenge, tier by tier.
struct WeeklyChallengeRewardTable {
    struct Prize {
        void Describe(Json::Fields& fields);

        /// "ChefHats" or the id of a store item.
        std::string Item;
        int Amount = 0;
        /// Only for a player who owns fewer of the item than this; -1 for everyone.
        int Threshold = 0;
    };

    struct TableEntry {
        void Describe(Json::Fields& fields);

        int Tier = 0;
        std::vector<Prize> Prizes;
    };

    void Describe(Json::Fields& fields);

    std::string Name;
    std::vector<TableEntry> Tiers;
};

/// The reward tables that title data gives.
struct WeeklyChallengeRewardTables {
    void Describe(Json::Fields& fields);

    std::vector<WeeklyChallengeRewardTable> Tables;
};
