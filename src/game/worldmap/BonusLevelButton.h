#pragma once

#include "engine/assets/Assets.h"
#include "engine/input/PointerHandlers.h"
#include "game/data/save/FeatureRecords.h"
#include "game/worldmap/PlannerButton.h"

#include <optional>

class SkeletonGraphic;
class Sprite;

namespace PlayerData {
struct HouseData;
}

/// A bonus level on the map: locked until the house reaches its level, then playable, and after a play cooling down
/// with a timer.
class BonusLevelButton final : public PlannerButton {
public:
    enum class State { Locked, Playable, CoolingDown };

    /// Playable once the house has unlocked the bonus level's house-wide level, and cooling down while its saved lock
    /// lasts.
    static State StateOf(const PlayerData::HouseData& house, int houseLevelNumber,
                         const PlayerData::BonusLevelData& bonusLevel);

    static void Describe(Schema<BonusLevelButton>& schema);

    void SetButton(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
                   const PlayerData::HouseData& house, Ref<Object> levelNode);
    void SetVisibility();
    /// Shows the level locked whatever the house's progress, while bonus levels are switched off.
    void KeepLocked();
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

/// A bonus level as a blimp in the map's sky, above its level's place on the road. It keeps clear of the map's busy
/// spots and tells the ice-cream drone to keep clear of it. A tap while it cools down says why it cannot be played.
class BonusLevelBlimp final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// How high above the map the blimp flies, and how far it moves aside for what it must not cover.
    static constexpr float FlightHeight = 3;
    static constexpr float AvoidDistance = 1.5F;

    static void Describe(Schema<BonusLevelBlimp>& schema);

    /// As the bonus-level button's, with the objects that the blimp keeps clear of and the list of objects that the
    /// ice-cream drone keeps clear of, which it joins; null when the map has no drone.
    void SetButton(int bonusLevelNumber, int houseLevelNumber, int houseNumber, int restaurantNumber,
                   const PlayerData::HouseData& house, Ref<Object> levelNode,
                   const std::vector<Ref<Object>>& avoidObjects, std::vector<Ref<Object>>* droneAvoidObjects);
    void SetVisibility();
    /// Keeps the blimp out of the sky, while bonus levels are switched off.
    void KeepLocked();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;

    BonusLevelButton::State GetState() const { return _state; }
    PlayerData::BonusLevelData& BonusLevelData() { return *_bonusLevelData; }

private:
    Ref<Label> _bonusText;
    Ref<Label> _timerText;
    Ref<Object> _blimp;
    Asset<Sprite> _icon;

    std::optional<PlayerData::BonusLevelData> _bonusLevelData;
    BonusLevelButton::State _state = BonusLevelButton::State::Locked;
    int _levelIndex = 0;
    int _houseNumber = 0;
    int _restaurantNumber = 0;
    Ref<Object> _levelNode;
    std::string _lockedTitle;
    std::string _lockedDesc;
    std::vector<Ref<Object>> _avoidObjects;
    std::vector<Ref<Object>>* _droneAvoidObjects = nullptr;
};
