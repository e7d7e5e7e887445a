/*
 * Shows one decoration set as a button with its icon, a mark if it is the current set and a lock
 * if it is not yet open. Init fills it from the profile, and a tap hands the set's index to the
 * options menu, which moves the marks of all the buttons and stores the choice.
 */
#include "game/frontend/options/DecorationSettingsButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/frontend/options/OptionsMenu.h"

using PlayerData::Profile;

REGISTER_COMPONENT(DecorationSettingsButton);

void DecorationSettingsButton::Describe(Schema<DecorationSettingsButton>& schema) {
    schema.Required("holder", &DecorationSettingsButton::_holder);
    schema.Required("backing", &DecorationSettingsButton::_backing);
    schema.Required("icon", &DecorationSettingsButton::_icon);
    schema.Required("checkMark", &DecorationSettingsButton::_checkMark);
    schema.Required("locked", &DecorationSettingsButton::_locked);
    schema.Required("unselectedBacking", &DecorationSettingsButton::_unselectedBacking);
    schema.Required("selectedBacking", &DecorationSettingsButton::_selectedBacking);
    schema.Handler("SelectMe", &DecorationSettingsButton::SelectMe);
}

void DecorationSettingsButton::Init(int decorationSet) {
    // The profile must exist by now; OptionsMenu calls this only after HasDecorationUnlocks has
    // found one.
    const Profile& profile = *Profile::Instance();
    // An index outside the list, or a set without an icon, leaves the picture as it was.
    if (decorationSet >= 0 && decorationSet < static_cast<int>(profile.DecorationSets.size()) &&
        profile.DecorationSets[decorationSet].icon) {
        _icon->SetSprite(profile.DecorationSets[decorationSet].icon);
    }
    _decorationSet = decorationSet;
    _holder->SetActive(false);
    _backing->GetObject().SetActive(true);
    ShowCheckMark(decorationSet == profile.CurrentDecorationSet());
    _locked->SetActive(!profile.DecorationSetIsUnlocked(decorationSet));
    _initialized = true;
}

void DecorationSettingsButton::ShowCheckMark(bool show) {
    _checkMark->SetActive(show);
    _backing->SetSprite(show ? _selectedBacking : _unselectedBacking);
}

void DecorationSettingsButton::SelectMe() {
    // The lock object doubles as the state: Init switches it on for a locked set, and a tap then
    // does nothing.
    if (_initialized && !_locked->IsActive()) {
        if (const Ref<OptionsMenu> menu = OptionsMenu::Instance()) {
            menu->SelectDecorationSet(_decorationSet);
        }
    }
}
