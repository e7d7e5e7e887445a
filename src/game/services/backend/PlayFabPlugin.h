#pragma once

#include "game/foundation/plugins/BasePlugin.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/FacebookPlugin.h"
#include "providers/backend/BackEndClient.h"

/// The game's only way to its back end. It logs the player in, makes and loads the save once Play has been tapped, and
/// from then on turns the save's events into requests. Its start-up is complete when the save has been loaded.
class PlayFabPlugin final : public BasePlugin {
public:
    /// Logs in silently, if the device has an account.
    void Init() override;
    void ResetProfile() { Init(); }

    bool IsLoggedIn() const { return _client.IsLoggedIn(); }
    /// Forgets the session. The next request logs in again.
    void LogOut() { _client.ForgetAllCredentials(); }

    /// Of the last initial login that succeeded. The id is empty when there is none.
    const std::optional<LoginResult>& InitialLoginResult() const { return _initialLoginResult; }
    std::string InitialPlayFabId() const { return _initialLoginResult ? _initialLoginResult->PlayFabId : ""; }

    /// An initial login chooses the account that `Login` will load. A failure is neither shown nor an error.
    void InitialLoginWithDeviceId();
    void InitialLoginWithDeviceId(bool forceCreateAccount, Callback<bool> onAnswer);
    void InitialLoginWithFacebookAccessToken(std::string facebookAccessToken, bool forceCreateAccount,
                                             Callback<bool> onAnswer);
    void InitialLoginWithAppleIdentityToken(std::string identityToken, bool forceCreateAccount,
                                            Callback<bool> onAnswer);

    /// Play: creates the account when there is none, and loads the save.
    void Login();

    /// Both answer Failure today, since neither login has a service behind it.
    void HandleLoginWithFacebookButton(Callback<FacebookPlugin::LoginHandlerResult> onResult);
    void HandleLoginWithAppleButton(Callback<AppleSignInPlugin::LoginHandlerResult> onResult);

    /// Leaves the clock and the error to the caller.
    void VerifyServerTime(Callback<const TimeResult&> onSuccess, BackEndClient::ErrorCallback onFailure);

    /// Raised when the silent login has been answered, either way.
    Event<> ShowLoginOptionsEvent;

private:
    struct Credential {
        std::string call;
        LoginRequest request;
    };

    Credential DeviceCredential() const;
    /// The social login's while it is logged in, and else the device's.
    Credential PresentCredential() const;
    void SendLogin(const Credential& credential, Callback<const LoginResult&> onSuccess,
                   BackEndClient::ErrorCallback onFailure);
    void InitialLogin(Credential credential, bool createAccount, Callback<bool> onAnswer);
    /// Runs the action now or, in the order of the calls, once the login is back.
    void EnsureLoggedIn(std::function<void()> action);
    void RunReloginActions();
    bool IsPlayerOfSave(const std::string& playerId) const;

    void HandleServerError(const BackEndError& error);
    void FailStartUp(const BackEndError& error);

    void CreateProfile(const LoginResult& login);

    BackEndClient _client;
    std::string _deviceId;
    std::optional<LoginResult> _initialLoginResult;
    bool _loginInProgress = false;
    std::vector<std::function<void()>> _reloginActions;
};
