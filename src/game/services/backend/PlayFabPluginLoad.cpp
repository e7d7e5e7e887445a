#include "game/services/backend/PlayFabPlugin.h"

bool PlayFabPlugin::IsPlayerOfSave(const std::string&) const {
    return false;
}

void PlayFabPlugin::CreateProfile(const LoginResult&) {
    NotifyInitComplete(State::Success);
}
