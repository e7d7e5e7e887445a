/*
 * Boots the analytics system with three outputs and compares the lines that they write to their
 * own files. The fixture puts local services and template files in place first, and Start then
 * boots the plugins and throws away the lines of the start-up. TakeLines hands out just what was
 * added since its last call, so a check sees the effect of the reports sent before it. A recorder
 * plugin keeps in memory what the analytics system passes on, for the tests that look at the
 * start-up itself.
 */
#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/analytics/FirebaseAnalyticsPlugin.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/social/local/LocalSocialSignIn.h"

#include <gmock/gmock.h>

#include <fstream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands for the back end: a save for the player "AB12".
struct AnalyticsSave final : BasePlugin {
    // The save is filled before success is announced, so a plugin that waits for this one finds
    // the player already there.
    void Init() override {
        save.emplace("AB12");
        NotifyInitComplete(State::Success);
    }

    std::optional<PlayerData::Profile> save;
};

/// An output that writes down every event and user property that reaches it.
struct ReportRecorder final : AnalyticPlugin {
    void ReportEvent(const std::string& name, const AnalyticParameters&) override { reports.push_back(name); }
    // Properties are kept as "name=value" and events as the bare name, in one list, so a test can
    // also check the order in which the two kinds arrive.
    void ReportUserProperty(const AnalyticParameters& properties) override {
        for (const auto& [name, value] : properties.Entries()) {
            reports.push_back(name + "=" + value.ToText());
        }
    }
    void ReportIAP(const PurchaseEvent&, bool) override {}
    void ReportPurchase(const std::string&, const std::string&, int, int) override {}
    void OnInit() override { NotifyInitComplete(State::Success); }

    std::vector<std::string> reports;
};

REGISTER_COMPONENT(AnalyticsSave);
REGISTER_COMPONENT(ReportRecorder);

class AnalyticsOutputsTest : public FoundationTest {
protected:
    // The position here is the index into _linesRead and into the result of TakeLines, so the
    // expected lists in the tests must keep the order Facebook, Firebase, attribution.
    static constexpr std::array Outputs = {AnalyticsOutput::Facebook, AnalyticsOutput::Firebase,
                                           AnalyticsOutput::Attribution};

    void SetUp() override {
        FoundationTest::SetUp();
        AnalyticsService::Use(service);
        // The Facebook output is also the social login, which asks for the device's login as it starts.
        signIn.emplace(Folders::Data());
        SocialSignIn::Use(*signIn);
        AddFile("templates/AnalyticsSave.xml", R"(<Object name="Save"><AnalyticsSave pluginName="Save"/></Object>)");
        AddFile("templates/ReportRecorder.xml", R"(<Object name="Recorder">
            <ReportRecorder pluginName="Recorder" canReportEvents="true" canReportUserProperties="true"/></Object>)");
        // One flag is set and the other two are left out, so the start-up test can tell a fetched
        // true from a default false.
        AddFile("backend/predictions.json", R"({"likely_non_paying": true})");
    }

    // Takes the lines of the start-up at the end, so that the first TakeLines of a test begins
    // with the test's own reports.
    void Start() {
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem, AnalyticsSave, ReportRecorder, plugins/FacebookPlugin, "
             "plugins/FirebaseAnalyticsPlugin, plugins/AppsFlyerPlugin");
        ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));
        TakeLines();
    }

    static AnalyticSystem& Analytics() { return *PluginManager::GetPlugin<AnalyticSystem>(); }
    static std::vector<std::string>& Recorded() { return PluginManager::GetPlugin<ReportRecorder>()->reports; }

    /// The lines that each output has written since the last call, after the frames that write them: a record that
    /// waits behind an answer is written a frame later.
    std::array<std::vector<std::string>, Outputs.size()> TakeLines() {
        Step(2);
        std::array<std::vector<std::string>, Outputs.size()> taken;
        for (std::size_t index = 0; index < Outputs.size(); ++index) {
            // The file is read from its top on each call and the lines already handed out are
            // skipped: with 3 read before and 5 in the file, the fourth and fifth are taken and
            // the count becomes 5. A file that does not exist yet gives no lines and a count of 0.
            std::ifstream in(LocalAnalyticsService::FileOf(Outputs.at(index)));
            std::size_t number = 0;
            for (std::string line; std::getline(in, line); ++number) {
                if (number >= _linesRead.at(index)) {
                    taken.at(index).push_back(line);
                }
            }
            _linesRead.at(index) = number;
        }
        return taken;
    }

    LocalAnalyticsService service;
    std::optional<LocalSocialSignIn> signIn;

private:
    std::array<std::size_t, Outputs.size()> _linesRead{};
};

using Lines = std::vector<std::string>;

// An empty list means that the output must stay silent. Facebook gets the part after the last dot,
// Firebase gets underscores for dots, and attribution gets lower case with its values as text. In
// SHOP the sum is the 2.5 of the price, not the 1 of the count.
TEST_F(AnalyticsOutputsTest, EachOutputTakesTheEventsThatItAcceptsInItsOwnForm) {
    Start();
    struct Case {
        const char* name;
        AnalyticParameters parameters;
        Lines facebook;
        Lines firebase;
        Lines attribution;
    };
    const std::vector<Case> cases = {
        {"LEVEL.WON",
         {{"level", 12}},
         {R"({"kind":"event","name":"WON","valueToSum":12.0,"parameters":{"level":12}})"},
         {R"({"kind":"event","name":"LEVEL_WON","parameters":{"level":12}})"},
         {}},
        {"ADS.AD_VIEWED",
         {{"placement", "AdGift"}, {"reward", 2}, {"skipped", false}},
         {R"({"kind":"event","name":"AD_VIEWED","valueToSum":2.0,"parameters":{"placement":"AdGift","reward":2,"skipped":false}})"},
         {R"({"kind":"event","name":"ADS_AD_VIEWED","parameters":{"placement":"AdGift","reward":2,"skipped":"False"}})"},
         {R"({"kind":"event","name":"ads.ad_viewed","parameters":{"placement":"AdGift","reward":"2","skipped":"False"}})"}},
        {"SHOP",
         {{"count", 1}, {"price", 2.5}},
         {R"({"kind":"event","name":"SHOP","valueToSum":2.5,"parameters":{"count":1,"price":2.5}})"},
         {R"({"kind":"event","name":"SHOP","parameters":{"count":1,"price":2.5}})"},
         {}},
        {"RATING.PROMPT.YES",
         {{"placement", "EndOfContent"}},
         {},
         {R"({"kind":"event","name":"RATING_PROMPT_YES","parameters":{"placement":"EndOfContent"}})"},
         {}},
        {"TUTORIAL.BASICGAMEPLAY.STEP_01", {}, {R"({"kind":"event","name":"STEP_01"})"}, {}, {}},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        Analytics().ReportEvent(sent.name, sent.parameters);
        EXPECT_THAT(TakeLines(), ElementsAre(sent.facebook, sent.firebase, sent.attribution));
    }
}

TEST_F(AnalyticsOutputsTest, PurchasesWithRealMoneyReachFacebookAndAttributionOutsideTheSandbox) {
    Start();
    // The expected lines are compared whole, so they also prove that neither the transaction id
    // nor the receipt text leaves through an output.
    const PurchaseEvent purchase{.productId = "example.pawvale.premium1",
                                 .transactionId = "T1",
                                 .localizedPrice = 4.99,
                                 .currencyCode = "EUR",
                                 .purchaseData = "secret receipt"};
    Analytics().ReportIAP(purchase, true);
    EXPECT_THAT(TakeLines(), ElementsAre(IsEmpty(), IsEmpty(), IsEmpty())) << "from the sandbox";
    Analytics().ReportIAP(purchase, false);
    EXPECT_THAT(
        TakeLines(),
        ElementsAre(
            Lines{
                R"({"kind":"purchase","amount":4.99,"currency":"EUR","parameters":{"sku":"example.pawvale.premium1"}})"},
            IsEmpty(),
            Lines{
                R"({"kind":"event","name":"af_purchase","parameters":{"af_currency":"EUR","af_revenue":"4.99","af_quantity":"1","af_content_id":"example.pawvale.premium1"}})"}));

    // Both reports go out before one TakeLines. The single line expected for Firebase is the user
    // property, which shows that a purchase paid in game currency writes nothing to the three
    // files.
    Analytics().ReportPurchase("Extra Time", "PM", 9, 1);
    Analytics().ReportUserProperty("house", 2);
    EXPECT_THAT(TakeLines(),
                ElementsAre(IsEmpty(), Lines{R"({"kind":"userProperty","name":"house","value":"2"})"}, IsEmpty()));
}

TEST_F(AnalyticsOutputsTest, StartUpCollectsForThePlayerAndTellsThePredictionsOnceARun) {
    Start();
    // A prediction that is true brings an event right after its property; a false one brings the
    // property alone.
    EXPECT_THAT(Recorded(), ElementsAre("likely_to_churn=false", "likely_non_paying=true", "FBAI.LIKELY_NON_PAYING",
                                        "likely_to_spend=false"));
    EXPECT_THAT(log.Lines("Likely "), ElementsAre(testing::EndsWith("Likely non paying")));
    std::filesystem::path firebase = LocalAnalyticsService::FileOf(AnalyticsOutput::Firebase);
    // Start has already taken these lines through TakeLines, so the file is opened again and its
    // first three lines are read directly.
    std::ifstream in(firebase);
    Lines start;
    for (std::string line; std::getline(in, line) && start.size() < 3;) {
        start.push_back(line);
    }
    EXPECT_THAT(start, ElementsAre(R"({"kind":"collection","enabled":true})", R"({"kind":"userId","id":"AB12"})",
                                   R"({"kind":"crashUserId","id":"AB12"})"));
    // The attribution knows the player, and its file waits for the ads' events.
    EXPECT_EQ(service.AttributionUserId(), "AB12");
    EXPECT_FALSE(std::filesystem::exists(LocalAnalyticsService::FileOf(AnalyticsOutput::Attribution)));

    // Emptied so that whatever is recorded from here on could only come from the second start.
    Recorded().clear();
    States().ResetGame();
    ASSERT_TRUE(StepUntil([] { return PluginManager::Progress() == 1 && PluginManager::GetPlugin<ReportRecorder>(); }));
    EXPECT_THAT(Recorded(), IsEmpty()) << "the configuration is fetched once a run";
    EXPECT_THAT(log.Lines("FirebaseConfigs Start"), testing::SizeIs(2)) << "the routine and its start, once";
}

TEST_F(AnalyticsOutputsTest, AFailedFetchLeavesEveryPredictionFalse) {
    // The fault has to be in place before Start, because the flags are fetched while the plugins
    // start. The file still says true for likely_non_paying, yet the expected value is false and
    // its event is absent.
    service.Line().Disturb("FetchRemoteFlags", {.httpStatus = 503});
    Start();
    EXPECT_THAT(Recorded(), ElementsAre("likely_to_churn=false", "likely_non_paying=false", "likely_to_spend=false"));
}

TEST_F(AnalyticsOutputsTest, WithoutFirebasesDependenciesTheGameDoesNotStart) {
    service.Line().Disturb("CheckDependencies", {.httpStatus = 503});
    // Calls Boot directly, since Start insists on a progress of 1, which this start must not
    // reach.
    Boot("plugins/AnalyticSystem, AnalyticsSave, plugins/FirebaseAnalyticsPlugin, plugins/AppsFlyerPlugin");
    Wait(2);
    EXPECT_TRUE(log.TakeError("Could not resolve all Firebase dependencies: unavailable (HTTP status 503)"));
    EXPECT_LT(PluginManager::Progress(), 1);
    EXPECT_THAT(TakeLines().back(), IsEmpty()) << "the attribution output, next in line, never started";
}

} // namespace
