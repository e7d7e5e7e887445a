#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/account/FacebookConflictPopUp.h"
#include "game/frontend/account/FacebookLoginPopUp.h"
#include "game/services/backend/PlayFabPlugin.h"
#include "game/services/social/AppleSignInPlugin.h"
#include "game/services/social/FacebookPlugin.h"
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
    void RestoreLogin(SocialNetwork, Callback<const SocialLogin&> onAnswer) override { Answer(onAnswer, {}); }
    void SignOut(SocialNetwork network) override { signOuts.push_back(network); }
    void GetCredentialState(SocialNetwork, const std::string&,
                            Callback<SocialCredentialState, const std::string&> onAnswer) override {
        Routines::CallAfter(0, Callback<>{this, [onAnswer, this] { onAnswer(credentialState, ""); }});
    }
    void FetchDeferredAppLink(Callback<const std::string&> onAnswer) override {
        Routines::CallAfter(0, Callback<>{this, [onAnswer] { onAnswer(""); }});
    }
    void LogAppActivation(SocialNetwork network) override { activations.push_back(network); }
    void HearRevocations(SocialNetwork, Callback<const std::string&> onRevoked) override {
        _revocationListeners.push_back(std::move(onRevoked));
    }
    void StopHearingRevocations(const Owner& owner) override {
        std::erase_if(_revocationListeners, [&owner](const auto& listener) { return listener.IsOwnedBy(&owner); });
    }

    /// Tells everyone who listens that the credential was taken back. Answers how many listen.
    std::size_t Revoke(const std::string& words) {
        for (const auto& listener : _revocationListeners) {
            listener(words);
        }
        return _revocationListeners.size();
    }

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
        Quit();
        backEnd.reset();
        Launch();
        StartServices();
    }

    void StartServices() {
        backEnd.emplace(std::make_unique<AccountDatabase>(dataFolder.Path()));
        BackEnd::Use(*backEnd);
        SocialSignIn::Use(signIn);
        AlertPop::OnAlertShowing.Subscribe(&signIn, [this](std::string id) { alerts.push_back(std::move(id)); });
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem, plugins/FacebookPlugin, plugins/AppleSignInPlugin, "
             "plugins/PlayFabPlugin");
        ASSERT_TRUE(StepUntil([] { return PluginManager::GetPlugin<PlayFabPlugin>() != nullptr; }));
        Wait(1);
    }

    void TearDown() override {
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
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));
    }

    /// An account of another device's, with that network's identity linked to it. Answers its id.
    std::string AccountElsewhere(SocialNetwork network, const std::string& userId) {
        const auto login = Json::Parse<LoginResult>(
            backEnd
                ->SendAndWait({.name = "LoginWithCustomID",
                               .body = Json::ToText(LoginRequest{.CustomId = "other-device", .CreateAccount = true})})
                .body);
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
        EXPECT_TRUE(StepUntil([&] { return result || FacebookConflictPopUp::Instance(); }));
        return result.value_or(Result::Failure);
    }

    std::optional<LocalBackEnd> backEnd;
    LinedUpSignIn signIn;
    std::vector<std::string> alerts;
};

} // namespace

TEST_F(SocialLoginFlow, OnAFreshDeviceTheLoginBringsItsOwnSaveAndTheDeviceFollowsIt) {
    const std::string elsewhere = AccountElsewhere(SocialNetwork::Facebook, "fb-robin");
    signIn.LineUp("fb-robin");
    EXPECT_EQ(LogInWithFacebook(), Result::Success);
    Play();
    EXPECT_EQ(Profile::Instance()->PFID(), elsewhere);
}

TEST_F(SocialLoginFlow, DismissingThePopUpOrClosingTheSheetEndsInFailureAndTheLoginIsOfferedAgain) {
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
    AccountElsewhere(SocialNetwork::Facebook, "fb-robin");
    signIn.LineUp("fb-robin");
    std::optional<Result> result;
    PlayFab().HandleLoginWithFacebookButton({&signIn, [&result](Result answer) { result = answer; }});
    ASSERT_TRUE(
        StepUntil([] { return FacebookLoginPopUp::Instance() && FacebookLoginPopUp::Instance()->IsFullyIn(); }));
    Tap("FacebookLoginPopUp/Panel/LogIn");
    ASSERT_TRUE(
        StepUntil([] { return FacebookConflictPopUp::Instance() && FacebookConflictPopUp::Instance()->IsFullyIn(); }));
    Tap("FacebookConflictPopUp/Panel/Device/Keep");
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::Success);
    EXPECT_TRUE(Facebook().IsLoggedIn());
    EXPECT_EQ(PlayFab().SessionPlayFabId(), device);
}

TEST_F(SocialLoginFlow, AnAppleLoginThatFailsForAnotherReasonThanNoProfileLinksNothing) {
    Play();
    const std::size_t sent = log.Lines("Back end: ").size();
    signIn.LineUpForgery("apple-robin");
    std::optional<AppleResult> result;
    PlayFab().HandleLoginWithAppleButton({&signIn, [&result](AppleResult answer) { result = answer; }});
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, AppleResult::Failure);
    EXPECT_EQ(log.Lines("Couldn't log in with Apple IdentityToken").size(), 1u);
    EXPECT_THAT(alerts, ElementsAre("appleLinkedProfileError"));
    std::vector<std::string> calls = log.Lines("Back end: ");
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(sent));
    for (const std::string& call : calls) {
        EXPECT_THAT(call, Not(testing::HasSubstr("LinkApple"))) << call;
    }
    // The device's login is back, with the save's player.
    EXPECT_EQ(PlayFab().SessionPlayFabId(), Profile::Instance()->PFID());
}

TEST_F(SocialLoginFlow, TheAppleCredentialsStateAtStartUpDecidesWhetherTheSignInIsOfferedAgain) {
    using enum AppleSignInPlugin::LoginStatusType;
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

    EXPECT_EQ(signIn.Revoke("taken back in the settings"), 1u);
    EXPECT_EQ(Apple().LoginStatus(), AppleSignInPlugin::LoginStatusType::Revoked);
    EXPECT_FALSE(Preferences::HasKey(AppleSignInPlugin::AppleUserIdPrefKey));
    EXPECT_TRUE(Apple().ShouldLoginButtonBeAvailable());
    EXPECT_EQ(log.Lines("Received revoked callback: taken back in the settings").size(), 1u);

    // The plug-in of the last run no longer listens.
    Relaunch();
    EXPECT_EQ(signIn.Revoke("again"), 1u);
}

TEST_F(SocialLoginFlow, TheNetworkHearsOfEachActivationOfTheApp) {
    EXPECT_THAT(signIn.activations, ElementsAre(SocialNetwork::Facebook));
    Engine::SetPaused(true);
    Step();
    EXPECT_EQ(signIn.activations.size(), 1u) << "going to the background is no activation";
    Engine::SetPaused(false);
    Step();
    EXPECT_THAT(signIn.activations, ElementsAre(SocialNetwork::Facebook, SocialNetwork::Facebook));
}
