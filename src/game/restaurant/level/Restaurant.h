#pragma once

#include "engine/scene/Template.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/TimeSource.h"

#include <map>

class CustomerQueue;
class FoodConverter;
class RestaurantLevelRunner;
class RestaurantObject;

namespace GameConfig {
struct House;
}

namespace PlayerData {
struct UpgradeData;
}

/// The controller of a restaurant scene. It sets the level up once the state's scenes have loaded, drives its clock
/// and its runner from Play onward, and hands its outcome to the win menu or the continue offer.
class Restaurant final : public Component {
public:
    using Events = RestaurantEvents;

    static void Describe(Schema<Restaurant>& schema);

    Restaurant();
    ~Restaurant() override;

    /// False when no customer wants the dish. `from` is where it flies from, if anywhere.
    bool ServeDish(const std::vector<std::string>& foods, MachineCategory category, Ref<Object> from);
    /// Goes on with a failed level.
    void RoundRedeemed();
    /// After an ad that doubles the win's reward; only the first counts.
    void HandleRewardDoubled(bool);

    /// -1, and null, for an upgrade that the player has no record of.
    int GetLevelForUpgrade(const std::string& name) const;
    PlayerData::UpgradeData* GetUpgradeData(const std::string& name) const;
    const GameConfig::Restaurant* GetRestaurantConfiguration() const { return _init.RestaurantConfig; }
    int GetLastLevelUnlocked() const { return _lastLevelUnlocked; }

    /// Empty until the level is set up.
    Ref<RestaurantLevelRunner> LevelRunner() const;
    Ref<TimeSource> LevelTimeSource() { return _timeSource; }
    Ref<CustomerQueue> GetCustomerQueue() const { return _customerQueue; }
    /// The level's description; empty until it is set up.
    Ref<RestaurantInit> GetRestaurantInit() { return _levelRunner ? Ref<RestaurantInit>(_init) : nullptr; }
    /// Whether the player has tapped Play.
    bool HasStarted() const { return _hasStarted; }

    /// That of the house's newest restaurant, whichever is being played.
    int ComboMultiplier() const { return _comboMultiplier; }
    int ComboCoinsWon() const;
    int PremiumMoneyWon() const { return _premiumMoneyWon; }
    bool RewardsDoubled() const { return _rewardsDoubled; }
    /// The continues taken in this round.
    int LivesUsed() const { return _livesUsed; }

    void ShowNewRestaurantObjectEffect(Vec2 position) const;
    void ShowPlateFullEffect(Vec2 position, Ref<FoodConverter> converter) const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void HandleAllScenesLoadedEvent();
    const GameConfig::House& DescribeLevel();
    void ReadPlayerProgress(const GameConfig::House& house);
    void StartLevel();
    void HandleLevelCompleteEvent();
    void HandleLevelFailedEvent(LevelFailType type);

    void UpdateCheats();
    void HighSpeed();
    void NormalSpeed();

    std::string _houseId;
    int _restaurantNum = 0;
    Ref<FoodSpriteBank> _foodSpriteBank;
    Ref<DishBank> _dishBank;
    Ref<CustomerQueue> _customerQueue;
    std::vector<Ref<Object>> _objectsToScaleForAspectRatio;
    Template _newRestaurantObjectEffectPrefab;
    Template _plateFullEffectPrefab;
    Ref<Object> _pet;
    std::string _petId;

    TimeSource _timeSource;
    RestaurantInit _init;
    std::unique_ptr<RestaurantLevelRunner> _levelRunner;
    std::vector<Ref<RestaurantObject>> _restaurantObjects;
    std::map<std::string, int> _upgradeLevels;
    std::map<std::string, PlayerData::UpgradeData*> _upgradeDatas;
    int _lastLevelUnlocked = 0;
    int _comboMultiplier = 1;
    int _premiumMoneyWon = 0;
    int _livesUsed = 0;
    bool _rewardsDoubled = false;
    bool _hasStarted = false;
};
