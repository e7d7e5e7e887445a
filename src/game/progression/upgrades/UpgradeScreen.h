#pragma once

#include "engine/scene/Component.h"
#include "game/progression/upgrades/UpgradeScreenEvents.h"

#include <string>
#include <vector>

class ParticleSystem;
class UpgradeItem;

/// The upgrade screen of one restaurant: an item for each of its foods and machines, the recommended next step, and
/// the level that an ad buys. A bought level is saved at once, so that neither the back key nor quitting loses it.
class UpgradeScreen final : public Component {
public:
    using Events = UpgradeScreenEvents;

    /// One level of one upgrade, with where the designers rank it.
    struct UpgradePriority {
        std::string Name;
        /// Counted from 1.
        int UpgradeLevel = 0;
        int RecommendedLevel = 0;
        int RecommendedPriority = 0;
    };

    static void Describe(Schema<UpgradeScreen>& schema);

    /// While a screen exists.
    static Ref<UpgradeScreen> Instance() { return _instance; }

    /// Every level of every upgrade of the restaurant, by recommended level and then priority.
    static std::vector<UpgradePriority> GetUpgradePriorities(const std::string& houseId, int restaurantNum);
    /// The first level in that order that the player has not bought, among those recommended by now; else empty.
    static std::string GetRecommendedItem(const std::vector<UpgradePriority>& priorities, const std::string& houseId,
                                          int restaurantNum);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UpgradeItemPurchasedWithAd(UpgradeItem& item);
    /// What a purchase with coins and chef hats would do; no control buys that way yet.
    void UpgradeItemPurchased(UpgradeItem& item, int coinsSpent, int hatsSpent);
    /// The screen's back control.
    void BackButtonPressed();
    void ShowUpgradeEffect(const UpgradeItem& item);

    const std::string& RecommendedItem() const { return _recommendedItem; }
    const std::string& AdUpgradeItem() const { return _adUpgradeItem; }
    const std::string& HouseId() const { return _houseId; }
    int RestaurantNum() const { return _restaurantNum; }

private:
    void HandleOfferStatusChanged();
    void CelebratePurchase(const UpgradeItem& item);
    void SaveHouse() const;

    static inline Ref<UpgradeScreen> _instance;

    std::string _houseId;
    int _restaurantNum = 0;
    Ref<Object> _itemsRoot;
    std::vector<Ref<UpgradeItem>> _items;
    Ref<ParticleSystem> _upgradeEffectParticles;

    std::string _recommendedItem;
    std::string _adUpgradeItem;
    bool _anyItemsPurchased = false;
    std::vector<UpgradePriority> _upgradePriorities;
};
