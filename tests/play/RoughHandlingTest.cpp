#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "support/PlayTest.h"

namespace {

using RoughHandling = PlayTest;

// The monkey taps, drags, turns the screen and loses focus at random while the back end is slow or fails now and
// then, and a level must start afterwards, from the title, from the sanctuary and from the middle of a level.
TEST_F(RoughHandling, NothingBreaksAndALevelStillStartsAfterwards) {
    // Each goes on from where the one before left off, after a relaunch, which also gives the monkey a new seed.
    const std::pair<const char*, const char*> stretches[] = {
        {"the title", "monkey 300"},
        {"the sanctuary", "campaign 3 \n monkey 300"},
        {"a level", "startlevel \n wait 5 \n monkey 300"},
    };
    for (const auto& [from, script] : stretches) {
        SCOPED_TRACE(from);
        game->Relaunch();
        Play(script);
        while (log.TakeError("The call was made to fail")) {
        }
        if (HasFailure()) {
            return;
        }
    }
}

// The monkey may leave a level paused under a menu that its pause menu opened; a player closes that, and the pause
// menu, and plays on.
TEST_F(RoughHandling, TheCookPlaysOnFromUnderWhatThePauseMenuOpened) {
    WinTheFirstLevel();
    for (const char* opened :
         {"Options \n until OptionsMenu/Panel/Okay", "Quit \n until ConfirmQuitMenu/Panel/Close"}) {
        SCOPED_TRACE(opened);
        Play(fmt::format("tap SanctuaryUI/Play \n tap LevelStartMenu/Play \n tap Pause \n tap PauseMenu/Panel/{} \n "
                         "cook 0.5 120",
                         opened));
        const Ref<RestaurantLevelRunner> runner = Scenes::FindComponent<Restaurant>()->LevelRunner();
        ASSERT_TRUE(runner->IsWon() || runner->FailType() != LevelFailType::None) << "still paused";
        Play("relaunch \n tap Play \n until SanctuaryUI/Play");
    }
}

// Without the back end the game cannot start; whatever its error, the player is told and may try again.
TEST_F(RoughHandling, AStartThatTheBackEndTurnsDownCanBeTriedAgain) {
    for (const char* call : {"SetupNewProfile", "GetCatalogItems", "GetStoreItems", "GetTime"}) {
        SCOPED_TRACE(call);
        game.emplace(Options());
        Play(fmt::format("tap Accept \n fail {} 500 \n tap Play \n until AlertPop/Alert", call));
        EXPECT_TRUE(log.TakeError("SERVER ERROR"));
        Play("wait 1 \n tap AlertPop/Alert/Panel/Buttons/First \n tap Play \n until IntroVideo/Hint");
    }
}

TEST_F(RoughHandling, APurchaseThatTheBackEndTurnsDownIsToldOnceAndCostsNothing) {
    WinTheFirstLevel();
    const int hats = PlayerData::Profile::Instance()->PremiumMoney();
    GetMoreLivesPopUp::Show();
    Play("fail PurchaseItem 503 \n tap GetMoreLivesPopUp/Yes \n wait 1");
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
    EXPECT_EQ(PlayerData::Profile::Instance()->PremiumMoney(), hats);
}

TEST_F(RoughHandling, LivesBeingBoughtKeepTheirPopUpOpenUntilThePurchaseEnds) {
    WinTheFirstLevel();
    GetMoreLivesPopUp::Show();
    Play("slow PurchaseItem 3 \n tap GetMoreLivesPopUp/Yes \n wait 0.5 \n back \n wait 0.5");
    EXPECT_TRUE(Sight::Find("GetMoreLivesPopUp")) << "closed by the back key while the purchase was under way";
    Play("tap GetMoreLivesPopUp/Panel/Close \n wait 0.5");
    EXPECT_TRUE(Sight::Find("GetMoreLivesPopUp")) << "closed while the purchase was under way";
    Play("gone GetMoreLivesPopUp");
}

} // namespace
