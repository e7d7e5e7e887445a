/*
 * Builds the list of all pictures, marks the saved one, and writes a changed picture or nickname
 * to the profile. Show passes the HUD avatar to Init, which fills the list and starts a routine
 * that centres the saved tile. A tap on a tile only changes what the pop-up remembers; the profile
 * and the HUD avatar wait for Confirm. A refused nickname leaves the confirm button disabled until
 * ConfirmNickNameError has run.
 */
#include "game/frontend/onboarding/AvatarSelectionPopUp.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/onboarding/AvatarHolder.h"
#include "game/frontend/onboarding/AvatarRepoInfo.h"
#include "game/frontend/onboarding/ProfanityFilter.h"

REGISTER_COMPONENT(AvatarSelectionPopUp);

using PlayerData::Profile;

void AvatarSelectionPopUp::Describe(Schema<AvatarSelectionPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("errorPopup", &AvatarSelectionPopUp::_errorPopup);
    schema.Required("avatarPrefab", &AvatarSelectionPopUp::_avatarPrefab);
    schema.Required("avatarEndPrefab", &AvatarSelectionPopUp::_avatarEndPrefab);
    schema.Required("avatarParent", &AvatarSelectionPopUp::_avatarParent);
    schema.Required("avatarHolderRectTrans", &AvatarSelectionPopUp::_avatarHolderRectTrans);
    schema.Required("enterNickName", &AvatarSelectionPopUp::_enterNickName);
    schema.Required("inputFieldNickName", &AvatarSelectionPopUp::_inputFieldNickName);
    schema.Required("errorText", &AvatarSelectionPopUp::_errorText);
    schema.Required("profanityFilter", &AvatarSelectionPopUp::_profanityFilter);
    schema.Handler("Confirm", &AvatarSelectionPopUp::Confirm);
    schema.Handler("ConfirmNickNameError", &AvatarSelectionPopUp::ConfirmNickNameError);
}

void AvatarSelectionPopUp::Show(AvatarHolder& avatarHolderButton) {
    // The avatar is held by reference and tested when the callback runs, so Init is never given
    // one that is gone.
    Open([button = Ref<AvatarHolder>(avatarHolderButton)](AvatarSelectionPopUp& popUp) {
        if (button) {
            popUp.Init(*button);
        }
    });
}

void AvatarSelectionPopUp::Init(AvatarHolder& avatarHolderButton) {
    const Ref<AvatarRepoInfo> repo = AvatarRepoInfo::Instance();
    const Ref<Profile> profile = Profile::Instance();
    if (!repo || !profile) {
        return;
    }
    const PlayerData::AvatarData& saved = profile->AvatarDataInfo();
    const std::vector<Ref<AvatarItemInfo>>& avatars = repo->GetAllAvatars();
    const int count = int(avatars.size());
    for (const Ref<AvatarItemInfo>& item : avatars) {
        const Ref<AvatarHolder> tile = _avatarPrefab.Instantiate<AvatarHolder>(*_avatarParent);
        tile->SetAvatar(*item, AvatarHolder::AvatarState::Selection, count, *_avatarParent, *this);
        // When no picture has the saved index, no tile is selected or centred.
        if (item->Index() == saved.AvatarIndex) {
            _avatarHolder = tile;
        }
    }
    AddSpacers();

    // Room for the pictures and the spacers: with 10 pictures, (10 + 3) * 250 = 3250.
    AvatarHolder::SetRightOffset(*_avatarHolderRectTrans, float(count + SpacerTiles) * AvatarHolder::TileSpacing);
    if (_avatarHolder) {
        _avatarHolder->SetSelected(true);
    }
    _inputFieldNickName->SetText(saved.NickName.value_or(""));
    _avatarHolderButton = avatarHolderButton;
    // Starting from the saved index makes a confirmation without a tap count as no change of
    // picture.
    _avatarIndex = saved.AvatarIndex;
    StartRoutine(CoCentreOnSelected());
}

void AvatarSelectionPopUp::AddSpacers() {
    for (int spacer = 0; spacer < SpacerTiles; ++spacer) {
        _avatarEndPrefab.Instantiate(*_avatarParent);
    }
}

Routine AvatarSelectionPopUp::CoCentreOnSelected() {
    // The tiles are created in this same frame, and centring needs the places that the layout
    // gives them.
    co_await EndOfFrame();
    if (_avatarHolder) {
        AvatarHolder::CentreOn(*_avatarParent, *_avatarHolder);
    }
}

void AvatarSelectionPopUp::SelectAvatar(AvatarHolder& tile) {
    _avatarHolder = tile;
    _avatarIndex = tile.Index();
    AvatarHolder::CentreOn(*_avatarParent, tile);
}

void AvatarSelectionPopUp::Confirm() {
    const std::string nickname = _inputFieldNickName->Text();
    // Disabled before the check, so that a second press cannot confirm again; only the error path
    // enables it once more.
    _enterNickName->SetInteractable(false);
    if (const std::optional<std::string> error = NicknameFault(nickname, *_profanityFilter)) {
        _errorText->SetText(Utils::Localize(*error));
        _errorPopup->SetActive(true);
        return;
    }
    const Ref<Profile> profile = Profile::Instance();
    const PlayerData::AvatarData& saved = profile->AvatarDataInfo();
    const bool avatarChanged = _avatarIndex != saved.AvatarIndex;
    if (avatarChanged && _avatarHolderButton) {
        // An index outside the repository's list leaves the HUD picture as it is.
        if (const Ref<AvatarItemInfo> item = AvatarRepoInfo::Instance()->GetAvatarInfoAtIndex(_avatarIndex)) {
            _avatarHolderButton->SetAvatar(*item);
        }
    }
    // A nickname that was never saved is an empty optional, which differs from every string, so it
    // is written even if the picture stays the same.
    if (avatarChanged || saved.NickName != nickname) {
        profile->UpdateAvatarData(nickname, _avatarIndex);
    }
    Hide();
}

// Empties the field as well, so the player starts the nickname afresh.
void AvatarSelectionPopUp::ConfirmNickNameError() {
    _inputFieldNickName->SetText("");
    _errorPopup->SetActive(false);
    _enterNickName->SetInteractable(true);
}
