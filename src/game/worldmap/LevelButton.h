#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "game/worldmap/PlannerButton.h"

class Animator;
class Sprite;
class StreakManager;

/// A boost that a level brings in, as the level button shows it.
struct BoostIcon {
    static void Describe(Schema<BoostIcon>& schema);

    Asset<Sprite> Icon;
    std::string Name;
};

/// The sticky note of a level on the map. A tap starts the player's current level, or offers lives when none is left;
/// a level that brings in a new boost first announces it.
class LevelButton final : public PlannerButton {
public:
    static void Describe(Schema<LevelButton>& schema);

    /// The level index to play, the house-wide number to show, and where it lies.
    void SetButton(int levelToLoad, int displayLevel, int houseNumber, int restaurantNumber, int subLevel, bool locked);
    void HandleButton() override;

    /// Hides the streak's overlay, and hands the button to the streak when its level is one of the streak's.
    void RegisterStreakLevel(StreakManager* streaks);
    /// The tap on the streak's mark.
    void OnStreakTap();

    void ShowEnvelope() { SetEnvelope(true); }
    void SetEnvelope(bool visible);
    /// The envelope's place beside the button's and its parent's, in their parent's space.
    Vec2 EnvelopeLocation() const;
    void VisualUnlock();
    /// Shows the envelope a second from now.
    void DebugShowLetter();

    int LevelToLoad() const { return _levelToLoad; }
    int HouseNumber() const { return _houseNumber; }
    int RestaurantNumber() const { return _restaurantNumber; }
    int DisplayLevel() const { return _displayLevel; }
    bool IsLocked() const { return _locked; }

private:
    Routine CoShowLetter();

    Ref<Label> _levelText;
    Ref<Object> _stickyNote;
    Ref<Object> _pins;
    Ref<Object> _banner;
    Ref<Label> _bannerText;
    Ref<Object> _boostIconImage;
    Ref<Object> _lightBurst;
    Ref<Animator> _animator;
    Ref<Label> _streakNumber;
    Ref<Object> _streakCompleteImage;
    Ref<Object> _streakIncompleteImage;
    Ref<Object> _streakChestImage;
    Ref<Object> _streakOverlay;
    Ref<Object> _streakEffect;
    BoostIcon _boostIcon;

    int _levelToLoad = -1;
    int _displayLevel = -1;
    bool _locked = true;
    int _houseNumber = 0;
    int _restaurantNumber = 0;
    int _subLevel = -1;
};
