/*
 * Gives the social login flows their shared alerts and the checks that compare the back end's
 * session with the loaded save.
 */
#include "game/services/social/SocialAlerts.h"

#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/services/backend/PlayFabPlugin.h"

void ShowSocialLoginAlert(std::string id, std::string title, std::string message) {
    AlertPop::Show({.id = std::move(id),
                    .title = std::move(title),
                    .message = std::move(message),
                    .width = AlertPop::UsualWidth,
                    .buttons = {Utils::Localize("OK")}},
                   true);
}

std::string LoginErrorMessage(const std::string& descriptionKey, const std::string& error) {
    return Utils::Localize(descriptionKey) + "\n(" + error + ")";
}

bool SessionLeftTheSave(const PlayFabPlugin& playFab) {
    // With a save of "A" and a session of "B" this is true. It is false when the back end is
    // logged out, since no other player's session is then open to receive the save's writes.
    return PlayerData::Profile::Instance() && playFab.IsLoggedIn() && !playFab.IsSessionOfSave();
}

void LogBackEndOut(PlayFabPlugin& playFab) {
    playFab.LogOutAndResumeTheSave();
}

std::string PlayFabIdOfThisDevice(const PlayFabPlugin& playFab) {
    const Ref<PlayerData::Profile> save = PlayerData::Profile::Instance();
    // The save comes first because the session may by now belong to another player.
    return save ? save->PFID() : playFab.InitialPlayFabId();
}

void RestoreDeviceLogin(PlayFabPlugin& playFab, const std::string& error) {
    // The session of the network's profile is closed before the device logs in again. That login
    // is started without a callback, and the alert shows the error of the failed link, not the
    // outcome of this login.
    playFab.LogOut();
    playFab.InitialLoginWithDeviceId();
    ShowSocialLoginAlert("deviceLinkError", Utils::Localize("Login_LinkErrorHeader"), error);
}

void ShowConflictLookUpFailed() {
    ShowSocialLoginAlert("errorGetProfileConflict", Utils::Localize("Error_GeneralHeader"),
                         Utils::Localize("Login_GetProfileConflict"));
}
