#pragma once

#include "game/data/save/FeatureRecords.h"
#include "game/worldmap/PlannerButton.h"

#include <optional>

class SkeletonGraphic;

namespace PlayerData {
struct HouseData;
}

/// A bonus level on the map: locked until the house reaches its level, then playable, and after a play cooling down
/// with a timer.
class BonusLevelButton final : public PlannerButton {
public:
    enum class State { Locked, Playable, CoolingDown };

    static void Describe(Schema<BonusLevelButton>& schema);

    void SetButton(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
                   const PlayerData::HouseData& house, Ref<Object> levelNode);
    void SetVisibility();
    void HandleButton() override;
    void OnUpdate() override;

    State GetState() const { return _state; }
    /// The lock of this run; empty until a play sets it.
    PlayerData::BonusLevelData& BonusLevelData() { return *_bonusLevelData; }

private:
    Ref<Object> _lockImage;
    Ref<Label> _timerText;
    Ref<Object> _bonusLabel;
    Ref<SkeletonGraphic> _spineButton;

    std::optional<PlayerData::BonusLevelData> _bonusLevelData;
    State _state = State::Locked;
    int _bonusLevelNumber = 0;
    int _houseNumber = 0;
    int _restaurantNumber = 0;
    Ref<Object> _levelNode;
};
