#pragma once

#include <string>
#include <vector>

namespace Json {
class Fields;
}

/// An ad offer that is configured and not coded: its campaign, how often it appears and what it gives.
struct AdPlacement {
    void Describe(Json::Fields& fields);

    /// Takes what `other` gives: texts that are not empty and a chance of 0 or more. The id stays.
    void OverrideFrom(const AdPlacement& other);

    std::string Id;
    /// The ad campaign.
    std::string AdId;
    /// In percent; -1 for never.
    int AppearanceChance = -1;
    std::string RewardPoolId;
};

struct RewardPoolItem {
    /// "Unlimited Lives", "Chef Hats" or the id of a store item.
    std::string Id;
    int Amount = 0;
    int Weight = 0;
};

/// The gifts of which an ad placement gives one.
struct RewardPool {
    /// Drawn by weight; null for an empty pool.
    const RewardPoolItem* GetRandomItem() const;

    std::string Name;
    std::vector<RewardPoolItem> Items;
};
