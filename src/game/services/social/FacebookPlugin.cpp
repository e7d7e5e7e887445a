/*
 * Holds the device's Facebook login and tells the network when the game becomes active. An earlier
 * login is restored once, started by whichever comes first of OnInit and a return from pause. The
 * answer marks the plug-in ready, which LogIn requires, then keeps or drops the login, completes
 * initialization and fetches the deferred link. Being logged in means holding a token, so the
 * state changes only in Remember and LogOut.
 */
#include "game/services/social/FacebookPlugin.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/engagement/SwrvePlugin.h"
#include "providers/social/SocialSignIn.h"

REGISTER_COMPONENT(FacebookPlugin);

namespace {

constexpr SocialNetwork Network = SocialNetwork::Facebook;
constexpr std::string_view AdTypeParameter = "ad_type";
constexpr std::string_view AdTypeProperty = "tavik_ad_type";

/// The value of one parameter of an address's query, or none.
std::optional<std::string> QueryParameter(std::string_view address, std::string_view name) {
    // With "?ad_type=video&x=1" the pairs are "ad_type=video" and "x=1", and asking for "ad_type"
    // gives "video". The first match wins, a pair without '=' is skipped, and "ad_type=" gives an
    // empty value, which is not the same as none.
    const std::size_t query = address.find('?');
    if (query == std::string_view::npos) {
        return std::nullopt;
    }
    for (const std::string& pair : Strings::Split(address.substr(query + 1), '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos && std::string_view(pair).substr(0, equals) == name) {
            return pair.substr(equals + 1);
        }
    }
    return std::nullopt;
}

} // namespace

void FacebookPlugin::Describe(Schema<FacebookPlugin>& schema) {
    schema.Inherit<AnalyticPlugin>();
}

FacebookPlugin::FacebookPlugin() = default;
FacebookPlugin::~FacebookPlugin() = default;

void FacebookPlugin::OnInit() {
    _loginHandler = std::make_unique<FacebookLoginHandler>(*this);
    // A return from pause may have finished the restore before this runs, in which case completion
    // is reported here. If the restore is still under way, Initialize does nothing and
    // HandleRestoredLogin reports it.
    if (_isInitialized) {
        NotifyInitComplete(State::Success);
    } else {
        Initialize();
    }
}

void FacebookPlugin::OnPause(bool paused) {
    if (paused) {
        return;
    }
    if (_isInitialized) {
        // Before the restore has finished, the activation is left to HandleRestoredLogin, so one
        // return to the front is not logged twice.
        SocialSignIn::Current().LogAppActivation(Network);
    } else {
        Initialize();
    }
}

/// Its end tells the network of the activation, also for a return to the front while it runs.
void FacebookPlugin::Initialize() {
    if (_isInitializing) {
        return;
    }
    _isInitializing = true;
    // The device's login from an earlier run comes back with a fresh token, or not at all.
    SocialSignIn::Current().RestoreLogin(Network, {this, &FacebookPlugin::HandleRestoredLogin});
}

void FacebookPlugin::HandleRestoredLogin(const SocialLogin& login) {
    _isInitializing = false;
    // This has to be set before the outcome is handled: LogOut signs out of the network only when
    // the plug-in is initialized, and a failed restore relies on that below.
    _isInitialized = true;
    SocialSignIn::Current().LogAppActivation(Network);
    if (login.SignedIn()) {
        Remember(login);
    } else if (login.outcome == SocialLogin::Outcome::Failed) {
        LogOut();
    }
    NotifyInitComplete(State::Success);
    FetchDeferredAppLink();
}

void FacebookPlugin::FetchDeferredAppLink() {
    SocialSignIn::Current().FetchDeferredAppLink({this, [](const std::string& link) { HandleDeferredAppLink(link); }});
}

/// An install that an ad led to tells the engagement service which kind of ad it was.
void FacebookPlugin::HandleDeferredAppLink(const std::string& link) {
    if (link.empty()) {
        return;
    }
    const std::optional<std::string> adType = QueryParameter(link, AdTypeParameter);
    const Ref<SwrvePlugin> engagement = PluginManager::GetPlugin<SwrvePlugin>();
    // Nothing is reported when the link lacks the parameter or the engagement plug-in is absent.
    if (adType && engagement) {
        engagement->ReportUserProperty({{std::string(AdTypeProperty), *adType}});
    }
}

bool FacebookPlugin::LogIn(std::span<const std::string> /*permissions*/) {
    if (!_isInitialized) {
        Log::Error("FacebookPlugin: Attempt to login to Facebook, but Facebook isn't initialized");
        return false;
    }
    // A held token blocks a new login, so LogOut must come first; the login flow calls it when it
    // fails after logging in.
    if (IsLoggedIn()) {
        Log::Error("FacebookPlugin: Attempt to login to Facebook, but we're already logged in");
        return false;
    }
    SocialSignIn::Current().SignIn(Network, {this, &FacebookPlugin::HandleLogIn});
    return true;
}

void FacebookPlugin::HandleLogIn(const SocialLogin& login) {
    if (login.SignedIn()) {
        Remember(login);
    }
    // Success is judged by the token now held, not by the outcome alone, so listeners that hear
    // true can read a token that is not empty.
    LoginResultEvent.Raise(IsLoggedIn(), login.error);
}

void FacebookPlugin::Remember(const SocialLogin& login) {
    _userId = login.userId;
    _accessToken = login.token;
}

void FacebookPlugin::LogOut() {
    if (_isInitialized) {
        SocialSignIn::Current().SignOut(Network);
    }
    // The local copies are cleared even before initialization, so IsLoggedIn is false after this
    // call in either case.
    _userId.clear();
    _accessToken.clear();
}
