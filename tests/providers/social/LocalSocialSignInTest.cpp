/*
 * Signs in through the sheet as a player would, with taps, typing and the back key, and checks the
 * login that comes back. A test starts a call, steps the engine so that the sheet can appear, acts
 * on it, and then waits for the shared answer to be filled. Tokens are checked with the key and
 * title from the settings. Building the service again over the same data folder stands for a new
 * run of the game.
 */
#include "providers/social/local/LocalSocialSignIn.h"

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/InputField.h"
#include "providers/settings/Settings.h"
#include "providers/social/SocialToken.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using enum SocialNetwork;

/// The sign-in service over a scene that takes taps, with the sheet that it draws.
class LocalSocialSignInTest : public EngineTest {
protected:
    // The base comes first, because loading a scene adds a file to a store that the launch
    // creates.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(<Object name="Game"><EventSystem/></Object>)");
        service.emplace(Folders::Data());
    }

    // The service goes while the engine still runs, in the reverse order of the set-up.
    void TearDown() override {
        service.reset();
        EngineTest::TearDown();
    }

    // Clears the last answer first, or the wait that follows would accept it at once. The single
    // frame afterwards gives the sheet time to appear before anything is tapped.
    void SignIn(SocialNetwork network) {
        answer.reset();
        service->SignIn(network, {&owner, [this](const SocialLogin& login) { answer = login; }});
        ASSERT_FALSE(answer) << "answered inside the call";
        Step();
    }

    void TapOn(std::string_view name) { hands.Tap(Find(name).WorldRect().Centre()); }

    SocialLogin Answer() {
        EXPECT_TRUE(StepUntil([this] { return answer.has_value(); }));
        return answer.value_or(SocialLogin{.outcome = SocialLogin::Outcome::Failed, .error = "(no answer)"});
    }

    /// Whose token it is, if the back end would take it.
    static std::string HolderOf(SocialNetwork network, const SocialLogin& login) {
        // The check takes the network, the title and the present time besides the key, so a token
        // can be refused though its signature holds.
        const std::optional<SocialToken> token =
            SocialToken::Check(login.token, Settings::Current().socialSignInKey, network,
                               Settings::Current().backEndTitleId, DeviceClock::UtcNow());
        return token ? token->userId : "(refused)";
    }

    Owner owner;
    std::optional<LocalSocialSignIn> service;
    std::optional<SocialLogin> answer;
};

TEST_F(LocalSocialSignInTest, TheSheetSignsInWhoeverIsPickedOrNamedWithATokenThatHolds) {
    SignIn(Facebook);
    TapOn("SignInSheet/Card/List/Identity0");
    const SocialLogin picked = Answer();
    ASSERT_TRUE(picked.SignedIn());
    EXPECT_EQ(picked.userId, "100000000000101");
    EXPECT_EQ(HolderOf(Facebook, picked), picked.userId);
    // The same token, offered for the other network, does not pass.
    EXPECT_EQ(HolderOf(Apple, picked), "(refused)");
    EXPECT_FALSE(Scenes::Find("SignInSheet"));

    SignIn(Apple);
    TapOn("SignInSheet/Card/Name");
    // The spaces and capitals are deliberate: the user id must equal that of "casey quinn".
    hands.Type("  Casey Quinn ");
    TapOn("SignInSheet/Card/Continue");
    const SocialLogin named = Answer();
    ASSERT_TRUE(named.SignedIn());
    EXPECT_EQ(named.userId, SocialIdentity::Named(Apple, "casey quinn").userId);
    EXPECT_EQ(HolderOf(Apple, named), named.userId);
    // A token lets its holder in, so no line of the log may contain it.
    for (const std::string& line : log.Lines()) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr(named.token)));
    }

    // The device stays signed in, and the named identity is offered again.
    answer.reset();
    // No sheet is touched here: the answer has to come from what the device remembers.
    service->RestoreLogin(Apple, {&owner, [this](const SocialLogin& login) { answer = login; }});
    EXPECT_EQ(Answer().userId, named.userId);
    SignIn(Apple);
    // Rows count from 0, so this is a third one.
    EXPECT_TRUE(Scenes::Find("SignInSheet/Card/List/Identity2"));
    TapOn("SignInSheet/Card/Cancel");
    EXPECT_EQ(Answer().outcome, SocialLogin::Outcome::Cancelled);
    service->SignOut(Apple);
    answer.reset();
    service->RestoreLogin(Apple, {&owner, [this](const SocialLogin& login) { answer = login; }});
    // With nobody signed in, restoring counts as cancelled and not as failed.
    EXPECT_EQ(Answer().outcome, SocialLogin::Outcome::Cancelled);
}

TEST_F(LocalSocialSignInTest, EveryOtherWayOutOfTheSheetIsACancelledLogin) {
    for (const std::string way : {"back key", "backdrop", "empty name"}) {
        SignIn(Facebook);
        if (way == "back key") {
            hands.Strike(Key::Escape);
        } else if (way == "backdrop") {
            // A point near the corner of the screen, meant to miss the card.
            hands.Tap({5, 5});
        } else if (way == "empty name") {
            // Continue with no name leaves the sheet open and gives no answer, so the back key is
            // needed to end this turn.
            TapOn("SignInSheet/Card/Continue");
            Step(2);
            EXPECT_FALSE(answer) << way;
            hands.Strike(Key::Escape);
        }
        EXPECT_EQ(Answer().outcome, SocialLogin::Outcome::Cancelled) << way;
    }
}

TEST_F(LocalSocialSignInTest, AFaultOfTheLineFailsOrSilencesTheCall) {
    service->Line().Disturb("SignIn", {.httpStatus = 503});
    SignIn(Facebook);
    const SocialLogin failed = Answer();
    EXPECT_EQ(failed.outcome, SocialLogin::Outcome::Failed);
    EXPECT_THAT(failed.error, testing::HasSubstr("503"));
    // The refused call fails before a sheet is drawn, so there is nothing left to close.
    EXPECT_FALSE(Scenes::Find("SignInSheet"));

    service->Line().Disturb("FetchDeferredAppLink", {.silent = true});
    bool linked = false;
    service->FetchDeferredAppLink({&owner, [&linked] { linked = true; }});
    Wait(1);
    EXPECT_FALSE(linked);
    // The disturbance was spent on the call before, so this one answers. The flag turns true only
    // for an empty address, which means that no link was waiting.
    service->FetchDeferredAppLink({&owner, [&linked](const std::string& address) { linked = address.empty(); }});
    EXPECT_TRUE(StepUntil([&] { return linked; }));
}

TEST_F(LocalSocialSignInTest, ATakenBackCredentialHoldsAcrossRunsUntilTheIdentitySignsInAgain) {
    // Asks and waits in one step. The fallback value is reached only after the expectation above
    // it has failed.
    const auto credentialOf = [this](const std::string& userId) {
        std::optional<SocialCredentialState> state;
        service->GetCredentialState(
            Apple, userId, {&owner, [&state](SocialCredentialState answer, const std::string&) { state = answer; }});
        EXPECT_TRUE(StepUntil([&] { return state.has_value(); }));
        return state.value_or(SocialCredentialState::Authorized);
    };
    EXPECT_FALSE(service->Revoke(Apple)) << "nobody to revoke";
    SignIn(Apple);
    TapOn("SignInSheet/Card/List/Identity0");
    const std::string userId = Answer().userId;

    std::vector<std::string> heard;
    Owner other;
    // Three listeners tell the cases apart: the right network, another network, and the right
    // network with an owner who stops listening. Only the first may be heard, so the list must end
    // with exactly one entry.
    service->HearRevocations(Apple, {&owner, [&heard](const std::string& words) { heard.push_back(words); }});
    service->HearRevocations(Facebook, {&owner, [&heard](const std::string&) { heard.emplace_back("Facebook"); }});
    service->HearRevocations(Apple, {&other, [&heard](const std::string&) { heard.emplace_back("other"); }});
    service->StopHearingRevocations(other);
    ASSERT_TRUE(service->Revoke(Apple));
    EXPECT_THAT(heard, testing::IsEmpty()) << "heard inside the call";
    Step(2);
    EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("revoked")));

    // A new run finds the credential taken back and the device signed out.
    service.emplace(Folders::Data());
    EXPECT_EQ(credentialOf(userId), SocialCredentialState::Revoked);
    answer.reset();
    service->RestoreLogin(Apple, {&owner, [this](const SocialLogin& login) { answer = login; }});
    EXPECT_EQ(Answer().outcome, SocialLogin::Outcome::Cancelled);

    SignIn(Apple);
    TapOn("SignInSheet/Card/List/Identity0");
    // The same row gives the same user id, so the states before and after belong to one identity.
    ASSERT_EQ(Answer().userId, userId);
    EXPECT_EQ(credentialOf(userId), SocialCredentialState::Authorized);
    ASSERT_TRUE(service->Transfer(Apple));
    service.emplace(Folders::Data());
    EXPECT_EQ(credentialOf(userId), SocialCredentialState::Transferred);
    // An id that never signed in has a state of its own and is not taken for a revoked one.
    EXPECT_EQ(credentialOf("somebody-else"), SocialCredentialState::NotFound);
}

TEST_F(LocalSocialSignInTest, EachNetworkCountsTheActivationsOfTheAppOnThisDevice) {
    service->LogAppActivation(Facebook);
    service->LogAppActivation(Facebook);
    // Two activations come before the new run and one after it, so a total of 3 shows that the
    // count was kept.
    service.emplace(Folders::Data());
    service->LogAppActivation(Facebook);
    EXPECT_EQ(service->Activations(Facebook), 3);
    EXPECT_EQ(service->Activations(Apple), 0);
}

} // namespace
