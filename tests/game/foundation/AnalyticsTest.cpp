/*
 * Tests how the analytic system passes reports on to its output plug-ins. Each output is a
 * template around the same recording component, and the flags in the template decide which kinds
 * of report reach it. A test boots the outputs it wants, reports through the system and compares
 * one shared list of notes, whose order also shows which output was reached first. Event listeners
 * and the event prefix are checked along the same path.
 */
#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Writes down every report it is sent, as "kind name".
struct NoteTaker final : AnalyticPlugin {
    static void Describe(Schema<NoteTaker>& schema) {
        schema.Inherit<AnalyticPlugin>();
        schema.Field("fails", &NoteTaker::fails);
    }

    // The outcome is told straight from OnInit, and the template's fails flag turns it into
    // Failed, so a test can boot an output that must then stay silent.
    void OnInit() override { NotifyInitComplete(fails ? State::Failed : State::Success); }
    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override {
        Note("event " + name + " " + parameters.ToJson());
    }
    void ReportUserProperty(const AnalyticParameters& properties) override { Note("property " + properties.ToJson()); }
    void ReportIAP(const PurchaseEvent& purchase, bool isSandbox) override {
        Note(fmt::format("iap {} {}", purchase.productId, isSandbox));
    }
    void ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) override {
        Note(fmt::format("purchase {} {} {} {}", itemId, currency, cost, quantity));
    }

    void Note(std::string report) { notes.push_back(Name() + ": " + std::move(report)); }

    bool fails = false;
    // Static, so that all outputs write into one list and their order can be compared. It outlives
    // a single test, which is why SetUp clears it.
    static inline std::vector<std::string> notes;
};

REGISTER_COMPONENT(NoteTaker);

class Analytics : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        NoteTaker::notes.clear();
        // The name becomes the file name, the object name and the plug-in name at once, so Find by
        // name and the prefix of each note agree.
        const auto output = [this](std::string_view name, std::string_view flags) {
            AddFile(fmt::format("templates/plugins/{}.xml", name),
                    fmt::format(R"(<Object name="{0}"><NoteTaker pluginName="{0}" {1}/></Object>)", name, flags));
        };
        AddFile("templates/plugins/Prefixed.xml",
                R"(<Object name="Analytics"><AnalyticSystem pluginName="Analytics" eventPrefix="PV_"/></Object>)");
        output("Firebase", R"(canReportEvents="true" canReportUserProperties="true")");
        output("Store", R"(canReportIAPs="true" canReportPurchases="true")");
        output("Broken", R"(canReportEvents="true" fails="true")");
    }

    static AnalyticSystem& System() { return *PluginManager::GetPlugin<AnalyticSystem>(); }
};

} // namespace

TEST_F(Analytics, EachOutputHearsItsKindsInOrderAndListenersHearEveryEvent) {
    // Broken is flagged for events, but its failed start keeps it out of the notes expected below.
    Boot("plugins/AnalyticSystem, plugins/Firebase, plugins/Store, plugins/Broken");
    std::vector<std::string> heard;
    System().OnEventTriggered.Subscribe(&States(), [&](const std::string& name, const AnalyticParameters& parameters) {
        heard.push_back(name + " " + parameters.ToJson());
    });

    System().ReportEvent("LEVEL.WON", {{"level", 3}, {"won", true}, {"ratio", 0.5}, {"house", "FirstHouse"}});
    System().ReportUserProperty("daysActive", 2);
    System().ReportPurchase("Boost_IceCream", "PM", 40, 1);
    EXPECT_THAT(NoteTaker::notes,
                ElementsAre(R"(Firebase: event LEVEL.WON {"level":3,"won":true,"ratio":0.5,"house":"FirstHouse"})",
                            R"(Firebase: property {"daysActive":2})", "Store: purchase Boost_IceCream PM 40 1"));
    EXPECT_THAT(heard, ElementsAre(R"(LEVEL.WON {"level":3,"won":true,"ratio":0.5,"house":"FirstHouse"})"));

    System().RegisterPlugin(Find<NoteTaker>("Firebase"));
    EXPECT_TRUE(log.TakeError("Firebase is already registered."));
}

TEST_F(Analytics, ABoughtProductOfTheCatalogueIsReportedCompleteWithThePrefix) {
    Boot("plugins/Prefixed, plugins/Firebase, plugins/Store");
    PlayerData::Profile profile("player");
    profile.SetLastLevelPlayed(7);
    StoreItem pack{.Id = "HatPack_5", .Prices = {{.Currency = "RM", .Price = 199}}};
    StoreItemRepo::Instance()->SetStoreItemsFromList({pack, {.Id = "Free"}});

    System().ReportIAP({.productId = "HatPack_5", .transactionId = "t1"}, true);
    System().ReportIAP({.productId = "Free", .transactionId = "t2"}, false);
    System().ReportEvent("LEVEL.WON");
    // For HatPack_5 the store output hears the purchase first, then an event goes out with the
    // catalogue price of 199 and the last level 7 from the profile. Free is listed without a price
    // and leaves only the plain purchase report. The prefix turns LEVEL.WON into PV_LEVEL.WON.
    EXPECT_THAT(NoteTaker::notes,
                ElementsAre("Store: iap HatPack_5 true",
                            R"(Firebase: event PV_IAP.COMPLETE {"item":"HatPack_5","priceInCents":199,)"
                            R"("lastLevelPlayed":7,"maxLevelBeat":-1,"daysActive":0})",
                            "Store: iap Free false", "Firebase: event PV_LEVEL.WON {}"));
}
