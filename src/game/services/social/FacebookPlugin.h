#pragma once

#include "engine/core/Owner.h"
#include "game/foundation/analytics/AnalyticPlugin.h"

#include <memory>
#include <span>

class PlayFabPlugin;
class FacebookLoginHandler;
struct GetProfileConflictInfoResult;
struct SocialLogin;

/// The social network's login on this device: who is logged in, with which token, and the way to log in or out. The
/// device keeps its login from one run to the next, and the plug-in checks it once at start-up. The network hears each
/// time the game comes to the front. The game's own login
/// flow, which ties the login to a profile on the back end, is its `LoginHandler`.
class FacebookPlugin final : public AnalyticPlugin {
public:
    enum class LoginHandlerResult { Success, Failure, ResetRequired };

    static void Describe(Schema<FacebookPlugin>& schema);

    FacebookPlugin();
    ~FacebookPlugin() override;

    /// Asks for the network's login with these permissions, unless it is not ready yet or somebody is logged in
    /// already, which is logged as an error. Answers through `LoginResultEvent`; false when it did not ask.
    bool LogIn(std::span<const std::string> permissions);
    void LogOut();

    bool IsLoggedIn() const { return !_accessToken.empty(); }
    /// Both are empty while nobody is logged in. Never log the token.
    const std::string& UserId() const { return _userId; }
    const std::string& AccessToken() const { return _accessToken; }
    bool ShouldLoginButtonBeAvailable() const { return !IsLoggedIn(); }
    bool ShouldLogoutButtonBeAvailable() const { return IsLoggedIn(); }
    /// The network asks for nothing of the kind here.
    static bool SetAdvertiserTrackingEnabled(bool) { return true; }

    /// Null until the plug-in has started.
    FacebookLoginHandler* LoginHandler() const { return _loginHandler.get(); }

    /// Whether a login succeeded, and if not, why.
    Event<bool, const std::string&> LoginResultEvent;

    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override;
    void ReportUserProperty(const AnalyticParameters& properties) override;
    void ReportIAP(const PurchaseEvent& purchase, bool isSandbox) override;
    void ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) override;

protected:
    void OnInit() override;
    void OnPause(bool paused) override;

private:
    void Initialize();
    void HandleRestoredLogin(const SocialLogin& login);
    void HandleLogIn(const SocialLogin& login);
    void Remember(const SocialLogin& login);
    void FetchDeferredAppLink();
    static void HandleDeferredAppLink(const std::string& link);

    bool _isInitialized = false;
    bool _isInitializing = false;
    std::string _userId;
    std::string _accessToken;
    std::unique_ptr<FacebookLoginHandler> _loginHandler;
};

/// The game's login flow with the social network. It explains the login, logs in, and then ties the login to the right
/// profile on the back end: the one on this device, or, when the login already has one, the one the player chooses.
/// It answers once per flow, with the result and the id of the profile that the player left behind ("" when none).
class FacebookLoginHandler final : public Owner {
public:
    using Result = FacebookPlugin::LoginHandlerResult;

    explicit FacebookLoginHandler(FacebookPlugin& facebookPlugin) : _facebookPlugin(&facebookPlugin) {}

    /// Ignored while a flow is under way.
    void Login(PlayFabPlugin& playFabPlugin, Callback<Result, const std::string&> callback);
    void InvokeCallback(Result result, const std::string& orphanedPlayFabId);

    bool IsLoggingIn() const { return _isLoggingIn; }

private:
    void HandleLoginAction();
    void HandleLoginResult(bool success, const std::string& error);
    void FindLinkedProfile();
    void HandleLinkedProfile(const std::string& linkedPlayFabId);
    void LinkToCurrentProfile(const std::string& orphanedPlayFabId);
    void CreateProfileWithToken();
    void HandleConflictInfo(const std::string& linkedPlayFabId,
                            const std::optional<GetProfileConflictInfoResult>& conflict);
    void KeepFacebookProfile();
    void LinkDeviceToFacebookProfile(Result onSuccess);
    void FailTokenLogin(const std::string& logLine);
    /// Ends the flow, with the result that the session it leaves allows.
    void End(Result result, const std::string& orphanedPlayFabId = "");

    FacebookPlugin* _facebookPlugin;
    Ref<PlayFabPlugin> _playFabPlugin;
    Callback<Result, const std::string&> _callback;
    bool _isLoggingIn = false;
    /// Whether a flow is open at all, from its pop-up on: a second one is ignored.
    bool _isOpen = false;
    std::string _playFabId;
};
