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
    const std::string reason = error.empty() ? Utils::Localize("Login_Closed") : error;
    return Utils::Localize(descriptionKey) + "\n(" + reason + ")";
}

bool SessionLeftTheSave(const PlayFabPlugin& playFab) {
    return PlayerData::Profile::Instance() && playFab.IsLoggedIn() && !playFab.IsSessionOfSave();
}
