/*
 * Draws one level on the map and decides what a tap on it does. SetButton has to come first, as it
 * supplies the numbers that HandleButton and RegisterStreakLevel read. HandleButton takes a tap
 * through a row of refusals, then either shows the booster pop-up or hands over to the sanctuary's
 * Play button. The streak and envelope parts are optional and are checked before use.
 */
#include "game/worldmap/LevelButton.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/events/streaks/StreakManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/restaurant/menus/NewBoosterPopUp.h"
#include "game/sanctuary/SanctuaryPlayButton.h"

REGISTER_COMPONENT(LevelButton);

namespace {

/// Past the third sub-level a level is not started from the map.
constexpr int LastSubLevelFromMap = 2;
constexpr float LetterDelaySeconds = 1;

} // namespace

// Read as part of the button's own schema, through its boostIcon field.
void BoostIcon::Describe(Schema<BoostIcon>& schema) {
    schema.Field("icon", &BoostIcon::Icon);
    schema.Field("name", &BoostIcon::Name);
}

void LevelButton::Describe(Schema<LevelButton>& schema) {
    schema.Inherit<PlannerButton>();
    schema.Required("levelText", &LevelButton::_levelText);
    schema.Field("stickyNote", &LevelButton::_stickyNote);
    schema.Field("pins", &LevelButton::_pins);
    schema.Field("banner", &LevelButton::_banner);
    schema.Field("bannerText", &LevelButton::_bannerText);
    schema.Field("boostIconImage", &LevelButton::_boostIconImage);
    schema.Field("lightBurst", &LevelButton::_lightBurst);
    schema.Field("animator", &LevelButton::_animator);
    schema.Field("boostIcon", &LevelButton::_boostIcon);
    schema.Field("streakNumber", &LevelButton::_streakNumber);
    schema.Field("streakCompleteImage", &LevelButton::_streakCompleteImage);
    schema.Field("streakIncompleteImage", &LevelButton::_streakIncompleteImage);
    schema.Field("streakChestImage", &LevelButton::_streakChestImage);
    schema.Field("streakOverlay", &LevelButton::_streakOverlay);
    schema.Field("streakEffect", &LevelButton::_streakEffect);
    schema.Handler("OnStreakTap", &LevelButton::OnStreakTap);
}

void LevelButton::SetButton(int levelToLoad, int displayLevel, int houseNumber, int restaurantNumber, int subLevel,
                            bool locked) {
    _levelToLoad = levelToLoad;
    _displayLevel = displayLevel;
    _houseNumber = houseNumber;
    _restaurantNumber = restaurantNumber;
    _subLevel = subLevel;
    _locked = locked;
    _levelText->SetText(std::to_string(displayLevel));
    if (_pins) {
        _pins->SetActive(!locked);
    }
    if (_lightBurst) {
        _lightBurst->SetActive(!locked);
    }
}

// The map starts the player's current level just as the sanctuary's Play button does; the level's own start menu then
// offers the boosts.
void LevelButton::HandleButton() {
    SoundPicker::PlaySound(Sounds::ButtonPress);
    // Sub-levels count from zero, so 0, 1 and 2 go on, while 3 ends here with only the press
    // sound.
    if (_subLevel > LastSubLevelFromMap) {
        return;
    }
    // The number serves only as a check that SetButton supplied a level; it is not passed on, and
    // StartCurrentLevel picks what to start.
    if (_levelToLoad < 0) {
        Log::Error("Level state is not set.");
        return;
    }
    // A level in a kitchen whose task is not yet bought waits for it: the sanctuary's reminder asks for the task.
    if (!TaskSystem::IsNextLevelThemeUnlocked()) {
        SoundPicker::PlaySound(Sounds::GenericNegativeSound);
        return;
    }
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    // The pop-up takes the place of the start, so this tap goes no further. A player who is not
    // allowed to play skips it and goes on to StartCurrentLevel.
    if (player && player->AllowedToPlay() && _boostIconImage && _boostIconImage->IsActive()) {
        NewBoosterPopUp::Show(_boostIcon.Icon, _boostIcon.Name);
        return;
    }
    SanctuaryPlayButton::StartCurrentLevel();
}

void LevelButton::RegisterStreakLevel(StreakManager* streaks) {
    // Cleared ahead of the null check, so that a button without streaks does not keep an overlay
    // from before.
    if (_streakOverlay) {
        _streakOverlay->SetActive(false);
    }
    if (!streaks) {
        return;
    }
    const int streakId = streaks->GetStreakId(_houseNumber, _restaurantNumber, _displayLevel);
    // Valid ids run from 1 up to the required count: with five required, 5 is registered, while 0
    // and 6 are not.
    if (streakId > 0 && streakId <= streaks->streakLevelsRequired) {
        streaks->AddStreakLevel(*this);
    }
}

void LevelButton::OnStreakTap() {
    StreakPopUp::Show();
}

void LevelButton::DebugShowLetter() {
    // The wait happens inside the routine, so this call does not block.
    StartRoutine(CoShowLetter());
}

Routine LevelButton::CoShowLetter() {
    co_await Seconds(LetterDelaySeconds);
    ShowEnvelope();
}

void LevelButton::SetEnvelope(bool visible) {
    if (_envelope) {
        _envelope->SetActive(visible);
    }
}

// Adds up the local positions of the button, its envelope and its parent, which gives a point in
// the space that holds the parent. A parent at (100, 0), a button at (20, 50) and an envelope at
// (5, 10) give (125, 60). Scale and rotation are not counted, and a missing envelope or parent
// adds nothing.
Vec2 LevelButton::EnvelopeLocation() const {
    Vec2 location = Vec2(GetObject().LocalPosition());
    if (_envelope) {
        location += Vec2(_envelope->LocalPosition());
    }
    if (const Ref<Object> parent = GetObject().Parent()) {
        location += Vec2(parent->LocalPosition());
    }
    return location;
}

void LevelButton::VisualUnlock() {
    // Cleared before the animator is looked at, so the unlocking ends even for a button that has
    // none.
    _unlocking = false;
    if (_animator) {
        _animator->SetTrigger("Pop");
    }
}
