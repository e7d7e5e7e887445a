/*
 * Signs the player in with Apple, finds out which profile holds that identity and settles whether
 * the device stays with its own profile or moves to the other. A device with neither a login nor a
 * loaded save takes the identity's profile directly. Otherwise the handler logs in with the
 * identity to learn its profile, returns to the device's login, and only then links, asks the
 * player or finishes. The steps are asynchronous and share the token, the callback and the ids as
 * members, so one attempt runs at a time. Each attempt finishes in `End`, which frees the handler
 * and reports the result.
 */
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/account/FacebookConflictPopUp.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/SocialAlerts.h"

namespace {

/// The only answer that says no profile holds the identity; any other failure says nothing about that.
constexpr std::string_view NoProfileError = "AccountNotFound";

} // namespace

void AppleLoginHandler::Login(PlayFabPlugin& playFabPlugin, Callback<Result, const std::string&> callback) {
    // A call during a running attempt is ignored, and its callback is neither kept nor called.
    // Taking it would overwrite the members that the running attempt still needs.
    if (_isLoggingIn) {
        return;
    }
    _isLoggingIn = true;
    _playFabPlugin = &playFabPlugin;
    _callback = std::move(callback);
    // Read before the logins below move the session to another account. It is later compared with
    // the identity's profile and reported as the one given up when the device moves.
    _playFabId = PlayFabIdOfThisDevice(playFabPlugin);
    // Subscribed before the request, so that an answer raised during the call is not missed.
    _appleSignInPlugin->LoginResultEvent.Subscribe(this, &AppleLoginHandler::HandleSignIn);
    _appleSignInPlugin->SignInWithApple();
}

void AppleLoginHandler::InvokeCallback(Result result, const std::string& orphanedPlayFabId) {
    // The member is emptied before the call, so the callback may start a new login and store its
    // own without it being cleared afterwards.
    std::exchange(_callback, {})(result, orphanedPlayFabId);
}

void AppleLoginHandler::HandleSignIn(bool success, const std::string& identityToken, const std::string& error) {
    _appleSignInPlugin->LoginResultEvent.Unsubscribe(this);
    if (!success) {
        ShowSocialLoginAlert("appleLoginError", Utils::Localize("Apple_LoginErrorHeader"),
                             LoginErrorMessage("Apple_LoginErrorDesc", error));
        End(Result::Failure);
        return;
    }
    // Kept for the whole attempt: the look-up, the linking and the later login to the identity's
    // profile all use the same token.
    _identityToken = identityToken;
    // With a save loaded the device's profile is the one in play, even while its session is lost.
    if (_playFabPlugin->IsLoggedIn() || PlayerData::Profile::Instance()) {
        FindLinkedProfile();
    } else {
        // With neither a session nor a save there is no profile in play to weigh against the
        // identity's, so no conflict is looked for.
        CreateProfileWithToken();
    }
}

/// A first sign-in on a device without an account: the identity's profile becomes this device's.
void AppleLoginHandler::CreateProfileWithToken() {
    _playFabPlugin->InitialLoginWithAppleIdentityToken(
        _identityToken, true, {this, [this](bool loggedIn, const BackEndError&) {
                                   if (!loggedIn) {
                                       FailTokenLogin("Couldn't log in with Apple IdentityToken");
                                       return;
                                   }
                                   Log::Info("Initial login with Apple complete. Linking custom id to this profile...");
                                   // Comes only after the login has succeeded, because the custom
                                   // id is linked to the profile that the session is then on.
                                   _playFabPlugin->LinkCustomId({this, [this](bool linked, const std::string& error) {
                                                                     Log::Info("Link status: {}",
                                                                               linked ? "True" : "False");
                                                                     if (linked) {
                                                                         End(Result::Success, _playFabId);
                                                                         return;
                                                                     }
                                                                     // Play must not load the profile that this device
                                                                     // gave up.
                                                                     RestoreDeviceLogin(*_playFabPlugin, error);
                                                                     End(Result::Failure, _playFabId);
                                                                 }});
                               }});
}

/// The back end tells which profile holds the identity only by logging in with it, and then the device's login comes
/// back.
void AppleLoginHandler::FindLinkedProfile() {
    _playFabPlugin->LogOut();
    // Passes false where `CreateProfileWithToken` passes true. This is only a look-up, and an
    // identity without a profile should come back as the "AccountNotFound" that `HandleAppleLogin`
    // tests for.
    _playFabPlugin->InitialLoginWithAppleIdentityToken(_identityToken, false,
                                                       {this, &AppleLoginHandler::HandleAppleLogin});
}

// Turns the answer into three states for the next step: an id when a profile holds the identity,
// an empty text when none does, and no value when the login failed for another reason, such as a
// lost connection. Treating the last as empty would link the identity without knowing whether
// another profile holds it.
void AppleLoginHandler::HandleAppleLogin(bool loggedIn, const BackEndError& error) {
    if (loggedIn) {
        _linkedPlayFabId = _playFabPlugin->InitialPlayFabId();
    } else if (error.name == NoProfileError) {
        _linkedPlayFabId = "";
    } else {
        _linkedPlayFabId.reset();
    }
    // Runs in all three cases, since the session must be the device's again before anything is
    // linked. The outcome waits in `_linkedPlayFabId` meanwhile.
    _playFabPlugin->InitialLoginWithDeviceId(false, {this, &AppleLoginHandler::HandleDeviceRelogin});
}

// Acts on what the look-up found, once the device's session is back. If the device's profile is
// "A1", an empty id links at once, "A1" is already linked and succeeds without a further request,
// and "B2" leads to the conflict look-up. No value at all ends in failure.
void AppleLoginHandler::HandleDeviceRelogin(bool loggedIn) {
    if (!loggedIn) {
        // The identity's login is the last that succeeded: Play must not load it, nor the save's requests reach it.
        LogBackEndOut(*_playFabPlugin);
        ShowSocialLoginAlert("deviceLinkError", Utils::Localize("Login_LinkErrorHeader"), "");
        End(Result::Failure);
        return;
    }
    if (!_linkedPlayFabId) {
        // The device's login is back, and nothing has been linked.
        FailTokenLogin("Couldn't log in with Apple IdentityToken");
    } else if (_linkedPlayFabId->empty()) {
        LinkToCurrentProfile("");
    } else if (*_linkedPlayFabId == _playFabId) {
        End(Result::Success);
    } else {
        // Copied for the callbacks, which run later and must not depend on a member that `End`
        // resets.
        const std::string linked = *_linkedPlayFabId;
        _playFabPlugin->GetProfileConflictInfo(
            _playFabId, linked, {this, [this, linked](const std::optional<GetProfileConflictInfoResult>& conflict) {
                                     HandleConflictInfo(linked, conflict);
                                 }});
    }
}

void AppleLoginHandler::HandleConflictInfo(const std::string& linkedPlayFabId,
                                           const std::optional<GetProfileConflictInfoResult>& conflict) {
    // Without the details of both profiles the player can't be asked to choose, so the attempt
    // ends with nothing linked.
    if (!conflict) {
        ShowConflictLookUpFailed();
        End(Result::Failure);
        return;
    }
    // Up to here only the device's login is active and no link has changed, so the first callback
    // can simply end the attempt. The second moves the identity to this device's profile, and the
    // third moves the device to the identity's profile.
    FacebookConflictPopUp::Show(*conflict, {this, [this] { End(Result::Failure); }},
                                {this,
                                 [this, linkedPlayFabId] {
                                     Log::Info("Linking Apple to current profile");
                                     LinkToCurrentProfile(linkedPlayFabId);
                                 }},
                                {this, &AppleLoginHandler::KeepAppleProfile});
}

/// The identity moves to this device's profile, away from any other.
void AppleLoginHandler::LinkToCurrentProfile(const std::string& orphanedPlayFabId) {
    // The id passed in is the profile that loses the identity: empty when none held it, or "B2"
    // after a conflict with "B2". It is handed on to the caller on failure too, so the result must
    // be read before the id.
    _playFabPlugin->LinkApple(_identityToken, {this, [this, orphanedPlayFabId](bool linked, const std::string& error) {
                                                   if (!linked) {
                                                       ShowSocialLoginAlert("appleLinkError",
                                                                            Utils::Localize("Apple_LinkFailedHeader"),
                                                                            error);
                                                   }
                                                   End(linked ? Result::Success : Result::Failure, orphanedPlayFabId);
                                               }});
}

// Moves the device to the identity's profile in two steps: it logs in with the token again, since
// the look-up's session was given up for the device's, and then links the custom id to that
// profile.
void AppleLoginHandler::KeepAppleProfile() {
    Log::Info("Initial login with Apple...");
    _playFabPlugin->InitialLoginWithAppleIdentityToken(
        _identityToken, false, {this, [this](bool loggedIn, const BackEndError&) {
                                    if (!loggedIn) {
                                        FailTokenLogin("Couldn't relogin with Apple identityToken");
                                        return;
                                    }
                                    _playFabPlugin->LinkCustomId({this, [this](bool linked, const std::string& error) {
                                                                      Log::Info("Link status: {}",
                                                                                linked ? "True" : "False");
                                                                      if (linked) {
                                                                          // Not a plain success as in
                                                                          // `CreateProfileWithToken`: the device's own profile
                                                                          // was in play here and has just been replaced. The
                                                                          // id reported is that of the profile left behind.
                                                                          End(Result::ResetRequired, _playFabId);
                                                                          return;
                                                                      }
                                                                      // The login has worked but the device is not linked
                                                                      // to that profile, so its own login is restored
                                                                      // before `End` settles the session.
                                                                      RestoreDeviceLogin(*_playFabPlugin, error);
                                                                      End(Result::Failure, _playFabId);
                                                                  }});
                                }});
}

// Shared ending for failed token logins. The given line goes to the log alone, while the player
// sees the same alert each time. It calls `End` itself, so callers must return without ending the
// attempt again.
void AppleLoginHandler::FailTokenLogin(const std::string& logLine) {
    Log::Error("{}", logLine);
    ShowSocialLoginAlert("appleLinkedProfileError", Utils::Localize("Apple_LoginFailedHeader"),
                         Utils::Localize("Apple_LoginFailedDesc"));
    End(Result::Failure);
}

void AppleLoginHandler::End(Result result, const std::string& orphanedPlayFabId) {
    // The attempt's state is cleared before the callback runs, because the callback may call
    // `Login` again at once. Clearing it afterwards would mark that new attempt as not running.
    _isLoggingIn = false;
    _linkedPlayFabId.reset();
    // The caller receives what `SettleSession` returns for this result, not necessarily the result
    // passed in.
    InvokeCallback(_playFabPlugin ? SettleSession(*_playFabPlugin, result) : result, orphanedPlayFabId);
}
