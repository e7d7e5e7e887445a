#pragma once

#include "game/foundation/plugins/BasePlugin.h"

class PlayFabPlugin;
class AppleLoginHandler;

/// The platform's sign-in. No sign-in service stands behind it today, so nobody is ever signed in and its button is
/// not offered.
class AppleSignInPlugin final : public BasePlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };

    /// None where no login can be had.
    AppleLoginHandler* LoginHandler() const { return _loginHandler.get(); }
    enum class LoginStatusType { Undefined = -1, Revoked, Authorized, NotFound, Transferred };

    void Init() override { NotifyInitComplete(State::Success); }

    /// Whether the device can sign in at all.
    bool IsAvailable() const { return false; }
    LoginStatusType LoginStatus() const { return _loginStatus; }
    /// Only where the device can sign in, and until it has.
    bool ShouldLoginButtonBeAvailable() const { return IsAvailable() && _loginStatus != LoginStatusType::Authorized; }
    /// Empty until somebody has signed in. Never log it.
    const std::string& IdentityToken() const { return _identityToken; }

    /// Whether an attempt to sign in succeeded, the identity token, and the error.
    Event<bool, const std::string&, const std::string&> LoginResultEvent;

private:
    LoginStatusType _loginStatus = LoginStatusType::Undefined;
    std::string _identityToken;
    std::unique_ptr<AppleLoginHandler> _loginHandler;
};

/// The game's login flow with this network. There is none today.
class AppleLoginHandler final {
public:
    /// Answers the result and the id of the account that the player left behind, "" when none.
    void Login(PlayFabPlugin& /*playFabPlugin*/,
               Callback<AppleSignInPlugin::LoginHandlerResult, const std::string&> callback) {
        callback(AppleSignInPlugin::LoginHandlerResult::Failure, "");
    }
};
