#pragma once

#include "engine/core/Owner.h"
#include "game/foundation/plugins/BasePlugin.h"

#include <memory>

class AppleLoginHandler;
class PlayFabPlugin;
struct BackEndError;
struct GetProfileConflictInfoResult;
struct SocialLogin;
class SocialSignIn;
enum class SocialCredentialState;

/// The platform's sign-in on this device: whether the player is signed in, with which identity token, and the way to
/// sign in. The identity that signed in last is kept in the preferences, and its state is asked again at start-up;
/// a credential that the player takes back while the game runs is forgotten at once.
/// The game's own flow, which ties the identity to a profile on the back end, is its `LoginHandler`.
class AppleSignInPlugin final : public BasePlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };
    enum class LoginStatusType { Undefined = -1, Revoked, Authorized, NotFound, Transferred };

    static constexpr std::string_view AppleUserIdPrefKey = "AppleUserId";

    AppleSignInPlugin();
    ~AppleSignInPlugin() override;

    void Init() override;

    /// Shows the sign-in; answers through `LoginResultEvent`.
    void SignInWithApple();
    void LogIn() { SignInWithApple(); }

    /// Whether the device can sign in at all.
    bool IsAvailable() const { return bool(_loginHandler); }
    LoginStatusType LoginStatus() const { return _loginStatus; }
    /// Only where the device can sign in, and until it has.
    bool ShouldLoginButtonBeAvailable() const { return IsAvailable() && _loginStatus != LoginStatusType::Authorized; }
    /// Empty until somebody has signed in during this run. Never log it.
    const std::string& IdentityToken() const { return _identityToken; }

    /// Null where the device cannot sign in.
    AppleLoginHandler* LoginHandler() const { return _loginHandler.get(); }

    /// Whether a sign-in succeeded, the identity token, and the error.
    Event<bool, const std::string&, const std::string&> LoginResultEvent;

private:
    void HandleCredentialState(SocialCredentialState state, const std::string& error);
    void HandleQuickLogin(const SocialLogin& login);
    void HandleSignIn(const SocialLogin& login);
    void HandleRevocation(const std::string& words);
    void Remember(const SocialLogin& login);
    static void ForgetUserId();

    LoginStatusType _loginStatus = LoginStatusType::Undefined;
    std::string _identityToken;
    std::unique_ptr<AppleLoginHandler> _loginHandler;
    /// The sign-in that tells this plug-in of revoked credentials, from start-up on.
    SocialSignIn* _revocations = nullptr;
};

/// The game's flow for the platform's sign-in. Unlike the social network's, it has no pop-up of its own before the
/// sign-in, and it finds the profile that holds the identity by logging in with it. It answers once per flow, with the
/// result and the id of the profile that the player left behind ("" when none).
class AppleLoginHandler final : public Owner {
public:
    using Result = AppleSignInPlugin::LoginHandlerResult;

    explicit AppleLoginHandler(AppleSignInPlugin& appleSignInPlugin) : _appleSignInPlugin(&appleSignInPlugin) {}

    /// Ignored while a flow is under way.
    void Login(PlayFabPlugin& playFabPlugin, Callback<Result, const std::string&> callback);
    void InvokeCallback(Result result, const std::string& orphanedPlayFabId);

    bool IsLoggingIn() const { return _isLoggingIn; }

private:
    void HandleSignIn(bool success, const std::string& identityToken, const std::string& error);
    void CreateProfileWithToken();
    void FindLinkedProfile();
    void HandleAppleLogin(bool loggedIn, const BackEndError& error);
    void HandleDeviceRelogin(bool loggedIn);
    void LinkToCurrentProfile(const std::string& orphanedPlayFabId);
    void HandleConflictInfo(const std::string& linkedPlayFabId,
                            const std::optional<GetProfileConflictInfoResult>& conflict);
    void KeepAppleProfile();
    void FailTokenLogin(const std::string& logLine);
    void End(Result result, const std::string& orphanedPlayFabId = "");

    AppleSignInPlugin* _appleSignInPlugin;
    Ref<PlayFabPlugin> _playFabPlugin;
    Callback<Result, const std::string&> _callback;
    bool _isLoggingIn = false;
    std::string _playFabId;
    std::string _identityToken;
    /// What the look-up by the identity found: the id of its profile, "" for none, or nothing when it could not tell.
    std::optional<std::string> _linkedPlayFabId;
};
