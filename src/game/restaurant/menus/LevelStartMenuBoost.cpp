/*
 * Adapts a boost tile to the start menu: Init brings it up to date with the profile and the level,
 * and a tap changes the selection that LevelStartMenu reads when Play is pressed.
 */
#include "game/restaurant/menus/LevelStartMenuBoost.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/menus/LevelStartMenu.h"

REGISTER_COMPONENT(LevelStartMenuBoost);

void LevelStartMenuBoost::Describe(Schema<LevelStartMenuBoost>& schema) {
    schema.Inherit<BoostTile>();
    schema.Required("firstUnlockedRoot", &LevelStartMenuBoost::_firstUnlockedRoot);
    schema.Required("recommendedRoot", &LevelStartMenuBoost::_recommendedRoot);
    schema.Handler("OnPointerDown", &LevelStartMenuBoost::OnPointerDown);
}

void LevelStartMenuBoost::Init(bool timed) {
    Refresh();
    // Each Init drops the mark, so a recommendation has to be set after it.
    SetRecommended(false);
    if (GetBoostType() == BoostType::TimeFreeze) {
        GetObject().SetActive(timed);
    }
    if (!IsLocked()) {
        SetSelected(Quantity() != 0 ? false : IsSelected());
        ShowStock();
    }
    // Shows only while the level index equals the boost's minimum level: with a minimum of 7, at
    // index 7 but no longer at 8.
    _firstUnlockedRoot->SetActive(PlayerData::Profile::Instance()->LevelIndex() == MinLevel());
}

void LevelStartMenuBoost::SetRecommended(bool recommended) {
    _recommended = recommended;
    _recommendedRoot->SetActive(recommended);
}

void LevelStartMenuBoost::OnPointerDown() {
    // Once Play is pressed the choice is made.
    if (IsLocked() || (LevelStartMenu::Instance() && LevelStartMenu::Instance()->IsHiding())) {
        return;
    }
    if (Quantity() != 0) {
        SetSelected(!IsSelected());
    } else {
        OpenStore();
    }
}
