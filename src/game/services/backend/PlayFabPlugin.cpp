/*
 * Logs the player in to the back end and brings the session back when it is lost. Each login here
 * goes through `SendLogin`. An initial login leaves its result in `_initialLoginResult`, which
 * `Login` takes up to load the save. Later requests pass `EnsureLoggedIn`, which parks them in
 * `_reloginActions` until a login brings the save's player back. Failures end in
 * `HandleServerError`, which logs them and, unless the error is internal, shows an alert that
 * resets the game.
 */
#include "game/services/backend/PlayFabPlugin.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "providers/settings/Settings.h"

using GameState::GameStateManager;

REGISTER_COMPONENT(PlayFabPlugin);

namespace {

/// Enough to tell whether the account has been set up, and which logins lead to it.
InfoRequest LoginInfo() {
    // `CreateProfile` looks for this same key in the login's payload. A login sent without this
    // request would look like that of a new account, and the profile would be set up again.
    return {.GetUserAccountInfo = true, .GetUserData = true, .UserDataKeys = std::vector<std::string>{"firstLaunch"}};
}

} // namespace

void PlayFabPlugin::Init() {
    // The id and the title come before the login, since `DeviceCredential` reads `_deviceId` and
    // the client needs the title to log in to.
    _deviceId = Device::UniqueId();
    _client.SetTitleId(Settings::Current().backEndTitleId);
    InitialLoginWithDeviceId();
}

PlayFabPlugin::Credential PlayFabPlugin::DeviceCredential() const {
    return {"LoginWithCustomID", {.CustomId = _deviceId}};
}

PlayFabPlugin::Credential PlayFabPlugin::PresentCredential() const {
    // Facebook is the only social login asked here. In any other case the device's id is the
    // credential.
    if (const Ref<FacebookPlugin> facebook = PluginManager::GetPlugin<FacebookPlugin>();
        facebook && facebook->IsLoggedIn()) {
        return {"LoginWithFacebook", {.AccessToken = facebook->AccessToken()}};
    }
    return DeviceCredential();
}

void PlayFabPlugin::SendLogin(const Credential& credential, Callback<const LoginResult&> onSuccess,
                              BackEndClient::ErrorCallback onFailure) {
    // The flag falls before anything else runs, because the waiting actions and the caller may
    // themselves need a new login, which `LogInAgain` refuses while the flag is set.
    const auto succeed = [this, onSuccess](const LoginResult& login) {
        _loginInProgress = false;
        // Before the caller can send anything newer, or replace the save that these requests are about.
        if (IsPlayerOfSave(login.PlayFabId)) {
            RunReloginActions();
        }
        onSuccess(login);
    };
    const auto fail = [this, onFailure](const BackEndError& error) {
        _loginInProgress = false;
        onFailure(error);
    };
    // Set before the call: if an answer came at once, setting it afterwards would leave it true,
    // and `LogInAgain` would hold back from then on.
    _loginInProgress = true;
    _client.LogIn(credential.call, credential.request, {this, succeed}, {this, fail});
}

void PlayFabPlugin::InitialLoginWithDeviceId() {
    InitialLoginWithDeviceId(false, {this, [this] { ShowLoginOptionsEvent.Raise(); }});
}

void PlayFabPlugin::InitialLoginWithDeviceId(bool forceCreateAccount, Callback<bool> onAnswer) {
    InitialLogin(DeviceCredential(), forceCreateAccount, std::move(onAnswer));
}

void PlayFabPlugin::InitialLoginWithFacebookAccessToken(std::string facebookAccessToken, bool forceCreateAccount,
                                                        Callback<bool> onAnswer) {
    InitialLogin({"LoginWithFacebook", {.AccessToken = std::move(facebookAccessToken)}}, forceCreateAccount,
                 std::move(onAnswer));
}

void PlayFabPlugin::InitialLoginWithAppleIdentityToken(std::string identityToken, bool forceCreateAccount,
                                                       Callback<bool, const BackEndError&> onAnswer) {
    InitialLogin({"LoginWithApple", {.IdentityToken = std::move(identityToken)}}, forceCreateAccount,
                 std::move(onAnswer));
}

void PlayFabPlugin::InitialLogin(Credential credential, bool createAccount, Callback<bool> onAnswer) {
    // The callback's type is spelled out to pick the overload below, which also hands over the
    // error; this one drops it.
    InitialLogin(std::move(credential), createAccount,
                 Callback<bool, const BackEndError&>{
                     this, [onAnswer](bool success, const BackEndError&) { onAnswer(success); }});
}

void PlayFabPlugin::InitialLogin(Credential credential, bool createAccount,
                                 Callback<bool, const BackEndError&> onAnswer) {
    credential.request.CreateAccount = createAccount;
    credential.request.InfoRequestParameters = LoginInfo();
    const auto store = [this, onAnswer](const LoginResult& login) {
        // Kept before the answer goes out, so that the caller can already read `InitialPlayFabId`.
        // A failure leaves an earlier result in place.
        _initialLoginResult = login;
        onAnswer(true, BackEndError());
    };
    SendLogin(credential, {this, store}, {this, [onAnswer](const BackEndError& error) { onAnswer(false, error); }});
}

void PlayFabPlugin::Login() {
    // On a device without an account, the silent login has failed and left no result, so a login
    // that may create the account goes out below. Otherwise the account is already chosen and no
    // second login is needed.
    if (_initialLoginResult) {
        CreateProfile(*_initialLoginResult);
        return;
    }
    Credential credential = PresentCredential();
    credential.request.CreateAccount = true;
    credential.request.InfoRequestParameters = LoginInfo();
    const auto load = [this](const LoginResult& login) {
        Log::Info("Playfab succesfully logged in: {}", login.PlayFabId);
        CreateProfile(login);
    };
    SendLogin(credential, {this, load}, {this, &PlayFabPlugin::FailStartUp});
}

void PlayFabPlugin::EnsureLoggedIn(std::function<void()> action, bool forAnyPlayer, std::function<void()> loginFailed) {
    // `IsSessionOfSave` is true while no save is loaded, so before that any session will do.
    if (IsLoggedIn() && (forAnyPlayer || IsSessionOfSave())) {
        action();
        return;
    }
    // A session of another player is a social login's, under way or abandoned: the save's requests must not reach
    // that account. They wait for the save's player, and a reset drops them with this plug-in.
    _reloginActions.push_back({std::move(action), std::move(loginFailed)});
    // Does nothing while another player's session is held; the action then waits until that
    // session is dropped or the save's player logs in.
    LogInAgain();
}

void PlayFabPlugin::LogInAgain() {
    // A login under way runs the queue itself if it brings the save's player, so a second one
    // would be superfluous.
    if (_loginInProgress || IsLoggedIn() || _saveOutOfReach) {
        return;
    }
    Log::Info("Player was logged out... logging back in...");
    SendRelogin(PresentCredential());
}

// Makes at most two tries. With Facebook logged in, "LoginWithFacebook" goes first, and a refusal
// or a wrong player leads to "LoginWithCustomID"; `withDevice` is then true, which ends the
// recursion.
void PlayFabPlugin::SendRelogin(const Credential& credential) {
    const bool withDevice = credential.call == DeviceCredential().call;
    const auto resume = [this, withDevice](const LoginResult& login) {
        Log::Info("Playfab succesfully logged back in: {}", login.PlayFabId);
        // `SendLogin` has already run the queue for the save's player. This run also covers the
        // case without a save, where `IsSessionOfSave` is true but `IsPlayerOfSave` is false.
        if (IsSessionOfSave()) {
            RunReloginActions();
            return;
        }
        // The social login has moved to another account since the save was loaded, by a choice made on another
        // device. This device's own login still leads to the save's player.
        _client.ForgetAllCredentials();
        if (!withDevice) {
            Log::Warning("The login led to another player than the save's, logging in with the device...");
            SendRelogin(DeviceCredential());
            return;
        }
        _saveOutOfReach = true;
        // This error is made here, not by the back end. Its status is not the internal one, so
        // that the player gets the alert.
        FailRelogin({0, "AccountNotOfSave", BackEndError::NotAuthenticatedStatus, "/Client/LoginWithCustomID",
                     "The device's login leads to another player than the save's"});
    };
    const auto fail = [this, withDevice](const BackEndError& error) {
        // A social token lasts an hour, and the network renews it only at start-up; the device's login needs none.
        if (!withDevice) {
            Log::Warning("The social login was refused ({}), logging in with the device...", error.name);
            SendRelogin(DeviceCredential());
            return;
        }
        FailRelogin(error);
    };
    SendLogin(credential, {this, resume}, {this, fail});
}

void PlayFabPlugin::FailRelogin(const BackEndError& error) {
    HandleServerError(error);
    if (error.httpStatus != BackEndError::InternalErrorStatus) {
        return;
    }
    // No alert resets the game after an internal error, so whoever must hear of a failure hears now; the rest waits
    // for the next try.
    std::vector<ReloginAction> failed;
    // Taken out of the queue before they run, since a failure handler may queue a new request and
    // so change the vector. Of A, B and C, where only B has no `loginFailed`, A and C run in that
    // order and B stays.
    std::erase_if(_reloginActions, [&failed](ReloginAction& waiting) {
        if (waiting.loginFailed) {
            failed.push_back(std::move(waiting));
            return true;
        }
        return false;
    });
    for (const ReloginAction& waiting : failed) {
        Guarded("a request whose login failed", waiting.loginFailed);
    }
}

void PlayFabPlugin::RunReloginActions() {
    // The queue is emptied first, so an action that has to wait again lands in the new queue and
    // not in the one being walked.
    for (const ReloginAction& waiting : std::exchange(_reloginActions, {})) {
        Guarded("a request that waited for the login", waiting.action);
    }
}

void PlayFabPlugin::VerifyServerTime(Callback<const TimeResult&> onSuccess, BackEndClient::ErrorCallback onFailure) {
    EnsureLoggedIn(
        [this, onSuccess, onFailure] { _client.Call<TimeResult>("GetTime", NoFields(), onSuccess, onFailure); }, true);
}

void PlayFabPlugin::HandleServerError(const BackEndError& error) {
    Log::Error("SERVER ERROR:\n{}", error.Report());
    if (error.httpStatus == BackEndError::InternalErrorStatus) {
        return;
    }
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        // The event joins the error's name and the last part of the path: "AccountNotOfSave" at
        // "/Client/LoginWithCustomID" gives "AccountNotOfSave_LoginWithCustomID".
        analytics->ReportEvent("PLAYFAB.ERROR", "errorCode", error.name + "_" + Strings::Split(error.path, '/').back());
    }
    ShowServerError(error);
}

void PlayFabPlugin::ShowServerError(const BackEndError& error) {
    AlertPop::ShowAlert("pferror_" + error.ToString(), Utils::Localize("Error_GeneralHeader"),
                        fmt::format("{}\n({})", Utils::Localize("Error_Server"), error.name),
                        {GameStateManager::Instance().Get(), &GameStateManager::ResetGame}, true);
}

void PlayFabPlugin::FailStartUp(const BackEndError& error) {
    // Shows the alert for all but internal errors, so together with the branch below the player
    // sees one alert in either case.
    HandleServerError(error);
    // An internal error is otherwise only logged, which here would leave the player on the title for good.
    if (error.httpStatus == BackEndError::InternalErrorStatus) {
        ShowServerError(error);
    }
    NotifyInitComplete(State::Failed);
}
