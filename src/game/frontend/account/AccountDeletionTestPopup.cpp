/*
 * Collects digits from a numpad and compares them with `_answer` on confirm; only a match with a
 * loaded profile sends the deletion. While that request runs, `_isDeleting` blocks both another
 * confirm and the way back. A failure clears the flag so that the player can try again, and
 * success leads to an alert that carries the game reset.
 */
#include "game/frontend/account/AccountDeletionTestPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/services/backend/PlayFabPlugin.h"

using GameState::GameStateManager;

REGISTER_COMPONENT(AccountDeletionTestPopup);

void AccountDeletionTestPopup::Describe(Schema<AccountDeletionTestPopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("answerText", &AccountDeletionTestPopup::_answerText);
    schema.Field("answerHint", &AccountDeletionTestPopup::_answerHint);
    schema.Field("answerTextLimit", &AccountDeletionTestPopup::_answerTextLimit);
    schema.Required("answer", &AccountDeletionTestPopup::_answer);
    schema.Handler("OnClickNumpad", &AccountDeletionTestPopup::OnClickNumpad);
    schema.Handler("OnClickClear", &AccountDeletionTestPopup::OnClickClear);
    schema.Handler("OnClickConfirm", &AccountDeletionTestPopup::OnClickConfirm);
}

void AccountDeletionTestPopup::Show() {
    Open([](AccountDeletionTestPopup& popUp) { popUp.Fill(); });
}

// Clears what an earlier showing may have left behind, both the pending flag and the typed digits.
void AccountDeletionTestPopup::Fill() {
    _isDeleting = false;
    if (_answerHint) {
        _answerHint->SetText(_answer);
    }
    OnClickClear();
}

void AccountDeletionTestPopup::OnClickNumpad(int digit) {
    // The range check keeps each press to one character, as 12 would add two. With a limit of 4, a
    // fifth digit is ignored, so `_answer` must be no longer than the limit or it could not be
    // typed.
    if (digit >= 0 && digit <= 9 && std::ssize(_typed) < _answerTextLimit) {
        _typed += std::to_string(digit);
        ShowTyped();
    }
}

void AccountDeletionTestPopup::OnClickClear() {
    _typed.clear();
    ShowTyped();
}

void AccountDeletionTestPopup::ShowTyped() {
    _answerText->SetText(_typed);
}

void AccountDeletionTestPopup::OnClickConfirm() {
    if (_isDeleting || IsHiding()) {
        return;
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // A missing profile gives the same failure alert as wrong digits. The typed digits stay until
    // they are cleared.
    if (_typed != _answer || !profile) {
        AlertPop::ShowAlert("AccountDeletion_TestFailure", Utils::Localize("AccountDeletion_TestFailure_Header"),
                            Utils::Localize("AccountDeletion_TestFailure_Desc"));
        return;
    }
    // Set before the call, so that a failure reported at once still clears it. If it were set
    // afterwards, the flag would stay on and lock the pop-up.
    _isDeleting = true;
    // The save owns the answer, so that it arrives even if the pop-up has gone meanwhile.
    profile->DeleteAccount({profile.Get(), [] { HandleDeleted(); }}, {this, [this] { _isDeleting = false; }});
}

// Ignored while the deletion is pending. Success does not clear the flag, so this stays blocked
// until the next `Fill`.
void AccountDeletionTestPopup::OnBackPressed() {
    if (!_isDeleting && !IsHiding()) {
        Hide();
    }
}

// Static, as it may run when the pop-up no longer exists; it uses nothing but global services.
void AccountDeletionTestPopup::HandleDeleted() {
    if (const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>()) {
        playFab->ResetProfile();
    }
    // Nothing of the old account may go on: the game starts again as on a new device.
    AlertPop::ShowAlert("AccountDeletion_TestSuccess", Utils::Localize("AccountDeletion_TestSuccess_Header"),
                        Utils::Localize("AccountDeletion_TestSuccess_Desc"),
                        {GameStateManager::Instance().Get(), &GameStateManager::ResetGame}, true);
}
