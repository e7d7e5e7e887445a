/*
 * Exercises logins, links, rewards and deletion on the local back end through its single entry
 * point, Handle, with requests and answers as JSON text. A successful login stores its session
 * ticket in the fixture, and later calls are sent with that ticket, so the order of logins decides
 * which player is acting. The accounts live in a temporary folder, which lets a test reopen the
 * server and see what was kept.
 */
#include "engine/platform/TemporaryFolder.h"
#include "providers/backend/local/LocalServer.h"

#include <gmock/gmock.h>

namespace {

using enum SocialNetwork;

// The server is told that each call happens at this moment, so whether a token has expired depends
// on its own date alone.
const DateTime Start(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc);
constexpr const char* Key = "the-shared-key";
constexpr const char* Title = "LOCAL";
constexpr const char* Seeded = "5EED0000ROBIN001";

// The defaults give a token that holds: signed with the server's key, meant for its title and good
// for another 60 seconds. The refusal cases override them.
std::string Token(SocialNetwork network, std::string userId, DateTime expires = Start.AddSeconds(60),
                  std::string key = Key, std::string audience = Title) {
    return SocialToken{std::string(EnumName(network)), std::move(userId), "Someone", std::move(audience), expires}.Sign(
        key);
}

// The tests count on these values: 340 hats plus a reward of 25 make the 365 checked later.
TitleContent Content() {
    return {.seededAccounts = {{.id = Seeded,
                                .chefHats = 340,
                                .lives = 3,
                                .socialLogins = {{"Facebook", "fb-robin"}, {"Apple", "apple-robin"}},
                                .data = {{"maxLevelBeat", "14"}, {"maxHouseUnlocked", "2"}}}}};
}

/// A back end that holds a seeded account, reached as a device, a Facebook or an Apple identity.
class LocalServerLinkingTest : public testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open() {
        // The old server goes first because the new database is built before emplace would destroy
        // it, and two would then have the same folder open. The ticket is left as it was.
        server.reset();
        server.emplace(std::make_unique<AccountDatabase>(folder.Path()), Content(), Key, Title);
    }

    // Before the first login the ticket is empty.
    BackEndAnswer Send(std::string name, std::string body) {
        return server->Handle({std::move(name), std::move(body), ticket, Title}, Start);
    }

    /// The error's name, or "" when the call was carried out.
    template <class Request>
    std::string Refusal(std::string name, const Request& request) {
        const BackEndAnswer answer = Send(std::move(name), Json::ToText(request));
        return answer.error ? answer.error->name : "";
    }

    template <class Result = NoFields, class Request>
    Result Call(std::string name, const Request& request) {
        const BackEndAnswer answer = Send(std::move(name), Json::ToText(request));
        // The message is only built when the expectation fails, which is just when there is an
        // error to read. The caller then gets a default Result, so the test can run on without
        // touching a missing body.
        EXPECT_FALSE(answer.error) << answer.error->ToString();
        return answer.error ? Result() : Json::Parse<Result>(answer.body).value_or(Result());
    }

    template <class Result, class Parameter>
    Result Script(const std::string& script, const Parameter& parameter) {
        // The JSON is nested: the parameter travels as text inside the script request, and the
        // script's own result comes back as text inside the call's result, to be parsed a second
        // time.
        const std::string text =
            Call<CloudScriptResult>("ExecuteCloudScript", CloudScriptRequest{script, {Json::ToText(parameter)}})
                .FunctionResult.text;
        return Json::Parse<Result>(text).value_or(Result());
    }

    /// Answers the player, or "" when refused.
    std::string LogInAs(const std::string& call, LoginRequest request) {
        const BackEndAnswer answer = Send(call, Json::ToText(request));
        // A refused login leaves the earlier ticket in place, so later calls still act as the
        // previous player.
        if (answer.error) {
            return "";
        }
        const LoginResult login = *Json::Parse<LoginResult>(answer.body);
        ticket = login.SessionTicket;
        return login.PlayFabId;
    }

    // Devices create an account by default and social logins do not. Passing false asks whether
    // the device is still known, without making a new account when it is not.
    std::string LogInWithDevice(const std::string& device, bool create = true) {
        return LogInAs("LoginWithCustomID", {.CustomId = device, .CreateAccount = create});
    }
    std::string LogInWithFacebook(const std::string& userId, bool create = false) {
        return LogInAs("LoginWithFacebook", {.AccessToken = Token(Facebook, userId), .CreateAccount = create});
    }
    std::string LogInWithApple(const std::string& userId, bool create = false) {
        return LogInAs("LoginWithApple", {.IdentityToken = Token(Apple, userId), .CreateAccount = create});
    }

    TemporaryFolder folder;
    std::optional<LocalServer> server;
    std::string ticket;
};

TEST_F(LocalServerLinkingTest, ASocialLoginHoldsOnlyWithAFreshTokenThatTheKeySignedForThisGame) {
    const std::string robin = Token(Facebook, "fb-robin");
    const std::string sam = Token(Facebook, "fb-sam");
    // Robin's claims under the signature of Sam's token.
    const std::string spliced = robin.substr(0, robin.find('.')) + sam.substr(sam.find('.'));
    struct Case {
        std::string what;
        std::string call;
        LoginRequest request;
        std::string refusal;
    };
    // The expired token ends exactly at the time of the call, so the moment of expiry already
    // counts as too late. The unlinked one is a good token that no account claims, hence a
    // different refusal from that for a bad token.
    for (const auto& [what, call, request, refusal] : std::vector<Case>{
             {"good", "LoginWithFacebook", {.AccessToken = robin}, ""},
             {"other key",
              "LoginWithFacebook",
              {.AccessToken = Token(Facebook, "fb-robin", Start, "guess")},
              "InvalidFacebookToken"},
             {"other player's signature", "LoginWithFacebook", {.AccessToken = spliced}, "InvalidFacebookToken"},
             {"expired",
              "LoginWithFacebook",
              {.AccessToken = Token(Facebook, "fb-robin", Start)},
              "InvalidFacebookToken"},
             {"other game",
              "LoginWithFacebook",
              {.AccessToken = Token(Facebook, "fb-robin", Start.AddSeconds(60), Key, "OTHER")},
              "InvalidFacebookToken"},
             {"other network",
              "LoginWithFacebook",
              {.AccessToken = Token(Apple, "apple-robin")},
              "InvalidFacebookToken"},
             {"not a token", "LoginWithApple", {.IdentityToken = "nonsense"}, "InvalidIdentityProviderId"},
             {"unlinked", "LoginWithApple", {.IdentityToken = Token(Apple, "apple-nobody")}, "AccountNotFound"},
         }) {
        // Sent directly instead of through LogInAs, which would reduce the error to an empty
        // string.
        const BackEndAnswer answer = Send(call, Json::ToText(request));
        EXPECT_EQ(answer.error ? answer.error->name : "", refusal) << what;
        // A request carries one of the two tokens, depending on the network.
        const std::string token = request.AccessToken.value_or(request.IdentityToken.value_or(""));
        if (answer.error) {
            EXPECT_THAT(answer.error->Report(), testing::Not(testing::HasSubstr(token))) << what;
        }
    }
    EXPECT_EQ(LogInWithFacebook("fb-robin"), Seeded);
    EXPECT_EQ(LogInWithApple("apple-robin"), Seeded);
    EXPECT_EQ(LogInWithApple("apple-nobody"), "");
}

TEST_F(LocalServerLinkingTest, LinksMoveALoginOnlyWhenForcedAndTheLookUpFollows) {
    const std::string mine = LogInWithDevice("device-1");
    const auto link = [](const std::string& userId, bool force) {
        return LinkFacebookAccountRequest{Token(Facebook, userId), force};
    };
    // The seeded account holds both of Robin's logins, so neither link goes through unforced. The
    // two networks name the same refusal differently.
    EXPECT_EQ(Refusal("LinkFacebookAccount", link("fb-robin", false)), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(Refusal("LinkApple", LinkAppleRequest{Token(Apple, "apple-robin"), false}),
              "LinkedIdentifierAlreadyClaimed");
    EXPECT_EQ(Refusal("LinkFacebookAccount", link("fb-robin", true)), "");
    // Nobody holds fb-sam; what stands in the way is fb-robin, which this account has just taken
    // over.
    EXPECT_EQ(Refusal("LinkFacebookAccount", link("fb-sam", false)), "AccountAlreadyLinked");

    // An unknown id is left out of the answer: two are asked for and one comes back.
    const FacebookIdsResult found =
        Call<FacebookIdsResult>("GetPlayFabIDsFromFacebookIDs", FacebookIdsRequest{{"fb-nobody", "fb-robin"}});
    ASSERT_TRUE(found.Data);
    ASSERT_EQ(found.Data->size(), 1U);
    EXPECT_EQ(found.Data->front().PlayFabId, mine);
    EXPECT_EQ(LogInWithFacebook("fb-robin"), mine);
    // The seeded account keeps its other login.
    EXPECT_EQ(LogInWithApple("apple-robin"), Seeded);

    // The Apple login above made the seeded account the caller, so device-1 now belongs to
    // somebody else and has to be forced over.
    EXPECT_EQ(Refusal("LinkCustomID", LinkCustomIdRequest{"device-1", false}), "LinkedIdentifierAlreadyClaimed");
    EXPECT_EQ(Refusal("LinkCustomID", LinkCustomIdRequest{"device-1", true}), "");
    EXPECT_EQ(LogInWithDevice("device-1", false), Seeded);
    // The seeded account lost its Facebook login to the forced link, so it has none left to
    // unlink.
    EXPECT_EQ(Refusal("UnlinkFacebookAccount", NoFields()), "AccountNotLinked");
}

TEST_F(LocalServerLinkingTest, TheFacebookRewardIsPaidOncePerAccountWhateverItIsSaidToLeaveBehind) {
    LogInWithDevice("device-1");
    using Reward = AwardFacebookLoginRewardResult;
    EXPECT_FALSE(Script<Reward>("AwardFacebookLoginReward", AwardFacebookLoginRewardRequest{Seeded}).Success)
        << "paid an account without a Facebook login";
    Call("LinkFacebookAccount", LinkFacebookAccountRequest{Token(Facebook, "fb-new"), true});
    const Reward first = Script<Reward>("AwardFacebookLoginReward", AwardFacebookLoginRewardRequest{""});
    EXPECT_TRUE(first.Success);
    EXPECT_EQ(first.HatsRewarded, 25);
    // A new account starts with 100 hats, and the reward adds 25.
    EXPECT_EQ(first.HatBalance, 125);
    // Whichever account the request names as left behind, a second reward is refused and the
    // balance stays at 125.
    for (const std::string orphaned : {"", Seeded, "ANYBODY"}) {
        const Reward again = Script<Reward>("AwardFacebookLoginReward", AwardFacebookLoginRewardRequest{orphaned});
        EXPECT_FALSE(again.Success) << orphaned;
        EXPECT_EQ(again.HatBalance, 125);
    }
    // The seeded account has had a Facebook login from the start and has not been paid for it, so
    // its reward is still due.
    LogInWithFacebook("fb-robin");
    const Reward seeded = Script<Reward>("AwardFacebookLoginReward", AwardFacebookLoginRewardRequest{""});
    EXPECT_TRUE(seeded.Success);
    EXPECT_EQ(seeded.HatBalance, 365);
}

TEST_F(LocalServerLinkingTest, DeletingAPlayerTakesItsDevicesAndLoginsAndNothingOfAnyoneElse) {
    const std::string doomed = LogInWithDevice("device-1");
    Call("LinkApple", LinkAppleRequest{Token(Apple, "apple-doomed"), true});
    Call("LinkFacebookAccount", LinkFacebookAccountRequest{Token(Facebook, "fb-doomed"), true});
    const std::string other = LogInWithDevice("device-2");
    Call("UpdateUserData", UpdateUserDataRequest{{{"levelIndex", "7"}}});

    // The ticket belongs to device-2 by now. The script is given no id and deletes its caller, so
    // the doomed player has to log in again first.
    LogInWithDevice("device-1");
    Call("ExecuteCloudScript", CloudScriptRequest{"DeletePlayer", {"{}"}});
    // Reopening shows that the deletion reached the folder and not just the running server.
    Open();
    EXPECT_EQ(LogInWithDevice("device-1", false), "");
    EXPECT_EQ(LogInWithApple("apple-doomed"), "");
    EXPECT_EQ(LogInWithFacebook("fb-doomed"), "");
    EXPECT_EQ(LogInWithFacebook("fb-robin"), Seeded);
    EXPECT_EQ(LogInWithApple("apple-robin"), Seeded);
    // This login also makes device-2's player the caller, whose data is read next.
    EXPECT_EQ(LogInWithDevice("device-2", false), other);
    const auto data = Call<CombinedInfoResult>("GetPlayerCombinedInfo", CombinedInfoRequest{{.GetUserData = true}})
                          .InfoResultPayload.UserData;
    EXPECT_EQ(data.at("levelIndex").Value, "7");
    // Had both devices shared an account, the checks above would say nothing about sparing others.
    EXPECT_NE(doomed, other);
}

TEST_F(LocalServerLinkingTest, OnlyOneOfTheTwoPlayersMayCompareTheirAccounts) {
    const std::string mine = LogInWithDevice("device-1");
    // The caller is the first of the two players named, which is enough to be allowed the
    // comparison.
    const GetProfileConflictInfoResult info =
        Script<GetProfileConflictInfoResult>("GetProfileConflictInfo", GetProfileConflictInfoRequest{mine, Seeded});
    EXPECT_EQ(info.CurrentProfileInfo.NumChefHats, 100);
    EXPECT_EQ(info.FacebookProfileInfo.NumChefHats, 340);
    EXPECT_EQ(info.FacebookProfileInfo.MaxLevelBeat, "14");
    EXPECT_EQ(info.FacebookProfileInfo.MaxHouseUnlocked, "2");

    // From here the caller is neither of the two players in the first request.
    const std::string stranger = LogInWithDevice("device-2");
    const CloudScriptRequest peek{"GetProfileConflictInfo",
                                  {Json::ToText(GetProfileConflictInfoRequest{mine, Seeded})}};
    EXPECT_EQ(Refusal("ExecuteCloudScript", peek), "NotAuthorized");
    // The stranger names itself here and so may ask; the refusal is now about the other account,
    // which does not exist.
    const CloudScriptRequest nobody{"GetProfileConflictInfo",
                                    {Json::ToText(GetProfileConflictInfoRequest{stranger, "NOBODY"})}};
    EXPECT_EQ(Refusal("ExecuteCloudScript", nobody), "AccountNotFound");
}

} // namespace
