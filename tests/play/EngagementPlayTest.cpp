#include "engine/platform/TemporaryFolder.h"
#include "game/data/save/Profile.h"
#include "game/foundation/plugins/PluginManager.h"
#include "support/PlayTest.h"

#include <fstream>

namespace {

using PlayerData::Profile;

/// A gift that the start of every session would show, over the shipped messages.
constexpr std::string_view SessionGift = R"({"messages": [{"name": "WelcomeGift", "trigger": "session.start",
  "pages": [{"buttons": [{"text": {"English": "Claim"}, "action": "gift^ChefHats^3"}]}]}]})";

class EngagementPlay : public PlayTest {
protected:
    DriverOptions Options() const override { return {.contentFolders = {_overlay.Path()}}; }

    void ShowAGiftAtEverySessionStart() const {
        const std::filesystem::path messages = _overlay.Path() / "backend" / "messages.json";
        std::filesystem::create_directories(messages.parent_path());
        std::ofstream(messages) << SessionGift;
    }

    static int Hats() { return Profile::Instance()->PremiumMoney(); }

    void OpenWithPush(const std::string& name) { game->GetApplication().GetEngagement().OpenWithPush(name); }

    /// On the first launch the player accepts the terms and taps Play; later ones only tap Play.
    bool Started() {
        return game->StepUntil([] { return PluginManager::Progress() == 1; }, 10);
    }

    std::size_t HatAwards() const { return log.Lines("\"FunctionName\":\"AwardPremiumCurrency\"").size(); }

private:
    TemporaryFolder _overlay;
};

// The shipped push that brings chef hats pays when it opens the game, and not again when the same push is used to
// start the game once more.
TEST_F(EngagementPlay, APushPaysOnceWhateverTheLaunchesThatNameIt) {
    OpenWithPush("DailyChefHats");
    Play("tap Accept \n tap Play");
    ASSERT_TRUE(Started());
    game->Wait(1);
    EXPECT_EQ(log.Lines("Processing deeplink: gift^ChefHats^2").size(), 1);
    EXPECT_EQ(HatAwards(), 1);
    const int hats = Hats();

    game->Relaunch();
    OpenWithPush("DailyChefHats");
    Play("tap Play");
    ASSERT_TRUE(Started());
    game->Wait(1);
    EXPECT_EQ(log.Lines("was opened before").size(), 1);
    EXPECT_EQ(HatAwards(), 1);
    EXPECT_EQ(Hats(), hats);
}

// A gift message shows to a player once, not once a run.
TEST_F(EngagementPlay, AGiftMessageShowsOnceAcrossRelaunches) {
    ShowAGiftAtEverySessionStart();
    Play("tap Accept \n tap Play");
    ASSERT_TRUE(Started());
    const int before = Hats();
    game->Tap("MessageView/Message/Panel/Buttons/First");
    game->UntilGone("MessageView/Message");
    ASSERT_TRUE(game->StepUntil([&] { return Hats() == before + 3; }, 5));

    game->Relaunch();
    Play("tap Play");
    ASSERT_TRUE(Started());
    game->Wait(3);
    EXPECT_FALSE(game->GetApplication().GetEngagement().ShowingView());
    EXPECT_EQ(Hats(), before + 3);
}

} // namespace
