/*
 * Plays the Facebook and Apple logins through the PlayFab plug-in against a local back end, with a
 * sign-in that answers with identities the test has lined up. A test sets up accounts, identities
 * and disturbed calls first, then starts a flow and follows it to its result or to the conflict
 * pop-up. What matters is whose account the session belongs to afterwards, since the loaded save
 * goes on writing all the while. So the tests compare session ids, alerts, back end calls and the
 * contents of both accounts.
 */
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/account/FacebookConflictPopUp.h"
#include "game/frontend/account/FacebookLoginPopUp.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/services/backend/SaveWrites.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/FacebookPlugin.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/backend/local/LocalBackEnd.h"
#include "providers/settings/Settings.h"
#include "providers/social/SocialToken.h"

#include <gmock/gmock.h>

#include <deque>

namespace {

using PlayerData::Profile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A sign-in whose player picks whichever identity the test has lined up, and whose tokens the back end takes.
class LinedUpSignIn final : public SocialSignIn, public Owner {
public:
    /// The next sign-in answers with this identity; an empty one closes the sheet.
    void LineUp(std::string userId) { _next.push_back(std::move(userId)); }
    /// The next sign-in answers with a token that no key signed.
    void LineUpForgery(std::string userId) { _next.push_back("forged:" + std::move(userId)); }

    // Takes one identity from the front of the queue for each call. With nothing lined up, or an
    // empty identity, the login keeps its default outcome, which stands for a closed sheet. A
    // forged one loses its seven-letter prefix but counts as signed in, so it is the back end that
    // has to refuse its token.
    void SignIn(SocialNetwork network, Callback<const SocialLogin&> onAnswer) override {
        std::string userId = _next.empty() ? "" : _next.front();
        if (!_next.empty()) {
            _next.pop_front();
        }
        SocialLogin login;
        if (userId.starts_with("forged:")) {
            userId.erase(0, 7);
            login = {.outcome = SocialLogin::Outcome::SignedIn, .userId = userId, .token = "forged.token"};
        } else if (!userId.empty()) {
            login = {.outcome = SocialLogin::Outcome::SignedIn, .userId = userId, .token = Token(network, userId)};
        }
        Answer(onAnswer, login);
    }
    // Answers with an empty login, so no network login carries over from one run to the next.
    void RestoreLogin(SocialNetwork, Callback<const SocialLogin&> onAnswer) override { Answer(onAnswer, {}); }
    void SignOut(SocialNetwork network) override { signOuts.push_back(network); }
    void GetCredentialState(SocialNetwork, const std::string&,
                            Callback<SocialCredentialState, const std::string&> onAnswer) override {
        // The state is read when the answer goes out and not when it was asked for. The routine
        // also makes sure that the asker's call has returned by then.
        Routines::CallAfter(0, Callback<>{this, [onAnswer, this] { onAnswer(credentialState, ""); }});
    }
    void FetchDeferredAppLink(Callback<const std::string&> onAnswer) override {
        Routines::CallAfter(0, Callback<>{this, [onAnswer] { onAnswer(""); }});
    }
    void LogAppActivation(SocialNetwork network) override { activations.push_back(network); }
    void HearRevocations(SocialNetwork, Callback<const std::string&> onRevoked) override {
        _revocationListeners.push_back(std::move(onRevoked));
    }
    // Removes by owner, so a plug-in that is taken down disappears from the count that Revoke
    // answers.
    void StopHearingRevocations(const Owner& owner) override {
        std::erase_if(_revocationListeners, [&owner](const auto& listener) { return listener.IsOwnedBy(&owner); });
    }

    /// Tells everyone who listens that the credential was taken back. Answers how many listen.
    std::size_t Revoke(const std::string& words) {
        // Walks the list itself, so a listener must not add or remove listeners while it is being
        // told.
        for (const auto& listener : _revocationListeners) {
            listener(words);
        }
        return _revocationListeners.size();
    }

    // Signed with the key and addressed to the title from the same settings that the back end
    // uses, which makes it a valid token. It holds for one hour, so a test can let it expire by
    // advancing the clock.
    static std::string Token(SocialNetwork network, const std::string& userId) {
        return SocialToken{.network = std::string(EnumName(network)),
                           .userId = userId,
                           .name = userId,
                           .audience = Settings::Current().backEndTitleId,
                           .expires = DeviceClock::UtcNow().AddHours(1)}
            .Sign(Settings::Current().socialSignInKey);
    }

    std::vector<SocialNetwork> signOuts;
    std::vector<SocialNetwork> activations;
    SocialCredentialState credentialState = SocialCredentialState::Authorized;

private:
    // Callback and login are captured by value, because both parameters are gone when the routine
    // runs.
    void Answer(Callback<const SocialLogin&> onAnswer, SocialLogin login) {
        Routines::CallAfter(0, Callback<>{this, [onAnswer, login] { onAnswer(login); }});
    }

    std::deque<std::string> _next;
    std::vector<Callback<const std::string&>> _revocationListeners;
};

using Result = FacebookPlugin::LoginHandlerResult;
using AppleResult = AppleSignInPlugin::LoginHandlerResult;

/// The title screen's services over the local back end, with a sign-in that the test answers for the player.
class SocialLoginFlow : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        StartServices();
    }

    /// The next run on this device, with its files.
    void Relaunch() {
        // The game ends before its back end is closed, since it was given a reference to it. The
        // accounts are in the data folder and are there again when StartServices reopens the
        // database.
        Quit();
        backEnd.reset();
        Launch();
        StartServices();
    }

    void StartServices() {
        backEnd.emplace(std::make_unique<AccountDatabase>(dataFolder.Path()));
        // The services are put in use before Boot, as the plug-ins turn to them while they start.
        BackEnd::Use(*backEnd);
        SocialSignIn::Use(signIn);
        AnalyticsService::Use(analytics);
        AlertPop::OnAlertShowing.Subscribe(&signIn, [this](std::string id) { alerts.push_back(std::move(id)); });
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem, plugins/FacebookPlugin, plugins/AppleSignInPlugin, "
             "plugins/PlayFabPlugin");
        ASSERT_TRUE(StepUntil([] { return PluginManager::GetPlugin<PlayFabPlugin>() != nullptr; }));
        // Lets the answers that the start has asked for arrive, such as the state of a stored
        // Apple credential, so that tests can read them right after this returns.
        Wait(1);
    }

    void TearDown() override {
        // Same order as in Relaunch: first the game, then the back end it refers to, and the base
        // last.
        Quit();
        backEnd.reset();
        FoundationTest::TearDown();
    }

    static PlayFabPlugin& PlayFab() { return *PluginManager::GetPlugin<PlayFabPlugin>(); }
    static FacebookPlugin& Facebook() { return *PluginManager::GetPlugin<FacebookPlugin>(); }
    static AppleSignInPlugin& Apple() { return *PluginManager::GetPlugin<AppleSignInPlugin>(); }

    /// What the title screen's Play does.
    void Play() {
        PlayFab().Login();
        // Progress gets to 1 only after the login. From here on tests may use Profile::Instance().
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));
    }

    /// An account of another device's, with that network's identity linked to it. Answers its id.
    std::string AccountElsewhere(SocialNetwork network, const std::string& userId) {
        // Speaks to the back end directly, so the game's own session is untouched. The device name
        // is fixed, which means that a second call in one test logs in to the same account and
        // links a further identity to it.
        const auto login = Json::Parse<LoginResult>(
            backEnd
                ->SendAndWait({.name = "LoginWithCustomID",
                               .body = Json::ToText(LoginRequest{.CustomId = "other-device", .CreateAccount = true})})
                .body);
        // Both requests below force the link, so an identity that already belongs to another
        // account moves to this one.
        const std::string token = LinedUpSignIn::Token(network, userId);
        const BackEndRequest link =
            network == SocialNetwork::Facebook
                ? BackEndRequest{.name = "LinkFacebookAccount",
                                 .body =
                                     Json::ToText(LinkFacebookAccountRequest{.AccessToken = token, .ForceLink = true})}
                : BackEndRequest{.name = "LinkApple",
                                 .body = Json::ToText(LinkAppleRequest{.IdentityToken = token, .ForceLink = true})};
        BackEndRequest sent = link;
        sent.sessionTicket = login->SessionTicket;
        EXPECT_FALSE(backEnd->SendAndWait(sent).error);
        return login->PlayFabId;
    }

    Result LogInWithFacebook(bool tapLogin = true) {
        std::optional<Result> result;
        PlayFab().HandleLoginWithFacebookButton({&signIn, [&result](Result answer) { result = answer; }});
        EXPECT_TRUE(
            StepUntil([] { return FacebookLoginPopUp::Instance() && FacebookLoginPopUp::Instance()->IsFullyIn(); }));
        if (tapLogin) {
            Tap("FacebookLoginPopUp/Panel/LogIn");
        } else {
            hands.Strike(Key::Escape);
        }
        // The conflict pop-up ends the wait too. As no result has come by then, the answer is
        // Failure. A test that expects a conflict should use StartFacebookLogin with a result of
        // its own, because this local one is gone when the player chooses.
        EXPECT_TRUE(StepUntil([&] { return result || FacebookConflictPopUp::Instance(); }));
        return result.value_or(Result::Failure);
    }

    /// Starts the Facebook flow and taps the pop-up's login.
    void StartFacebookLogin(Callback<Result> onResult) {
        PlayFab().HandleLoginWithFacebookButton(std::move(onResult));
        ASSERT_TRUE(
            StepUntil([] { return FacebookLoginPopUp::Instance() && FacebookLoginPopUp::Instance()->IsFullyIn(); }));
        Tap("FacebookLoginPopUp/Panel/LogIn");
    }

    void AwaitConflict() {
        ASSERT_TRUE(StepUntil(
            [] { return FacebookConflictPopUp::Instance() && FacebookConflictPopUp::Instance()->IsFullyIn(); }));
    }

    // There is no pop-up of the game's to tap here, as the Apple sheet follows at once. The rule
    // about conflicts is the same as for LogInWithFacebook.
    AppleResult LogInWithApple() {
        std::optional<AppleResult> result;
        PlayFab().HandleLoginWithAppleButton({&signIn, [&result](AppleResult answer) { result = answer; }});
        EXPECT_TRUE(StepUntil([&] { return result || FacebookConflictPopUp::Instance(); }));
        return result.value_or(AppleResult::Failure);
    }

    /// The network's own login, without the game's flow.
    void SignInToFacebook(const std::string& userId) {
        signIn.LineUp(userId);
        bool answered = false;
        Facebook().LoginResultEvent.Subscribe(&signIn, [&answered](bool, const std::string&) { answered = true; });
        const std::string permission = "public_profile";
        ASSERT_TRUE(Facebook().LogIn(std::span(&permission, 1)));
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        // The handler refers to a local variable, so it has to be removed before this method
        // returns.
        Facebook().LoginResultEvent.Unsubscribe(&signIn);
        ASSERT_TRUE(Facebook().IsLoggedIn());
    }

    // Leaves CreateAccount unset, so looking into an account cannot create one as a side effect.
    static BackEndRequest DeviceLogin(const std::string& deviceId = Device::UniqueId()) {
        return {.name = "LoginWithCustomID", .body = Json::ToText(LoginRequest{.CustomId = deviceId})};
    }
    static BackEndRequest OtherDevicesLogin() { return DeviceLogin("other-device"); }

    /// The calls sent to the back end from the `from`th on, without their bodies.
    std::vector<std::string> CallsSince(std::size_t from) const {
        std::vector<std::string> calls;
        for (const std::string& line : log.Lines("Back end: ")) {
            // Cuts off everything up to the ten letters of the prefix, so that a call's line
            // starts with its name and tests can use starts_with.
            calls.push_back(line.substr(line.find("Back end: ") + 10));
        }
        // The limit keeps the range valid when fewer lines exist than `from` says, and the result
        // is then empty.
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())));
        return calls;
    }
    std::size_t CallCount() const { return log.Lines("Back end: ").size(); }

    // An optional, so that a relaunch can close the database and open it anew within one test.
    std::optional<LocalBackEnd> backEnd;
    LocalAnalyticsService analytics;
    LinedUpSignIn signIn;
    // Grows over the whole test, also across relaunches. Tests clear it when just the later alerts
    // matter.
    std::vector<std::string> alerts;
};

} // namespace

TEST_F(SocialLoginFlow, OnAFreshDeviceTheLoginBringsItsOwnSaveAndTheDeviceFollowsIt) {
    const std::string elsewhere = AccountElsewhere(SocialNetwork::Facebook, "fb-robin");
    signIn.LineUp("fb-robin");
    EXPECT_EQ(LogInWithFacebook(), Result::Success);
    // The reward is told before any save is loaded, and the save then holds it.
    EXPECT_THAT(alerts, ElementsAre("facebookLoginAwarded"));
    Play();
    EXPECT_EQ(Profile::Instance()->PFID(), elsewhere);
    // The 125 includes the login reward of 25, the same amount that Writable takes off again.
    EXPECT_EQ(Profile::Instance()->PremiumMoney(), 125);
}

TEST_F(SocialLoginFlow, DismissingThePopUpOrClosingTheSheetEndsInFailureAndTheLoginIsOfferedAgain) {
    // Escape on the game's own pop-up is a plain no and raises no alert. The second call taps the
    // login, but no identity is lined up, so the network's sheet closes and the alert appears.
    EXPECT_EQ(LogInWithFacebook(false), Result::Failure);
    EXPECT_THAT(alerts, IsEmpty());
    EXPECT_EQ(LogInWithFacebook(), Result::Failure);
    EXPECT_THAT(alerts, ElementsAre("fbLoginError"));
    EXPECT_FALSE(Facebook().IsLoggedIn());
    EXPECT_TRUE(Facebook().ShouldLoginButtonBeAvailable());
}

TEST_F(SocialLoginFlow, AConflictThatKeepsThisDevicesProfileMovesTheLoginHere) {
    Play();
    const std::string device = Profile::Instance()->PFID();
    // Linked after Play, when this device already has its own account, so the identity now leads
    // to a different player than the one whose save is loaded.
    AccountElsewhere(SocialNetwork::Facebook, "fb-robin");
    signIn.LineUp("fb-robin");
    std::optional<Result> result;
    StartFacebookLogin({&signIn, [&result](Result answer) { result = answer; }});
    AwaitConflict();
    Tap("FacebookConflictPopUp/Panel/Device/Keep");
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::Success);
    EXPECT_TRUE(Facebook().IsLoggedIn());
    // The session stays with this device's account, and the login has moved to it from the other
    // one.
    EXPECT_EQ(PlayFab().SessionPlayFabId(), device);
}

TEST_F(SocialLoginFlow, AnAppleLoginThatFailsForAnotherReasonThanNoProfileLinksNothing) {
    Play();
    const std::size_t sent = log.Lines("Back end: ").size();
    // A token the back end refuses is a different failure from an identity without a profile. The
    // latter would be linked to this account, so mixing them up would show as a LinkApple call
    // below.
    signIn.LineUpForgery("apple-robin");
    std::optional<AppleResult> result;
    PlayFab().HandleLoginWithAppleButton({&signIn, [&result](AppleResult answer) { result = answer; }});
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, AppleResult::Failure);
    EXPECT_TRUE(log.TakeError("Couldn't log in with Apple IdentityToken"));
    EXPECT_THAT(alerts, ElementsAre("appleLinkedProfileError"));
    std::vector<std::string> calls = log.Lines("Back end: ");
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(sent));
    // Looks through all calls of the flow, including failed ones, because even the attempt to link
    // would be wrong.
    for (const std::string& call : calls) {
        EXPECT_THAT(call, Not(testing::HasSubstr("LinkApple"))) << call;
    }
    // The device's login is back, with the save's player.
    EXPECT_EQ(PlayFab().SessionPlayFabId(), Profile::Instance()->PFID());
}

TEST_F(SocialLoginFlow, TheAppleCredentialsStateAtStartUpDecidesWhetherTheSignInIsOfferedAgain) {
    using enum AppleSignInPlugin::LoginStatusType;
    // Revoked and NotFound forget the stored user id. Transferred keeps it but leaves the status
    // Undefined, so the sign-in is still offered. Authorized is the one state that takes the
    // button away.
    const struct {
        SocialCredentialState state;
        AppleSignInPlugin::LoginStatusType status;
        bool keepsUserId;
    } rows[] = {
        {SocialCredentialState::Revoked, Revoked, false},
        {SocialCredentialState::NotFound, NotFound, false},
        {SocialCredentialState::Transferred, Undefined, true},
        {SocialCredentialState::Authorized, Authorized, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(EnumName(row.state));
        Preferences::SetString(AppleSignInPlugin::AppleUserIdPrefKey, "apple-robin");
        // Written out before the relaunch, so that the next run finds the id when it starts.
        Preferences::Save();
        signIn.credentialState = row.state;
        Relaunch();
        EXPECT_EQ(Apple().LoginStatus(), row.status);
        EXPECT_EQ(Preferences::HasKey(AppleSignInPlugin::AppleUserIdPrefKey), row.keepsUserId);
        EXPECT_EQ(Apple().ShouldLoginButtonBeAvailable(), row.status != Authorized);
    }
}

TEST_F(SocialLoginFlow, AnAppleCredentialTakenBackWhileTheGameRunsIsForgottenAndOfferedAgain) {
    signIn.LineUp("apple-robin");
    Apple().SignInWithApple();
    ASSERT_TRUE(StepUntil([] { return !Apple().ShouldLoginButtonBeAvailable(); }));
    ASSERT_TRUE(Preferences::HasKey(AppleSignInPlugin::AppleUserIdPrefKey));

    // The one listener is the running plug-in, and its handler acts within the call, so the lines
    // below need no step.
    EXPECT_EQ(signIn.Revoke("taken back in the settings"), 1u);
    EXPECT_EQ(Apple().LoginStatus(), AppleSignInPlugin::LoginStatusType::Revoked);
    EXPECT_FALSE(Preferences::HasKey(AppleSignInPlugin::AppleUserIdPrefKey));
    EXPECT_TRUE(Apple().ShouldLoginButtonBeAvailable());
    EXPECT_EQ(log.Lines("Received revoked callback: taken back in the settings").size(), 1u);

    // The plug-in of the last run no longer listens.
    Relaunch();
    // Still one: the new plug-in listens and the old one has unsubscribed. A forgotten listener
    // would make it two.
    EXPECT_EQ(signIn.Revoke("again"), 1u);
}

TEST_F(SocialLoginFlow, TheNetworkHearsOfEachActivationOfTheApp) {
    // The start itself counts as the first activation. Coming back from the pause adds the second
    // one below.
    EXPECT_THAT(signIn.activations, ElementsAre(SocialNetwork::Facebook));
    Engine::SetPaused(true);
    Step();
    EXPECT_EQ(signIn.activations.size(), 1u) << "going to the background is no activation";
    Engine::SetPaused(false);
    Step();
    EXPECT_THAT(signIn.activations, ElementsAre(SocialNetwork::Facebook, SocialNetwork::Facebook));
}

TEST_F(SocialLoginFlow, ALoginThatTheNetworkRefusesLeavesItsLoginAsItWas) {
    // Logs in at the network behind the flow's back. The flow's own attempt is then refused, and
    // it must not answer that failure by logging the player out.
    SignInToFacebook("fb-mine");
    EXPECT_EQ(LogInWithFacebook(), Result::Failure);
    EXPECT_TRUE(log.TakeError("already logged in"));
    EXPECT_TRUE(Facebook().IsLoggedIn());
}

TEST_F(SocialLoginFlow, ALookUpThatFailsInternallyEndsTheFlowAndLetsItStartAgain) {
    Play();
    // Fails the step after the network's login, where the flow looks up whose profile the identity
    // belongs to.
    backEnd->Line().Disturb("GetPlayFabIDsFromFacebookIDs", {.httpStatus = 500});
    signIn.LineUp("fb-mine");
    EXPECT_EQ(LogInWithFacebook(), Result::Failure);
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    // The network's login is undone along with the flow. If it stayed, the next attempt would be
    // refused as already logged in.
    EXPECT_FALSE(Facebook().IsLoggedIn());
    signIn.LineUp("fb-mine");
    EXPECT_EQ(LogInWithFacebook(), Result::Success);
}

TEST_F(SocialLoginFlow, AnAppleIdentityOfNoProfileIsLinkedHereAndAfterwardsFindsThisProfile) {
    Play();
    const std::string mine = Profile::Instance()->PFID();
    // The first round finds no profile for the identity and links it once. The second finds this
    // profile through that link and must not link again.
    for (const std::size_t links : {1u, 0u}) {
        const std::size_t sent = CallCount();
        signIn.LineUp("apple-mine");
        EXPECT_EQ(LogInWithApple(), AppleResult::Success);
        const std::vector<std::string> calls = CallsSince(sent);
        const auto linked = std::ranges::count_if(calls, [](const std::string& call) {
            // A refused call also starts with its name in the log, so lines with a failure are
            // left out of the count.
            return call.starts_with("LinkApple") && call.find(" failed: ") == std::string::npos;
        });
        EXPECT_EQ(static_cast<std::size_t>(linked), links);
        EXPECT_EQ(PlayFab().SessionPlayFabId(), mine);
    }
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(SocialLoginFlow, AReloginThatTheSocialLoginCannotMakeForTheSaveTakesTheDevicesLogin) {
    Play();
    const std::string mine = Profile::Instance()->PFID();
    signIn.LineUp("fb-mine");
    ASSERT_EQ(LogInWithFacebook(), Result::Success);

    // The token holds for an hour, and nothing renews it while the game runs.
    DeviceClock::Advance(TimeSpan::FromHours(2));
    // Drops the back end's session but keeps the network's login. The write that follows needs a
    // session, finds the token expired and has to get it through the device's login.
    PlayFab().LogOut();
    // The successful login has raised an alert of its own. After this, any entry would come from
    // the logins made again in the background.
    alerts.clear();
    Profile::Instance()->UpdateUserDataEvent.Raise("note", "expired");
    Wait(1);
    EXPECT_EQ(PlayFab().SessionPlayFabId(), mine);
    EXPECT_EQ(StoredValue(*backEnd, DeviceLogin(), "note"), "expired");

    // Another device has kept its own profile with this login, which now leads there.
    AccountElsewhere(SocialNetwork::Facebook, "fb-mine");
    // Taken after the link, so the comparison at the end is about what the save's writes did and
    // not about the link itself.
    const std::string theirs = AccountHoldings(*backEnd, OtherDevicesLogin());
    Facebook().LogOut();
    // A fresh login with a valid token, unlike the expired one before. The login would succeed
    // now, but for the other account, so it is the player and not the token that has to turn it
    // down.
    SignInToFacebook("fb-mine");
    PlayFab().LogOut();
    Profile::Instance()->UpdateUserDataEvent.Raise("note", "moved");
    Wait(1);
    EXPECT_EQ(PlayFab().SessionPlayFabId(), mine);
    EXPECT_EQ(StoredValue(*backEnd, DeviceLogin(), "note"), "moved");
    EXPECT_EQ(AccountHoldings(*backEnd, OtherDevicesLogin()), theirs);
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(SocialLoginFlow, WritesMadeDuringAnAppleLookUpThatFailsReachTheSaveAtOnce) {
    Play();
    const std::string elsewhere = AccountElsewhere(SocialNetwork::Apple, "apple-robin");
    const std::string theirs = AccountHoldings(*backEnd, OtherDevicesLogin());
    signIn.LineUp("apple-robin");
    // Set after the account and its holdings have been fetched, since those calls use the same
    // login and would use up the failure.
    backEnd->Line().Disturb("LoginWithCustomID", {.httpStatus = 503});
    std::optional<AppleResult> result;
    PlayFab().HandleLoginWithAppleButton({&signIn, [&result](AppleResult answer) { result = answer; }});
    // Catches the flow in the middle, while the session belongs to the account that the Apple
    // identity led to. The write raised now is meant for this device's save and has to wait until
    // its session is back.
    ASSERT_TRUE(StepUntil([&] { return PlayFab().SessionPlayFabId() == elsewhere; }));
    Profile::Instance()->UpdateUserDataEvent.Raise("maxLevelBeat", "99");
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, AppleResult::Failure);
    // The way back to the device's login was the call that failed, so the flow ends with an alert.
    // A later login still brings the waiting write to its own account.
    EXPECT_THAT(alerts, ElementsAre("deviceLinkError"));
    Wait(1);
    EXPECT_EQ(StoredValue(*backEnd, DeviceLogin(), "maxLevelBeat"), "99");
    EXPECT_EQ(AccountHoldings(*backEnd, OtherDevicesLogin()), theirs);
}

TEST_F(SocialLoginFlow, AnAppleLoginThatFailsAtTheTitleLeavesPlayToTheDevicesOwnProfile) {
    const std::string elsewhere = AccountElsewhere(SocialNetwork::Apple, "apple-robin");
    signIn.LineUp("apple-robin");
    // The identity has already led to the other account when linking this device to it fails. Play
    // must not carry on with that account, although it was the last one logged in.
    backEnd->Line().Disturb("LinkCustomID", {.httpStatus = 503});
    EXPECT_EQ(LogInWithApple(), AppleResult::Failure);
    EXPECT_THAT(alerts, ElementsAre("deviceLinkError"));
    Play();
    EXPECT_NE(Profile::Instance()->PFID(), elsewhere);
}

TEST_F(SocialLoginFlow, AnAppleLookUpWhoseDeviceLoginFailsAtTheTitleLeavesPlayToTheDevicesOwnProfile) {
    // Creates the device's account beforehand, so that its id is known and can be compared with
    // the profile that Play loads.
    const auto device = Json::Parse<LoginResult>(
        backEnd
            ->SendAndWait({.name = "LoginWithCustomID",
                           .body = Json::ToText(LoginRequest{.CustomId = Device::UniqueId(), .CreateAccount = true})})
            .body);
    std::optional<bool> loggedIn;
    // Gives the plug-in a session with the device's account while no save is loaded yet, as on a
    // title screen that has logged in early.
    PlayFab().InitialLoginWithDeviceId(false, {&signIn, [&loggedIn](bool answer) { loggedIn = answer; }});
    ASSERT_TRUE(StepUntil([&] { return loggedIn.has_value(); }));
    AccountElsewhere(SocialNetwork::Apple, "apple-robin");
    signIn.LineUp("apple-robin");
    // Placed after the three logins above, which use the same call. The failure is left for the
    // flow's own return to the device.
    backEnd->Line().Disturb("LoginWithCustomID", {.httpStatus = 503});
    EXPECT_EQ(LogInWithApple(), AppleResult::Failure);
    Play();
    EXPECT_EQ(Profile::Instance()->PFID(), device->PlayFabId);
}

/// A save whose player met the conflict with Robin's Facebook profile and kept that one: the session is Robin's
/// until the game resets.
class KeptOtherProfile : public SocialLoginFlow {
protected:
    void KeepRobinsFacebookProfile() {
        Play();
        AccountElsewhere(SocialNetwork::Facebook, "fb-robin");
        signIn.LineUp("fb-robin");
        std::optional<Result> kept;
        StartFacebookLogin({&signIn, [&kept](Result answer) { kept = answer; }});
        AwaitConflict();
        Tap("FacebookConflictPopUp/Panel/Login/Keep");
        ASSERT_TRUE(StepUntil([&] { return kept.has_value(); }));
        // The choice does not swap the loaded save. It stays in memory beside a session of the
        // other player, and the result asks for the reset that would end this.
        ASSERT_EQ(*kept, Result::ResetRequired);
    }
};

TEST_F(KeptOtherProfile, ALoginThatSucceedsWhileTheSessionIsAnotherPlayersAsksForTheReset) {
    // An assertion that fails in a helper returns from the helper alone, so this macro stops the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(KeepRobinsFacebookProfile());
    ASSERT_TRUE(StepUntil([] { return !FacebookConflictPopUp::Instance(); }));
    // Until the game resets, the session is the kept profile's: a login that succeeds then must reset too.
    signIn.LineUp("apple-new");
    // The identity belongs to no profile, which would be a plain Success in an ordinary session,
    // as in the test that links an Apple identity.
    EXPECT_EQ(LogInWithApple(), AppleResult::ResetRequired);
}

namespace {

// The name becomes part of the test's name and may hold just letters, digits and underscores.
// `keep` is also a part of the pop-up's object path, so it has to match the panel's child.
struct ConflictCase {
    const char* name;
    SocialNetwork network;
    /// "Device" or "Login".
    const char* keep;
};

/// A profile conflict with another device's account, during which the save goes on writing.
class SocialConflict : public SocialLoginFlow, public testing::WithParamInterface<ConflictCase> {
protected:
    /// What the save's writes could change: the data, the items and both currencies, less the login reward that
    /// keeping the Facebook profile pays that account.
    std::string Writable(const BackEndRequest& login) {
        constexpr int LoginReward = 25;
        std::optional<PlayerInfo> info = AccountInfo(*backEnd, login);
        if (!info) {
            return "(no login)";
        }
        if (info->UserReadOnlyData.contains("facebookLoginRewarded")) {
            // Makes the holdings comparable before and after the reward: with 100 before and 125
            // after, 25 less gives 100 again. The mark in the read-only data tells whether the
            // account has been rewarded.
            info->UserVirtualCurrency[CurrencyCodes::ChefHats] -= LoginReward;
        }
        return Json::ToText(info->UserData) + Json::ToText(info->UserInventory) +
               Json::ToText(info->UserVirtualCurrency);
    }
};

TEST_P(SocialConflict, TheSavesWritesNeverReachTheOtherAccountAndEitherChoiceFindsItsSave) {
    const auto [name, network, keep] = GetParam();
    Play();
    const std::string mine = Profile::Instance()->PFID();
    Profile::Instance()->AwardItems({"Boost_Popsicle"});
    ASSERT_TRUE(StepUntil([] {
        const InventoryItem* popsicle = Profile::Instance()->GetInventoryItem("Boost_Popsicle");
        // The item exists locally at once, but its instance id stays empty until the back end has
        // answered. The writes made during the conflict then have an item that the back end knows.
        return popsicle && !popsicle->ItemInstanceId.empty();
    }));
    const std::string elsewhere = AccountElsewhere(network, "robin");
    const std::string theirs = Writable(OtherDevicesLogin());
    signIn.LineUp("robin");
    // An int holds either network's enum. The comparisons at the end use Facebook's values for
    // both, so Success and ResetRequired have to have the same numbers in the two enums.
    std::optional<int> result;
    if (network == SocialNetwork::Facebook) {
        StartFacebookLogin({&signIn, [&result](Result answer) { result = static_cast<int>(answer); }});
    } else {
        PlayFab().HandleLoginWithAppleButton(
            {&signIn, [&result](AppleResult answer) { result = static_cast<int>(answer); }});
    }
    AwaitConflict();
    // The first round of writes happens while the pop-up waits for the player, and the next one
    // after the choice. Neither may show in the other account.
    WriteEverything(*Profile::Instance());
    Tap(fmt::format("FacebookConflictPopUp/Panel/{}/Keep", keep));
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    // Keeping the other profile leaves the session on it until the reset.
    WriteEverything(*Profile::Instance());
    Profile::Instance()->UpdateUserDataEvent.Raise("maxLevelBeat", "100");
    Wait(1);
    EXPECT_EQ(Writable(OtherDevicesLogin()), theirs);
    // The keep text doubles as the expected outcome: Device leaves the session here, and Login
    // hands it to the other account and requires a reset.
    const bool keepsDevice = std::string_view(keep) == "Device";
    if (network == SocialNetwork::Facebook) {
        // The reward hears of the profile left behind.
        EXPECT_THAT(log.Lines("AwardFacebookLoginReward"),
                    ElementsAre(testing::HasSubstr(keepsDevice ? elsewhere : mine)));
    }

    if (keepsDevice) {
        EXPECT_EQ(*result, static_cast<int>(Result::Success));
        EXPECT_EQ(PlayFab().SessionPlayFabId(), mine);
        EXPECT_EQ(StoredValue(*backEnd, DeviceLogin(), "maxLevelBeat"), "100");
        return;
    }
    EXPECT_EQ(*result, static_cast<int>(Result::ResetRequired));
    States().ResetGame();
    ASSERT_TRUE(StepUntil([&] {
        // Waits until the old save is gone and the new run's plug-in has logged in on its own. The
        // id being the other account's shows that the device now leads there.
        const Ref<PlayFabPlugin> playFab = PluginManager::GetPlugin<PlayFabPlugin>();
        return !Profile::Instance() && playFab && playFab->InitialPlayFabId() == elsewhere;
    }));
    // Compared once more before Play, so writes still queued when the reset came would be noticed
    // too.
    EXPECT_EQ(Writable(OtherDevicesLogin()), theirs);
    Play();
    EXPECT_EQ(Profile::Instance()->PFID(), elsewhere);
}

// Covers both networks with both choices. The last argument takes each test's name from its case,
// so the four names have to differ.
INSTANTIATE_TEST_SUITE_P(EachNetworkAndChoice, SocialConflict,
                         testing::Values(ConflictCase{"FacebookKeepDevice", SocialNetwork::Facebook, "Device"},
                                         ConflictCase{"FacebookKeepLogin", SocialNetwork::Facebook, "Login"},
                                         ConflictCase{"AppleKeepDevice", SocialNetwork::Apple, "Device"},
                                         ConflictCase{"AppleKeepLogin", SocialNetwork::Apple, "Login"}),
                         [](const testing::TestParamInfo<ConflictCase>& info) { return info.param.name; });

} // namespace

TEST_F(KeptOtherProfile, ASessionLostAfterKeepingTheOtherProfileLeavesTheResetAsTheOnlyWay) {
    ASSERT_NO_FATAL_FAILURE(KeepRobinsFacebookProfile());
    const std::string theirs = AccountHoldings(*backEnd, OtherDevicesLogin());
    // Removes what the login itself raised, so the one alert expected below can come only from the
    // lost session.
    alerts.clear();

    // Both the network's login and the device's now lead to the kept profile, which the old save must not reach.
    PlayFab().LogOut();
    // Two writes, each with time for a new login to be tried. The player is told once, not once
    // for each write.
    for (int write = 0; write < 2; ++write) {
        Profile::Instance()->UpdateUserDataEvent.Raise("maxLevelBeat", "99");
        Wait(1);
    }
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    EXPECT_THAT(alerts, ElementsAre(testing::StartsWith("pferror_")));
    // No session is better than a wrong one here: either login would succeed, but for the kept
    // profile, so the plug-in stays logged out.
    EXPECT_FALSE(PlayFab().IsLoggedIn());
    EXPECT_EQ(AccountHoldings(*backEnd, OtherDevicesLogin()), theirs);
}

TEST_F(SocialLoginFlow, WithTheSavesSessionLostTheFlowLogsTheDeviceInAgainFirst) {
    Play();
    const std::string mine = Profile::Instance()->PFID();
    PlayFab().LogOut();
    // The flow's first step is to log the device in again, and this makes it fail. The network's
    // login is given up with it, so that the next attempt can start from the beginning.
    backEnd->Line().Disturb("LoginWithCustomID", {.httpStatus = 503});
    signIn.LineUp("fb-mine");
    EXPECT_EQ(LogInWithFacebook(), Result::Failure);
    EXPECT_THAT(alerts, ElementsAre("deviceLinkError"));
    EXPECT_FALSE(Facebook().IsLoggedIn());

    // Without a token login, which would have made another account for the network's login.
    AlertPop::Hide("deviceLinkError");
    Wait(1);
    alerts.clear();
    // Marks the place in the log, so that the device login that failed before is not taken for the
    // one expected from this attempt.
    const std::size_t sent = CallCount();
    signIn.LineUp("fb-mine");
    EXPECT_EQ(LogInWithFacebook(), Result::Success);
    EXPECT_THAT(CallsSince(sent), testing::Contains(testing::StartsWith("LoginWithCustomID")));
    EXPECT_THAT(CallsSince(sent), Not(testing::Contains(testing::StartsWith("LoginWithFacebook"))));
    EXPECT_EQ(PlayFab().SessionPlayFabId(), mine);
    EXPECT_THAT(alerts, ElementsAre("facebookLoginAwarded"));
}
