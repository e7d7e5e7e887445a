#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// The social login. No login service stands behind it today, so nobody is ever logged in and its button is not
/// offered.
class FacebookPlugin final : public BasePlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };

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
};
