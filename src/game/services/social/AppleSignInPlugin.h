#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// The platform's sign-in. No login service stands behind it today, so it is left out of the plug-in list, which hides
/// its button.
class AppleSignInPlugin final : public BasePlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };
    enum class LoginStatusType { Undefined = -1, Revoked, Authorized, NotFound, Transferred };

    void Init() override { NotifyInitComplete(State::Success); }

    LoginStatusType LoginStatus() const { return _loginStatus; }
    /// Empty until somebody has signed in. Never log it.
    const std::string& IdentityToken() const { return _identityToken; }

    /// Whether an attempt to sign in succeeded, the identity token, and the error.
    Event<bool, const std::string&, const std::string&> LoginResultEvent;

private:
    LoginStatusType _loginStatus = LoginStatusType::Undefined;
    std::string _identityToken;
};
