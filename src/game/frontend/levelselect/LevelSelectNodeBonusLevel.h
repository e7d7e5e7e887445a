#pragma once

#include "engine/assets/Assets.h"
#include "game/data/save/FeatureRecords.h"
#include "game/frontend/levelselect/LevelSelectNodeBase.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include <optional>

class Animator;
class Label;
class Sprite;

/// A bonus level beside the level after which it lies. It opens with that level, and may then be locked for a while
/// after it was played; the lock lasts only for the run.
class LevelSelectNodeBonusLevel final : public LevelSelectNodeBase {
public:
    enum class BonusLevelState { Unavailable, Available, LockedUntil };

    static void Describe(Schema<LevelSelectNodeBonusLevel>& schema);

    /// The bonus level's own number is not kept: the house level number, from 1, says where it lies.
    void Setup(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
               PlayerData::HouseData& houseData);
    void PrepareToShowAsAvailable() { LevelSelectNodeBase::PrepareToShowAsAvailable(_animator); }
    void ShowAsAvailable() { LevelSelectNodeBase::ShowAsAvailable(_animator); }

    LevelSelectNodeType NodeType() const override { return LevelSelectNodeType::Level; }
    BonusLevelState State() const { return _state; }
    /// Made by `Init`.
    PlayerData::BonusLevelData& GetBonusLevelData() { return *_bonusLevelData; }
    int RestaurantNum() const { return _restaurantNumber; }
    int LevelIndex() const { return _houseLevelNumber; }
    RestaurantRoundInfo::PlayState PlayState() const { return _playState; }

    void OnUpdate() override;

protected:
    void InitNode() override;
    void HandleClick() override;

private:
    Ref<Label> _levelText;
    Ref<Animator> _animator;
    Asset<Sprite> _icon;
    Ref<Object> _available;
    Ref<Object> _unavailable;

    BonusLevelState _state = BonusLevelState::Unavailable;
    RestaurantRoundInfo::PlayState _playState = RestaurantRoundInfo::PlayState::Normal;
    bool _waitForTutorial = false;
    int _houseNumber = 0;
    int _houseLevelNumber = 0;
    int _restaurantNumber = 0;
    std::optional<PlayerData::BonusLevelData> _bonusLevelData;
    std::string _lockedTitle;
    std::string _lockedDesc;
};
