/*
 * Tracks whether the player is signed in with Apple and hands the identity token to the game.
 * Start-up takes one of two paths: with a stored user id it asks for that credential's state,
 * otherwise it tries to restore an earlier login. Both paths answer later in a callback, which
 * then reports initialization as complete. A login that succeeds, restored or new, is stored by
 * Remember, while a revoked or missing credential erases the stored id.
 */
#include "game/services/social/AppleSignInPlugin.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "providers/social/SocialSignIn.h"

REGISTER_COMPONENT(AppleSignInPlugin);

namespace {

constexpr SocialNetwork Network = SocialNetwork::Apple;

} // namespace

AppleSignInPlugin::AppleSignInPlugin() = default;
AppleSignInPlugin::~AppleSignInPlugin() {
    // The pointer stays null until Init has run, so a plug-in destroyed before that has nothing to
    // withdraw.
    if (_revocations) {
        _revocations->StopHearingRevocations(*this);
    }
}

void AppleSignInPlugin::Init() {
    _loginHandler = std::make_unique<AppleLoginHandler>(*this);
    _revocations = &SocialSignIn::Current();
    _revocations->HearRevocations(Network, {this, &AppleSignInPlugin::HandleRevocation});
    // The credential check answers with a state only. On this path the status can become
    // Authorized while the identity token stays empty, since Remember is the one place that fills
    // it.
    if (Preferences::HasKey(AppleUserIdPrefKey)) {
        SocialSignIn::Current().GetCredentialState(Network, Preferences::GetString(AppleUserIdPrefKey),
                                                   {this, &AppleSignInPlugin::HandleCredentialState});
    } else {
        SocialSignIn::Current().RestoreLogin(Network, {this, &AppleSignInPlugin::HandleQuickLogin});
    }
}

void AppleSignInPlugin::HandleCredentialState(SocialCredentialState state, const std::string& error) {
    // An error says nothing about the credential itself, so the stored id stays and the next start
    // asks again.
    if (!error.empty()) {
        Log::Warning("Error while trying to get credential state {0} {1}", "CredentialStateUnknown", error);
        _loginStatus = LoginStatusType::Undefined;
    } else {
        switch (state) {
        case SocialCredentialState::Revoked:
            _loginStatus = LoginStatusType::Revoked;
            ForgetUserId();
            break;
        case SocialCredentialState::NotFound:
            _loginStatus = LoginStatusType::NotFound;
            ForgetUserId();
            break;
        case SocialCredentialState::Authorized: _loginStatus = LoginStatusType::Authorized; break;
        case SocialCredentialState::Transferred: break;
        }
    }
    // Success here means that the check is over, not that the player is signed in; that is read
    // from the login status.
    NotifyInitComplete(State::Success);
}

void AppleSignInPlugin::HandleQuickLogin(const SocialLogin& login) {
    // An outcome that is neither signed in nor Failed changes no state and logs nothing, as having
    // no earlier login to restore is no error.
    if (login.SignedIn()) {
        Remember(login);
    } else if (login.outcome == SocialLogin::Outcome::Failed) {
        Log::Warning("Quick Login Failed {0} {1}", "QuickLoginFailed", login.error);
        _loginStatus = LoginStatusType::Undefined;
    }
    NotifyInitComplete(State::Success);
}

void AppleSignInPlugin::SignInWithApple() {
    SocialSignIn::Current().SignIn(Network, {this, &AppleSignInPlugin::HandleSignIn});
}

void AppleSignInPlugin::HandleSignIn(const SocialLogin& login) {
    if (!login.SignedIn()) {
        Log::Warning("Sign in with Apple failed {0} {1}",
                     login.outcome == SocialLogin::Outcome::Cancelled ? "Canceled" : "Failed", login.error);
        _loginStatus = LoginStatusType::Undefined;
        LoginResultEvent.Raise(false, "", login.error);
        return;
    }
    // Remember must come before the event: the event passes _identityToken, which Remember has
    // just filled. The other way round, listeners would get the previous token or an empty one.
    Remember(login);
    LoginResultEvent.Raise(true, _identityToken, "");
}

void AppleSignInPlugin::HandleRevocation(const std::string& words) {
    Log::Info("Received revoked callback: {}", words);
    ForgetUserId();
    _loginStatus = LoginStatusType::Revoked;
}

void AppleSignInPlugin::Remember(const SocialLogin& login) {
    Preferences::SetString(AppleUserIdPrefKey, login.userId);
    Preferences::Save();
    _loginStatus = LoginStatusType::Authorized;
    _identityToken = login.token;
}

void AppleSignInPlugin::ForgetUserId() {
    Preferences::DeleteKey(AppleUserIdPrefKey);
    Preferences::Save();
}
