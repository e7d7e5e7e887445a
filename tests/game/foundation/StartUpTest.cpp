/*
 * Drives the game from launch through plugin start, consent and state switches to a reset after a
 * failed bundle load. Boot takes the list of plugin templates to start; the tests then step frames
 * and read the result from the plugin manager, the log and the list of loaded scenes. A plugin
 * that reports on command lets a test hold the start at a chosen point.
 */
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/bundles/AssetBundleManager.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/plugins/PluginManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Reports when the test says so.
struct ManualPlugin final : BasePlugin {
    using BasePlugin::NotifyInitComplete;

    // Starting does nothing, so the queue stands at this plugin until a test calls
    // NotifyInitComplete.
    void Init() override {}
};

REGISTER_COMPONENT(ManualPlugin);

class StartUp : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        AddFile("templates/Manual.xml", R"(<Object name="Manual"><ManualPlugin pluginName="Manual"/></Object>)");
    }

    void SwitchAndWait(std::string_view state, LoadingModeType mode) {
        States().SwitchStateTo(State(state), mode);
        Step();
        // A fatal assertion here ends this helper but not the calling test, which goes on to its
        // own checks.
        ASSERT_TRUE(
            StepUntil([&] { return State(state)->Initialized() && !LoadingScreen::Instance()->IsDisplayed(); }));
    }
};

} // namespace

TEST_F(StartUp, PluginsStartOneAtATimeAndTheFirstResultCounts) {
    Boot("plugins/TweeningPlugin, Manual, plugins/AnalyticSystem");
    int finished = 0;
    PluginManager::Instance()->AllPluginsInittedEvent.Subscribe(&States(), [&] { ++finished; });
    Wait(1);
    EXPECT_THAT(log.Lines("PLUGIN"),
                ElementsAre("INIT PLUGIN: Tweening", "INITTED PLUGIN: Tweening", "INIT PLUGIN: Manual"));
    // A lookup by the base type finds nothing, even though plugins derived from it are present.
    EXPECT_FALSE(PluginManager::GetPlugin<BasePlugin>());

    PluginManager::GetPlugin<ManualPlugin>()->NotifyInitComplete(BasePlugin::State::Success);
    // Success has already been reported, so this failure must neither undo the progress nor fire
    // the event again.
    PluginManager::GetPlugin<ManualPlugin>()->NotifyInitComplete(BasePlugin::State::Failed);
    Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(PluginManager::Progress(), 1);
}

TEST_F(StartUp, AFailingPluginStopsTheStartForGood) {
    Boot("plugins/TweeningPlugin, Manual, plugins/AnalyticSystem");
    PluginManager::Instance()->AllPluginsInittedEvent.Subscribe(&States(), [] { ADD_FAILURE(); });
    PluginManager::GetPlugin<ManualPlugin>()->NotifyInitComplete(BasePlugin::State::Failed);
    Wait(1);
    EXPECT_EQ(log.Lines("PLUGIN").back(), "INIT PLUGIN: Manual");
    // One of three plugins is done: the failed one adds nothing, and the third is not begun.
    EXPECT_FLOAT_EQ(PluginManager::Progress(), 1.0f / 3);
}

TEST_F(StartUp, ConsentIsAskedForUntilItIsGivenAndThenNeverAgain) {
    Boot("plugins/GDPRPlugin");
    std::string opened;
    UrlOpener::Replace({&States(), [&](const std::string& url) { opened = url; }});
    LocalizationManager::Instance()->SetLanguage("German");
    EXPECT_EQ(PluginManager::Status(), LocalizationManager::Instance()->GetLocalization("Status_GDPR"));
    Wait(1);
    Tap("Policy");
    // Escape must not pass for consent, so progress is still 0 below.
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_TRUE(opened.ends_with("/privacy-policy-german"));
    EXPECT_EQ(PluginManager::Progress(), 0);

    Tap("Accept");
    EXPECT_TRUE(StepUntil([] { return PluginManager::Progress() == 1; }));

    Launch();
    // No tap follows this second start, so progress can reach 1 only through the consent kept from
    // the first run.
    Boot("plugins/GDPRPlugin");
    EXPECT_EQ(PluginManager::Progress(), 1);
    EXPECT_EQ(LocalizationManager::Instance()->Language(), "German");
}

TEST_F(StartUp, StatesSwitchBehindEveryLook) {
    Boot();
    using enum LoadingModeType;
    for (const LoadingModeType mode : {None, Normal, Mansion, UseRestaurantRoundInfo, Helicopter, FoodTruck}) {
        SCOPED_TRACE(EnumName(mode));
        SwitchAndWait("Garden", mode);
        EXPECT_THAT(LoadedScenes(), ElementsAre("__INIT__", "Garden", "GardenHud"));
        EXPECT_EQ(Scenes::Active()->Name(), "Garden");
        SwitchAndWait("Kitchen", mode);
        EXPECT_THAT(LoadedScenes(), ElementsAre("__INIT__", "Kitchen"));
        EXPECT_TRUE(State("Garden")->WasLastActiveState() && !State("Garden")->Initialized());
    }
}

TEST_F(StartUp, ASecondSwitchAtAnyMomentOfLoadingLeavesNothingOfTheFirst) {
    Boot();
    const auto garden = State("Garden");
    garden->AllScenesLoadedEvent.Subscribe(&States(), [&] { EXPECT_TRUE(garden->IsActiveState()); });
    // Interrupts the first switch after 0 to 9 frames; with 0 the second request comes in the same
    // frame. The second of waiting afterwards gives late garden scenes time to show up.
    for (int frames = 0; frames < 10; ++frames) {
        SCOPED_TRACE(frames);
        States().SwitchStateTo(garden, LoadingModeType::None);
        Step(frames);
        SwitchAndWait("Kitchen", LoadingModeType::None);
        Wait(1);
        EXPECT_THAT(LoadedScenes(), ElementsAre("__INIT__", "Kitchen"));
        EXPECT_FALSE(garden->Initialized());
    }
}

TEST_F(StartUp, ABundleThatCannotBeLoadedEndsInAnAlertAndAResetThatKeepsNothing) {
    Boot("Manual");
    AssetBundles::AssetBundleManager::Initialize([](const std::string&) { return true; });
    Step(5);
    const Ref<Object> stowaway = Scenes::CreateObject("Stowaway");
    // A persistent object outlives ordinary scene changes, so it shows whether the reset destroys
    // even those. This reference and the one to the plugin turn false once their objects are gone.
    Scenes::MakePersistent(*stowaway);
    const Ref<ManualPlugin> plugin = PluginManager::GetPlugin<ManualPlugin>();

    States().SwitchStateTo(State("Lost"), LoadingModeType::Normal);
    ASSERT_TRUE(StepUntil(AlertPop::IsShowing));
    EXPECT_TRUE(log.TakeError("Failed downloading bundle lost from AssetBundles/Android/lost"));
    Wait(1);
    Tap("Buttons/First");
    AwaitTitle();

    EXPECT_EQ(log.Lines("GAME RESET").size(), 1u);
    // Once for the first start and once for the one after the reset.
    EXPECT_EQ(log.Lines("INIT PLUGIN: Manual").size(), 2u);
    EXPECT_FALSE(stowaway || plugin || AlertPop::IsShowing());
    EXPECT_THAT(LoadedScenes(), ElementsAre("__INIT__", "MainMenu"));
}
