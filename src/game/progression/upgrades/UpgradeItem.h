#pragma once

#include "engine/core/Callback.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Label;

namespace GameConfig {
struct House;
struct Restaurant;
struct Upgrade;
} // namespace GameConfig

namespace PlayerData {
struct HouseData;
struct RestaurantData;
struct UpgradeData;
} // namespace PlayerData

/// One food or machine on the upgrade screen: its look at the bought level, and whether the next one is locked, for
/// sale, or there is none.
class UpgradeItem final : public Component, public PointerDownHandler {
public:
    enum class State { Locked, Purchasable, Finished };

    static void Describe(Schema<UpgradeItem>& schema);

    void OnStart() override;
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;

    void UpdateState();
    void RefreshAppearance() { UpdateState(); }
    void UpdateRecommendedBadge();
    /// Plays the upgrade's ad, and on success buys the next level. `done` hears whether it was bought.
    void PurchaseUpgradeUsingAds(Callback<bool> done);
    /// A purchase with coins; none is made yet.
    void PurchaseUpgrade() {}
    /// A purchase with chef hats; none is made yet.
    bool PurchaseUpgradeUsingHats() { return false; }

    /// The picture of a bought level, or none past the last.
    Ref<Object> LevelPicture(int level) const;
    /// The restaurant level at which the upgrade's kit comes into use.
    int GetMinLevelForUpgrade(const GameConfig::Restaurant& restaurant) const;
    std::string GetLocalizedNameForUpgradeLevel(int level) const;

    const std::string& UpgradeId() const { return _upgradeId; }
    const std::string& HouseId() const { return _houseId; }
    int RestaurantNum() const { return _restaurantNum; }
    State GetState() const { return _state; }
    bool IsInitialized() const { return _isInitialized; }
    const std::string& CurrentLocalizedItemName() const { return _currentLocalizedItemName; }
    const std::string& NextLevelLocalizedItemName() const { return _nextLevelLocalizedItemName; }
    const GameConfig::Upgrade* UpgradeConfig() const { return _upgradeConfig; }
    const GameConfig::Restaurant* RestaurantConfig() const { return _restaurantConfig; }
    PlayerData::UpgradeData* UpgradeRecord() const { return _upgradeData; }

private:
    void FetchRecords();
    void ShowLocked(int minLevel);
    void ShowLevel(int level);
    void HandleAdResult(bool watched);
    void HandleAdDismissed();

    std::string _upgradeId;
    std::string _houseId;
    int _restaurantNum = 0;
    std::vector<Ref<Object>> _upgradeLevels;
    std::vector<Ref<Object>> _upgradeStars;
    Ref<Object> _recommendedRoot;
    Ref<Object> _lockedRoot;
    Ref<Object> _purchaseRoot;
    Ref<Object> _finishedRoot;
    Ref<Object> _adRoot;
    Ref<Label> _purchasePriceText;
    Ref<Label> _lockedLevelText;

    State _state = State::Locked;
    bool _isInitialized = false;
    std::string _currentLocalizedItemName;
    std::string _nextLevelLocalizedItemName;
    const GameConfig::House* _houseConfig = nullptr;
    const GameConfig::Restaurant* _restaurantConfig = nullptr;
    const GameConfig::Upgrade* _upgradeConfig = nullptr;
    PlayerData::HouseData* _houseData = nullptr;
    PlayerData::RestaurantData* _restaurantData = nullptr;
    PlayerData::UpgradeData* _upgradeData = nullptr;
    bool _adUpgradeRunning = false;
    int _numLevels = 0;
    Callback<bool> _adCallback;
};
