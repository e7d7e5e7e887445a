/*
 * Runs one Facebook login flow, from its pop-up to a single answer to the caller. Once the network
 * has logged the player in, the next step depends on the back end: with a session it looks up the
 * profile tied to the login, with a save but no session it logs the device in first, and with
 * neither it logs in by the token. The look-up leads to a link, to nothing more to do, or to the
 * player's choice between two profiles. These branches meet in End, which settles the session
 * before the callback runs.
 */
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/account/FacebookConflictPopUp.h"
#include "game/frontend/account/FacebookLoginPopUp.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/services/social/FacebookPlugin.h"
#include "game/services/social/SocialAlerts.h"

namespace {

const std::string PublicProfile = "public_profile";

} // namespace

void FacebookLoginHandler::Login(PlayFabPlugin& playFabPlugin, Callback<Result, const std::string&> callback) {
    // A second call returns without touching the stored callback, so the running flow still
    // answers its own caller, and the second caller gets no answer at all.
    if (_isLoggingIn || _isOpen) {
        return;
    }
    _isOpen = true;
    _playFabPlugin = &playFabPlugin;
    _callback = std::move(callback);
    // The id is taken before a login can change the session. Later steps compare it with the
    // login's profile and report it as the one left behind, so it has to name the profile that the
    // device had at the start.
    _playFabId = PlayFabIdOfThisDevice(playFabPlugin);
    FacebookLoginPopUp::Show({this, &FacebookLoginHandler::HandleLoginAction},
                             {this, [this] { End(Result::Failure); }});
}

void FacebookLoginHandler::InvokeCallback(Result result, const std::string& orphanedPlayFabId) {
    // The flow is marked closed and the callback is moved out before it is called. The callback
    // can therefore start a new flow at once, and the new flow's callback is not wiped when this
    // call returns.
    _isOpen = false;
    std::exchange(_callback, {})(result, orphanedPlayFabId);
}

void FacebookLoginHandler::HandleLoginAction() {
    _isLoggingIn = true;
    // The subscription comes before the request so that no answer can be missed. When LogIn
    // returns false it has asked for nothing and raises no event, so the flow has to unsubscribe
    // and end here itself.
    _facebookPlugin->LoginResultEvent.Subscribe(this, &FacebookLoginHandler::HandleLoginResult);
    if (!_facebookPlugin->LogIn(std::span(&PublicProfile, 1))) {
        _facebookPlugin->LoginResultEvent.Unsubscribe(this);
        End(Result::Failure);
    }
}

void FacebookLoginHandler::HandleLoginResult(bool success, const std::string& error) {
    // The event belongs to the plug-in and is raised for each login it asks for. Leaving the
    // subscription in place would bring a later login's answer into a flow that has already ended.
    _facebookPlugin->LoginResultEvent.Unsubscribe(this);
    if (!success) {
        ShowSocialLoginAlert("fbLoginError", Utils::Localize("Facebook_LoginErrorHeader"),
                             LoginErrorMessage("Facebook_LoginErrorDesc", error));
        End(Result::Failure);
        return;
    }
    // The order of the checks matters. A loaded save already has a player, so a lost session must
    // be restored before the profiles can be compared; the token login that gives the device its
    // profile is for a device with neither session nor save.
    if (_playFabPlugin->IsLoggedIn()) {
        FindLinkedProfile();
    } else if (PlayerData::Profile::Instance()) {
        // The save's session was lost: the device's login brings it back, as the next request would.
        _playFabPlugin->InitialLoginWithDeviceId(
            false, {this, [this](bool loggedIn) {
                        if (loggedIn) {
                            FindLinkedProfile();
                        } else {
                            _facebookPlugin->LogOut();
                            ShowSocialLoginAlert("deviceLinkError", Utils::Localize("Login_LinkErrorHeader"), "");
                            End(Result::Failure);
                        }
                    }});
    } else {
        CreateProfileWithToken();
    }
}

void FacebookLoginHandler::FindLinkedProfile() {
    _playFabPlugin->GetPlayFabIdFromFacebookId(
        _facebookPlugin->UserId(), {this, &FacebookLoginHandler::HandleLinkedProfile}, {this, [this] {
                                                                                            // The network login is dropped whenever the flow
                                                                                            // fails after it. FacebookPlugin::LogIn refuses
                                                                                            // while a token is held, so without this the
                                                                                            // player's next attempt would end in Failure
                                                                                            // straight away.
                                                                                            _facebookPlugin->LogOut();
                                                                                            End(Result::Failure);
                                                                                        }});
}

void FacebookLoginHandler::HandleLinkedProfile(const std::string& linkedPlayFabId) {
    if (linkedPlayFabId.empty()) {
        Log::Info("No Facebook profile. Linking facebook to current profile");
        LinkToCurrentProfile("");
    } else if (linkedPlayFabId == _playFabId) {
        // The login is already tied to this device's profile, so nothing is linked and nobody is
        // left behind.
        End(Result::Success);
    } else {
        _playFabPlugin->GetProfileConflictInfo(
            _playFabId, linkedPlayFabId,
            {this, [this, linkedPlayFabId](const std::optional<GetProfileConflictInfoResult>& conflict) {
                 HandleConflictInfo(linkedPlayFabId, conflict);
             }});
    }
}

void FacebookLoginHandler::HandleConflictInfo(const std::string& linkedPlayFabId,
                                              const std::optional<GetProfileConflictInfoResult>& conflict) {
    if (!conflict) {
        _facebookPlugin->LogOut();
        ShowConflictLookUpFailed();
        End(Result::Failure);
        return;
    }
    // Suppose the device plays "A" and the login belongs to "B". The first callback gives up and
    // logs out of the network. The second links the login to "A" and, if that works, passes on "B"
    // as the profile left behind. The third moves the device to "B", asks for a reset and passes
    // on "A".
    FacebookConflictPopUp::Show(*conflict,
                                {this,
                                 [this] {
                                     _facebookPlugin->LogOut();
                                     End(Result::Failure);
                                 }},
                                {this,
                                 [this, linkedPlayFabId] {
                                     Log::Info("Linking Facebook to current profile");
                                     LinkToCurrentProfile(linkedPlayFabId);
                                 }},
                                {this, &FacebookLoginHandler::KeepFacebookProfile});
}

/// The login moves to this device's profile, away from any other.
void FacebookLoginHandler::LinkToCurrentProfile(const std::string& orphanedPlayFabId) {
    // The answer arrives later, so the lambda keeps its own copy of the id. The parameter is a
    // reference, and HandleLinkedProfile passes "", whose temporary string ends with that call.
    _playFabPlugin->LinkFacebookAccount(
        _facebookPlugin->AccessToken(),
        {this, [this, orphanedPlayFabId](bool linked, const std::string& error) {
             if (!linked) {
                 _facebookPlugin->LogOut();
                 ShowSocialLoginAlert("fbLinkError", Utils::Localize("Facebook_LinkFailedHeader"), error);
             }
             End(linked ? Result::Success : Result::Failure, orphanedPlayFabId);
         }});
}

/// A first login on a device without an account: the login's profile becomes this device's.
void FacebookLoginHandler::CreateProfileWithToken() {
    _playFabPlugin->InitialLoginWithFacebookAccessToken(
        _facebookPlugin->AccessToken(), true, {this, [this](bool loggedIn) {
                                                   if (!loggedIn) {
                                                       FailTokenLogin("Couldn't log in with Facebook AccessToken");
                                                       return;
                                                   }
                                                   // This branch was taken with no save loaded, so a
                                                   // plain Success is asked for instead of a reset.
                                                   LinkDeviceToFacebookProfile(Result::Success);
                                               }});
}

void FacebookLoginHandler::KeepFacebookProfile() {
    Log::Info("Initial login with Facebook...");
    _playFabPlugin->InitialLoginWithFacebookAccessToken(
        _facebookPlugin->AccessToken(), false, {this, [this](bool loggedIn) {
                                                    if (!loggedIn) {
                                                        FailTokenLogin("Couldn't log in with Facebook AccessToken");
                                                        return;
                                                    }
                                                    // The device was playing another profile until now,
                                                    // so success has to be reported as ResetRequired.
                                                    // SettleSession passes that value through unchanged.
                                                    LinkDeviceToFacebookProfile(Result::ResetRequired);
                                                }});
}

void FacebookLoginHandler::FailTokenLogin(const std::string& logLine) {
    Log::Error("{}", logLine);
    _facebookPlugin->LogOut();
    ShowSocialLoginAlert("fbLinkedProfileError", Utils::Localize("Facebook_LoginFailedHeader"),
                         Utils::Localize("Facebook_LoginFailedDesc"));
    End(Result::Failure);
}

/// The device moves to the login's profile, and the device's old profile is left behind.
void FacebookLoginHandler::LinkDeviceToFacebookProfile(Result onSuccess) {
    Log::Info("Initial login with Facebook complete. Linking custom id to this profile...");
    // The token login changes only the session. The device itself moves once its custom id is
    // linked, so onSuccess is reported only after that; if linking fails, the device's own login
    // is started again and the flow ends in Failure.
    _playFabPlugin->LinkCustomId({this, [this, onSuccess](bool linked, const std::string& error) {
                                      Log::Info("Link status: {}", linked ? "True" : "False");
                                      if (linked) {
                                          End(onSuccess, _playFabId);
                                          return;
                                      }
                                      _facebookPlugin->LogOut();
                                      RestoreDeviceLogin(*_playFabPlugin, error);
                                      End(Result::Failure, _playFabId);
                                  }});
}

void FacebookLoginHandler::End(Result result, const std::string& orphanedPlayFabId) {
    // The flag is cleared first so that the callback already sees no login under way.
    // SettleSession may then change the result: a Success whose session belongs to another player
    // than the loaded save becomes ResetRequired. With no back-end plug-in to ask, the result goes
    // out as it is.
    _isLoggingIn = false;
    InvokeCallback(_playFabPlugin ? SettleSession(*_playFabPlugin, result) : result, orphanedPlayFabId);
}
