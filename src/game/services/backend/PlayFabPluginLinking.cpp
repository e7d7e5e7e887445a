// The calls that tie the device and the social logins to accounts, and the social logins' buttons. They go out with
// whatever session there is, since the login flows change it on purpose.

#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/backend/PlayFabPlugin.h"

namespace {

using LinkAnswer = Callback<bool, const std::string&>;

// Ties an error code to the localization key of its message. The entry with code 0 goes last in
// each list, where it serves as the fallback.
struct LinkErrorText {
    int code = 0;
    const char* key = "";
};

/// The player's words for a failed link: those of the first entry with the error's code, else the last entry's.
std::string LinkErrorFor(const BackEndError& error, std::initializer_list<LinkErrorText> texts) {
    // The list must hold at least one entry, because the fallback reads the one before the end. In
    // `LinkApple`, for example, a code that is not listed gives the text of
    // "Apple_LinkFailedGeneral".
    const auto found = std::ranges::find(texts, error.code, &LinkErrorText::code);
    return Utils::Localize(found != texts.end() ? found->key : std::prev(texts.end())->key);
}

/// A priority alert with one button, which nothing follows.
void ShowRewardAlert(std::string id, const std::string& message, const std::string& button) {
    AlertPop::Show({.id = std::move(id),
                    .title = Utils::Localize("Facebook_LoginSuccess"),
                    .message = message,
                    .width = AlertPop::UsualWidth,
                    .buttons = {button}},
                   true);
}

} // namespace

void PlayFabPlugin::LogOut() {
    // Requests that wait in `_reloginActions` are left there. `LogOutAndResumeTheSave` or the next
    // guarded request gets them going again.
    _client.ForgetAllCredentials();
    // The flow that logs out abandons the login that it made, which Play must not take up again.
    _initialLoginResult.reset();
}

void PlayFabPlugin::LogOutAndResumeTheSave() {
    // Has to come first, since `LogInAgain` returns at once while a session is held. With an empty
    // queue no login is sent, and the next request of the save sends it.
    LogOut();
    if (!_reloginActions.empty()) {
        LogInAgain();
    }
}

bool PlayFabPlugin::IsSessionOfSave() const {
    // Without a save this is true, while `IsPlayerOfSave` is false: here the question is whether
    // requests may go out, there whether the queue belongs to the player who logged in.
    return !_profile || _client.SessionPlayerId() == _profile->PFID();
}

void PlayFabPlugin::GetPlayFabIdFromFacebookId(const std::string& facebookId, Callback<const std::string&> onAnswer,
                                               Callback<> onFailure) {
    const auto find = [facebookId, onAnswer](const FacebookIdsResult& result) {
        // An answer without a list counts as an empty one and so gives "". The list is a named
        // local because the iterator found below points into it.
        const std::vector<FacebookPlayFabIdPair> pairs = result.Data.value_or(std::vector<FacebookPlayFabIdPair>());
        const auto pair = std::ranges::find(pairs, facebookId, &FacebookPlayFabIdPair::FacebookId);
        onAnswer(pair != pairs.end() ? pair->PlayFabId : "");
    };
    const auto fail = [this, onFailure](const BackEndError& error) {
        HandleServerError(error);
        // Any other failure shows an alert whose closing resets the game, which ends the caller's flow.
        if (error.httpStatus == BackEndError::InternalErrorStatus) {
            onFailure();
        }
    };
    _client.Call<FacebookIdsResult>("GetPlayFabIDsFromFacebookIDs", FacebookIdsRequest{{facebookId}}, {this, find},
                                    {this, fail});
}

// None has two sources, a call that failed and an answer that `ReadCloudScriptResult` could not
// read. Neither shows an alert or resets the game, so the caller's flow goes on and has to deal
// with none.
void PlayFabPlugin::GetProfileConflictInfo(const std::string& currentPlayFabId, const std::string& facebookPlayFabId,
                                           Callback<const std::optional<GetProfileConflictInfoResult>&> onAnswer) {
    const auto read = [onAnswer](const CloudScriptResult& answer) {
        onAnswer(ReadCloudScriptResult<GetProfileConflictInfoResult>(answer));
    };
    _client.ExecuteCloudScript("GetProfileConflictInfo",
                               GetProfileConflictInfoRequest{currentPlayFabId, facebookPlayFabId}, {this, read},
                               {this, [onAnswer] { onAnswer(std::nullopt); }});
}

// The body arrives as finished JSON text, so that one function serves requests of different record
// types. A call that succeeds answers true with no text; `judge` is asked only about errors, and
// may still declare one a success, as `LinkFacebookAccount` does. No error passes through
// `HandleServerError`, so a failed link does not reset the game.
void PlayFabPlugin::SendLink(const std::string& call, const std::string& body, LinkAnswer onAnswer,
                             std::function<std::pair<bool, std::string>(const BackEndError&)> judge) {
    const auto fail = [onAnswer, judge](const BackEndError& error) {
        const auto [linked, text] = judge(error);
        onAnswer(linked, text);
    };
    _client.Call(call, Json::Raw{body}, {this, [onAnswer] { onAnswer(true, ""); }}, {this, fail});
}

void PlayFabPlugin::LinkFacebookAccount(const std::string& accessToken, LinkAnswer onAnswer) {
    const auto judge = [](const BackEndError& error) -> std::pair<bool, std::string> {
        // An account that is linked already counts as a success, so this error answers true like a
        // fresh link. It is tested before the texts, which are only for failures.
        if (error.code == BackEndError::AccountAlreadyLinkedCode) {
            return {true, ""};
        }
        return {false, LinkErrorFor(
                           error, {{BackEndError::LinkedAccountAlreadyClaimedCode, "Facebook_LinkFailedAlreadyClaimed"},
                                   {BackEndError::InvalidFacebookTokenCode, "Facebook_LinkFailedInvalidToken"},
                                   {BackEndError::FacebookApiErrorCode, "Facebook_LinkFailedFacebookAPI"},
                                   {0, "Facebook_LinkFailedGeneral"}})};
    };
    // The true in the request asks for the login to be taken from another account that holds it;
    // `LinkApple` and `LinkCustomId` do the same.
    SendLink("LinkFacebookAccount", Json::ToText(LinkFacebookAccountRequest{accessToken, true}), std::move(onAnswer),
             judge);
}

void PlayFabPlugin::UnlinkFacebookAccount(LinkAnswer onAnswer) {
    // The cause does not matter here: each error is a failure with the same fixed text.
    const auto judge = [](const BackEndError&) -> std::pair<bool, std::string> {
        return {false, "Facebook was not linked to this profile."};
    };
    SendLink("UnlinkFacebookAccount", Json::ToText(NoFields()), std::move(onAnswer), judge);
}

void PlayFabPlugin::LinkApple(const std::string& identityToken, LinkAnswer onAnswer) {
    // Unlike with Facebook, no error is taken for a success here.
    const auto judge = [](const BackEndError& error) -> std::pair<bool, std::string> {
        return {false, LinkErrorFor(
                           error, {{BackEndError::LinkedIdentifierAlreadyClaimedCode, "Apple_LinkFailedAlreadyClaimed"},
                                   {BackEndError::InvalidIdentityProviderIdCode, "Apple_LinkFailedInvalidToken"},
                                   {0, "Apple_LinkFailedGeneral"}})};
    };
    SendLink("LinkApple", Json::ToText(LinkAppleRequest{identityToken, true}), std::move(onAnswer), judge);
}

void PlayFabPlugin::LinkCustomId(LinkAnswer onAnswer) {
    const auto judge = [](const BackEndError& error) -> std::pair<bool, std::string> {
        return {false,
                LinkErrorFor(error, {{BackEndError::LinkedIdentifierAlreadyClaimedCode, "Login_LinkErrorAlreadyLinked"},
                                     {0, "Login_LinkErrorGeneral"}})};
    };
    // `_deviceId` is filled by `Init`, which must have run before.
    SendLink("LinkCustomID", Json::ToText(LinkCustomIdRequest{_deviceId, true}), std::move(onAnswer), judge);
}

void PlayFabPlugin::HandleLoginWithFacebookButton(Callback<FacebookPlugin::LoginHandlerResult> onResult) {
    const Ref<FacebookPlugin> facebook = PluginManager::GetPlugin<FacebookPlugin>();
    // A missing plug-in and a plug-in without a handler are treated alike: the caller hears of a
    // failure at once, so that its flow ends.
    FacebookLoginHandler* handler = facebook ? facebook->LoginHandler() : nullptr;
    if (!handler) {
        Log::Error("No FacebookPlugin, cannot login");
        onResult(FacebookPlugin::LoginHandlerResult::Failure);
        return;
    }
    const auto rewardUnlessFailed = [this, onResult](FacebookPlugin::LoginHandlerResult result,
                                                     const std::string& orphanedPlayFabId) {
        // Any other result goes through the award first, and `onResult` is called only once that
        // has been answered. The orphaned account's id is passed on to the award's script.
        if (result == FacebookPlugin::LoginHandlerResult::Failure) {
            onResult(result);
            return;
        }
        AwardFacebookLoginReward(orphanedPlayFabId, [onResult, result] { onResult(result); });
    };
    handler->Login(*this, {this, rewardUnlessFailed});
}

// Has three outcomes: paid, not paid (which includes an answer that cannot be read), and a failed
// call. Each shows its own message and then runs `then`, so the login flow goes on whether or not
// there was a reward.
void PlayFabPlugin::AwardFacebookLoginReward(const std::string& orphanedPlayFabId, std::function<void()> then) {
    const auto paid = [then](const CloudScriptResult& answer) {
        const std::optional<AwardFacebookLoginRewardResult> reward =
            ReadCloudScriptResult<AwardFacebookLoginRewardResult>(answer);
        if (reward && reward->Success) {
            ShowRewardAlert("facebookLoginAwarded",
                            Utils::Localize("Facebook_LoginSuccessReward", {std::to_string(reward->HatsRewarded)}),
                            Utils::Localize("Facebook_LoginSuccessButton"));
            // There may be no save yet, as the title screen has this button too; the balance then
            // comes with the load in `ApplyCombinedInfo`. What is set is the new total, not the
            // reward: with 50 hats rewarded and a balance of 120, the alert says 50 and the save
            // gets 120.
            if (const Ref<PlayerData::Profile> save = PlayerData::Profile::Instance()) {
                save->SetPremiumMoney(reward->HatBalance);
            }
        } else {
            ShowRewardAlert("facebookLoginNotAwarded", Utils::Localize("Facebook_LoginSuccessNoReward"),
                            Utils::Localize("OK"));
        }
        then();
    };
    // The error is neither reported nor shown as a server error: the login itself has worked, and
    // only the reward is missing.
    const auto failed = [then] {
        ShowRewardAlert("facebookLoginNotAwarded", Utils::Localize("Facebook_LoginSuccessRewardFailed"),
                        Utils::Localize("OK"));
        then();
    };
    _client.ExecuteCloudScript("AwardFacebookLoginReward", AwardFacebookLoginRewardRequest{orphanedPlayFabId},
                               {this, paid}, {this, failed});
}

void PlayFabPlugin::HandleLoginWithAppleButton(Callback<AppleSignInPlugin::LoginHandlerResult> onResult) {
    const Ref<AppleSignInPlugin> apple = PluginManager::GetPlugin<AppleSignInPlugin>();
    AppleLoginHandler* handler = apple ? apple->LoginHandler() : nullptr;
    if (!handler) {
        Log::Error("No AppleSignInPlugin, cannot login");
        onResult(AppleSignInPlugin::LoginHandlerResult::Failure);
        return;
    }
    // The handler's second value, which the Facebook button needs for the reward, is dropped,
    // since this login earns none.
    handler->Login(*this, {this, [onResult](AppleSignInPlugin::LoginHandlerResult result, const std::string&) {
                               onResult(result);
                           }});
}
