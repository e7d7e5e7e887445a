/*
 * Builds the small game that the foundation tests run in. SetUp writes the scenes and states as
 * files, Boot adds the plug-in list and loads the init scene, and the bare title screen then
 * creates the plug-ins. Files must be added before the load that reads them, so a test adds its
 * own between SetUp and Boot, or before it loads them itself.
 */
#include "game/foundation/FoundationTest.h"

#include "drive/Sight.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/plugins/PluginManager.h"

namespace {

struct BareState final : GameState::AbstractGameState {};

struct BareTitle final : Component {
    void OnStart() override { PluginManager::CreatePlugins(); }
};

REGISTER_DATA_ASSET(BareState);
REGISTER_COMPONENT(BareTitle);

} // namespace

void FoundationTest::SetUp() {
    EngineTest::SetUp();
    AddFile("scenes/MainMenu.xml", R"(<Scene><Object name="BareTitle"><BareTitle/></Object></Scene>)");
    for (const char* scene : {"Garden", "GardenHud", "Kitchen"}) {
        AddFile(fmt::format("scenes/{}.xml", scene), "<Scene/>");
    }
    AddFile("assets/Garden.xml", R"(<BareState mainScene="Garden" uiScenes="GardenHud"/>)");
    AddFile("assets/Kitchen.xml", R"(<BareState mainScene="Kitchen"/>)");
    // No scene file named Lost is added here, so this state stands for one whose scene has to come
    // from a bundle.
    AddFile("assets/Lost.xml", R"(<BareState mainScene="Lost" isInAssetBundle="true" assetBundleName="lost"/>)");
}

void FoundationTest::Boot(std::string_view plugins) {
    // The names go into the Android list only; the IPhone list stays empty.
    AddFile("templates/init/PluginManager.xml", fmt::format(R"(
        <Object name="PluginManager">
          <PluginManager><platforms><List platform="IPhone"/><List platform="Android" plugins="{}"/></platforms></PluginManager>
        </Object>)",
                                                            plugins));
    Scenes::LoadNow("__INIT__");
    AwaitTitle();
}

void FoundationTest::BootWithConfiguration() {
    Boot("plugins/ConfigPlugin");
    ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
}

void FoundationTest::AwaitTitle() {
    // The title can exist while the splash is still up, so both are checked. A failed assertion
    // leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(StepUntil([] { return Scenes::Find("BareTitle") && !Scenes::Find("Splash"); }));
    Step(2);
}

void FoundationTest::Tap(std::string_view name) {
    const Sight::Reach reach = Sight::FindReach(name);
    ASSERT_TRUE(reach.point) << reach.obstacle;
    hands.Tap(*reach.point);
}

Ref<GameState::AbstractGameState> FoundationTest::State(std::string_view name) {
    return DataAsset::Load<GameState::AbstractGameState>(name);
}

std::vector<std::string> FoundationTest::LoadedScenes() {
    std::vector<std::string> names;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        names.push_back(scene->Name());
    }
    return names;
}
