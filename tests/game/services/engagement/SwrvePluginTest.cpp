#include "game/services/engagement/SwrvePlugin.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/plugins/PluginManager.h"
#include "providers/engagement/local/LocalEngagementService.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Stands for the back end: makes a save when the test says so.
struct SaveMaker final : BasePlugin {
    void Init() override {}
    void Finish() {
        save.emplace("AB12");
        NotifyInitComplete(State::Success);
    }

    std::optional<PlayerData::Profile> save;
};

REGISTER_COMPONENT(SaveMaker);

class SwrvePluginTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        EngagementService::Use(service);
        AddFile("templates/SaveMaker.xml", R"(<Object name="SaveMaker"><SaveMaker pluginName="Save"/></Object>)");
    }

    void BootToSave() {
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem, SaveMaker, plugins/SwrvePlugin");
        ASSERT_TRUE(StepUntil([] { return PluginManager::GetPlugin<SaveMaker>() && ConfigPlugin::Current(); }));
        Wait(1);
    }

    static void LogIn() { PluginManager::GetPlugin<SaveMaker>()->Finish(); }
    static bool Started() { return PluginManager::Progress() == 1; }

    LocalEngagementService service;
};

TEST_F(SwrvePluginTest, ResourcesTuneTheConfigurationAndCompleteTheStart) {
    BootToSave();
    EXPECT_FALSE(*GameConfig::Config::BoostTimeFreezeEnabled);
    LogIn();
    ASSERT_TRUE(StepUntil(Started, 1));
    EXPECT_TRUE(*SwrveBridge::HaveResourcesBeenReceived);
    EXPECT_THAT(log.Lines("SwrvePlugin:"), ElementsAre(testing::EndsWith("SwrvePlugin: Resources received!")));
    // As shipped: no world map, and the time-freeze boost on.
    EXPECT_FALSE(GameConfig::Config::UseWorldMap());
    EXPECT_TRUE(*GameConfig::Config::BoostTimeFreezeEnabled);
}

TEST_F(SwrvePluginTest, AnUnreachableServiceDelaysTheStartByTenSecondsAtMost) {
    service.Line().Disturb("FetchResources", {.silent = true});
    BootToSave();
    LogIn();
    ASSERT_TRUE(StepUntil([] { return bool(Scenes::FindComponent<SwrveClient>()); }));
    // The wait began in the frame that made the client. Exactly ten seconds on, it still waits.
    Step(static_cast<int>(SwrvePlugin::ResourcesTimeoutSeconds) * 60);
    EXPECT_THAT(log.Lines("SwrvePlugin:"), testing::IsEmpty());
    Step();
    EXPECT_THAT(log.Lines("SwrvePlugin:"), ElementsAre(testing::EndsWith("SwrvePlugin: Resources timed out...")));
    ASSERT_TRUE(StepUntil(Started, 0.1f));
    EXPECT_FALSE(*SwrveBridge::HaveResourcesBeenReceived);
}

TEST_F(SwrvePluginTest, UserPropertiesWaitForTheClientAndEventsDoNot) {
    BootToSave();
    SwrvePlugin& plugin = *PluginManager::GetPlugin<SwrvePlugin>();
    plugin.ReportEvent("LEVEL.WON", {{"level", 3}});
    plugin.ReportUserProperty({{"house", 1}, {"payer", false}});
    plugin.ReportUserProperty({{"house", 2}});
    LogIn();
    ASSERT_TRUE(StepUntil(Started, 1));
    plugin.ReportEvent("LEVEL.WON", {{"level", 4}, {"name", "Farm"}});
    EXPECT_THAT(log.Lines("Engagement: "),
                ElementsAre(testing::EndsWith(R"(UserUpdate "" house=2 payer=False)"),
                            testing::EndsWith(R"(NamedEvent "LEVEL.WON" level=4 name=Farm)")));
}

TEST(SwrveBridgeTest, ReadersLeaveAValueAloneForTheSentinelAndForWhatIsNotThere) {
    const EngagementResource resource{{{"minus", "-1"},
                                       {"zero", "0"},
                                       {"word", "many"},
                                       {"empty", ""},
                                       {"null", "null"},
                                       {"table", R"({"PM":2.5})"}}};
    for (const auto& [key, expected] : {std::pair{"minus", 7}, {"zero", 0}, {"word", 7}, {"absent", 7}}) {
        int value = 7;
        SwrveBridge::FetchValue(resource, key, -1, value);
        EXPECT_EQ(value, expected) << key;
    }
    using Table = std::map<std::string, float>;
    for (const char* key : {"absent", "empty", "null", "word"}) {
        EXPECT_FALSE(SwrveBridge::DeserializeObject<Table>(resource, key)) << key;
    }
    EXPECT_EQ(SwrveBridge::DeserializeObject<Table>(resource, "table"), (Table{{"PM", 2.5f}}));
    EXPECT_EQ(SwrveBridge::CampaignResources(resource).sessionFrequency, -1);
}

} // namespace
