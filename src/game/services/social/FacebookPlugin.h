#pragma once

#include "game/foundation/plugins/BasePlugin.h"

class PlayFabPlugin;
class FacebookLoginHandler;

/// The social login. No login service stands behind it today, so nobody is ever logged in and its button is not
/// offered.
class FacebookPlugin final : public BasePlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };

    /// None where no login can be had.
    FacebookLoginHandler* LoginHandler() const { return _loginHandler.get(); }

    void Init() override { NotifyInitComplete(State::Success); }

    bool IsLoggedIn() const { return !_accessToken.empty(); }
    /// Both are empty while nobody is logged in. Never log the token.
    const std::string& UserId() const { return _userId; }
    const std::string& AccessToken() const { return _accessToken; }
    bool ShouldLoginButtonBeAvailable() const { return false; }
    bool ShouldLogoutButtonBeAvailable() const { return IsLoggedIn(); }
    void LogOut();

    /// Whether an attempt to log in succeeded, and if not, why.
    Event<bool, const std::string&> LoginResultEvent;

private:
    std::string _userId;
    std::string _accessToken;
    std::unique_ptr<FacebookLoginHandler> _loginHandler;
};

/// The game's login flow with this network. There is none today.
class FacebookLoginHandler final {
public:
    /// Answers the result and the id of the account that the player left behind, "" when none.
    void Login(PlayFabPlugin& /*playFabPlugin*/,
               Callback<FacebookPlugin::LoginHandlerResult, const std::string&> callback) {
        callback(FacebookPlugin::LoginHandlerResult::Failure, "");
    }
};
