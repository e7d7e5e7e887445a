/*
 * Boots the configuration plug-in against the built files or a loopback server, and checks which
 * version folder it takes, when it refuses to start and which alert the player then sees. A test
 * first arranges the endpoint and the game's own files, then calls `Start`, and last looks at the
 * alerts, the log or the current configuration. A test that starts more than once calls `Launch`
 * in between and names the server again, because the set-up has to be in place before the plug-in
 * boots.
 */
#include "game/data/config/ConfigPlugin.h"

#include "content/builder/Disk.h"
#include "engine/platform/Folders.h"
#include "engine/platform/UrlOpener.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/plugins/PluginManager.h"
#include "providers/settings/Settings.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

const std::string Live = "/pawvale/googleplay/live/";
const std::string AllowList = "/pawvale/_onlineConfigs/allowedFBLogins.csv";

class ConfigPluginTest : public FoundationTest, public Owner {
protected:
    ConfigPluginTest() {
        // The fixture is itself the `Owner` of this subscription. The list gathers alerts over the
        // whole test, so a test with several starts clears it before it compares.
        AlertPop::OnAlertShowing.Subscribe(this, [this](std::string id) { alerts.push_back(std::move(id)); });
    }

    void UseServer() {
        Settings settings = Settings::Current();
        settings.contentEndpoint = server.Url("/");
        Settings::Use(settings);
    }

    /// An endpoint whose current version is 1.4.0, with folders for the fallback 1.3.0 and for 1.5.0.
    void ServeVersions() {
        UseServer();
        // The first version counts as the current one and the second as the fallback. The line
        // without a tab is there to be skipped, and the carriage return must not become part of a
        // version.
        server.Serve(Live + "versionInfo.txt", "current\t1.4.0\r\nno tab\nfallback\t1.3.0\n");
        server.Serve(Live + "1.3.0/dummy.txt", "");
        server.Serve(Live + "1.5.0/dummy.txt", "");
        server.Serve(AllowList, "");
    }

    /// Whether the plug-in started.
    bool Start() {
        Boot("plugins/ConfigPlugin");
        Wait(1);
        return PluginManager::Progress() == 1;
    }

    LoopbackServer server;
    std::vector<std::string> alerts;
};

// No server and no settings here: the plug-in must find all it needs in what the build made.
TEST_F(ConfigPluginTest, StartsFromTheBuiltFilesWithNoSetUp) {
    ASSERT_TRUE(Start());
    const GameConfig::Config& config = *ConfigPlugin::Current();
    EXPECT_EQ(config.GetHouse(0)->Name, "FirstHouse");
    EXPECT_EQ(config.GetLevel(0), "0.0.0.0");
    EXPECT_GT(config.VersionBundle(), 0);
    EXPECT_FALSE(ConfigPlugin::Instance()->GetAdNetworks().empty());
    EXPECT_TRUE(ConfigPlugin::Instance()->FBLoginAllower().IsFacebookLoginEnabled("anyone"));
}

TEST_F(ConfigPluginTest, TheBuiltEndpointWorksUnchangedOverHttp) {
    const std::filesystem::path endpoint = Folders::Program() / "../endpoint";
    for (const std::string& file : Disk::List(endpoint)) {
        server.Serve("/" + file, Disk::Read(endpoint / file));
    }
    UseServer();
    EXPECT_TRUE(Start());
    // Fetched once for the whole start.
    EXPECT_EQ(server.RequestCount(AllowList), 1);
}

TEST_F(ConfigPluginTest, TakesTheFolderOfANewerVersionOnlyWhenItExists) {
    // 1.4.0 is the current version, not a newer one, so it takes the fallback folder. 1.5.0 is
    // newer and its folder is served; the line break after it must not matter. 1.10.0 is newer
    // too, but has no folder and falls back.
    for (const auto& [game, folder] : {std::pair{"1.4.0", "1.3.0/"}, {"1.5.0\n", "1.5.0/"}, {"1.10.0", "1.3.0/"}}) {
        Launch();
        ServeVersions();
        AddFile("version.txt", game);
        EXPECT_TRUE(Start());
        EXPECT_THAT(log.Lines("ONLINE PATH: ").back(), EndsWith(Live + folder)) << game;
    }
}

TEST_F(ConfigPluginTest, AnOldVersionIsSentToTheStore) {
    ServeVersions();
    // Above the fallback 1.3.0 but below the current 1.4.0: it is the current version that decides
    // whether the player must update.
    AddFile("version.txt", "1.3.9");
    std::string opened;
    UrlOpener::Replace({this, [&](const std::string& url) { opened = url; }});
    EXPECT_FALSE(Start());
    EXPECT_THAT(alerts, ElementsAre("update_required"));

    Tap("Buttons/First");
    EXPECT_TRUE(StepUntil(Engine::IsQuitRequested));
    EXPECT_EQ(opened, Settings::Current().storePageUrl);
}

TEST_F(ConfigPluginTest, StopsWithAnAlertWhenTheEndpointIsOfNoUse) {
    UseServer();
    // The server runs but serves nothing yet, so the list of versions itself cannot be fetched.
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.TakeError("NetworkError: "));
    EXPECT_EQ(alerts.back(), "currentVersionWWW_fail");

    AddFile("version.txt", "1.0.0");
    // The first three lists fail as lists: one version only, a second line without a tab, and a
    // version that is no number. The last is well formed and asks for no update of 1.0.0, but no
    // folder is served for it.
    for (const auto& [list, alert] : {
             std::pair{"a\t1.0.0", "currentVersionWWW_fail2"},
             {"a\t1.0.0\nb 1.0.0", "currentVersionWWW_fail2"},
             {"a\t1.0.0\nb\t1.0.0\nc\tnew", "currentVersionWWW_fail2"},
             {"a\t1.0.0\nb\t1.0.0", "no_config"},
         }) {
        Launch();
        UseServer();
        server.Serve(Live + "versionInfo.txt", list);
        alerts.clear();
        EXPECT_FALSE(Start());
        EXPECT_THAT(alerts, ElementsAre(alert)) << list;
    }
}

TEST_F(ConfigPluginTest, FailsWithADamagedConfiguration) {
    AddFile("gameconfig.dat", "AAAA");
    EXPECT_FALSE(Start());
    EXPECT_TRUE(log.TakeError("gameconfig.dat"));
    // A failed start leaves no configuration behind, so `Current` gives null.
    EXPECT_EQ(ConfigPlugin::Current(), nullptr);
}

TEST_F(ConfigPluginTest, NeedsTheAllowListAndLetsInOnlyThoseOnIt) {
    AddFile("version.txt", "1.4.0");
    ServeVersions();
    // An allow list that breaks off on the way must stop the start, not pass for a shorter list.
    server.Truncate(AllowList, "AB12\nCD34\n");
    EXPECT_FALSE(Start());

    Launch();
    ServeVersions();
    // What follows the comma is a note, spaces around a login are dropped, and blank lines do no
    // harm. Case counts, so `ab12` stays out.
    server.Serve(AllowList, "AB12,a note\n  CD34 \n\n");
    ASSERT_TRUE(Start());
    const FacebookLoginAllower& allower = ConfigPlugin::Instance()->FBLoginAllower();
    EXPECT_TRUE(allower.IsFacebookLoginEnabled("AB12"));
    EXPECT_TRUE(allower.IsFacebookLoginEnabled("CD34"));
    EXPECT_FALSE(allower.IsFacebookLoginEnabled("ab12"));
}

} // namespace
