/*
 * Drives the menus of a restaurant level with taps and the back key, then checks what closing them
 * did by counting events, spent boosts and the state of the level's clock. The first fixture
 * strikes the back key during a menu's move-out and expects the totals of a single close. The
 * second works in the real kitchen, where it asks what a tap on a kit would hit under a menu and
 * follows plates and bread through taps. Counters are subscribed before the action they count, and
 * waits run until a state is reached, so the order of steps within a test matters.
 */
#include "drive/Sight.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/restaurant/KitchenCounter.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantInit.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/DishAssembler.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/menus/LevelStartMenu.h"
#include "game/restaurant/menus/NewBoosterPopUp.h"
#include "game/restaurant/menus/NewFoodUnlockedPopUp.h"
#include "game/restaurant/menus/PauseMenu.h"
#include "game/restaurant/menus/TrashFoodCheckPopup.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// The menus that a level opens over its kitchen, where a tap on a menu must never reach the kitchen, and the
/// menu must not act twice on the taps and back keys that come while it moves out.
class LevelMenus : public KitchenCounter {
protected:
    // The base fixture is set up before its player becomes the owner of both subscriptions.
    // Counting through operator[] starts an unseen event at zero, so a test can expect exactly 1
    // and catch a second report.
    void SetUp() override {
        KitchenCounter::SetUp();
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &*player, [this](const std::string& name, const AnalyticParameters&) { ++reported[name]; });
        RestaurantEvents::UnpauseEvent.Subscribe(&*player, [this] { ++unpaused; });
    }

    /// A tap now, and the back key in the frame after, while the menu is moving out.
    void TapAndBack(std::string_view button) {
        TapWhenIn(button);
        // The tap has already begun the close when the key comes, so a menu that still listened
        // during its move-out would act a second time. The 30 frames let the move-out finish,
        // since callers check next that the menu's Instance is gone.
        hands.Strike(Key::Escape);
        Step(30);
    }

    /// A level under way, held by the first sight of a new food.
    void OfferANewFood() {
        Enter(UntimedLevel);
        Play();
        // The pop-up gets a pointer to the fixture's herbs, so a test can still read the mark
        // after the pop-up has closed. A failed ASSERT below leaves this helper alone; the calling
        // test goes on.
        NewFoodUnlockedPopUp::Show({.upgradeId = "Herbs"}, Init(), &herbs);
        Until("NewFoodUnlockedPopUp/Continue");
        ASSERT_TRUE(Kitchen().LevelTimeSource()->Paused());
    }

    std::map<std::string, int> reported;
    int unpaused = 0;
    PlayerData::UpgradeData herbs{.Name = "Herbs"};
};

TEST_F(LevelMenus, PlayTakesTheChosenBoostsAndStartsTheLevelOnce) {
    // Two are held though one is wanted, so taking the boost twice would show as 2 in consumed and
    // not be hidden by an empty stock.
    Hold({{"Boost_PriceDoubler", 2}});
    int started = 0;
    RestaurantEvents::RestaurantLevelStartedEvent.Subscribe(&*player, [&started](RestaurantInit&) { ++started; });
    Enter(TimedLevel);
    TapWhenIn("LevelStartMenu/Boosts/PriceDoubler");
    TapAndBack("LevelStartMenu/Play");
    EXPECT_FALSE(LevelStartMenu::Instance());
    EXPECT_EQ(started, 1);
    // The whole map is compared, so spending some other boost would fail here too.
    EXPECT_EQ(consumed, (std::map<std::string, int>{{"Boost_PriceDoubler", 1}}));
    EXPECT_EQ(reported["LEVEL.STARTED"], 1);
}

TEST_F(LevelMenus, ThePauseMenuTakesANewBoostOnceHoweverItIsClosed) {
    Hold({{"Boost_BurnProofer", 2}});
    Enter(TimedLevel);
    Play();
    TapWhenIn("Hud/Pause");
    TapWhenIn("PauseMenu/Boosts/BurnProofer");
    // If Continue and the back key were both acted on, the two boosts in hand would allow a count
    // of 2 in consumed and a second LEVEL.BOOST_ADDED.
    TapAndBack("PauseMenu/Continue");
    EXPECT_FALSE(PauseMenu::Instance());
    EXPECT_EQ(consumed, (std::map<std::string, int>{{"Boost_BurnProofer", 1}}));
    EXPECT_EQ(reported["LEVEL.BOOST_ADDED"], 1);
    EXPECT_FALSE(Kitchen().LevelTimeSource()->Paused());
}

TEST_F(LevelMenus, APlateConfirmedForTheBinGoesOnceAndTheLevelResumesOnce) {
    Enter(UntimedLevel);
    Play();
    int trashed = 0;
    // The callback just counts, so the test needs no real plate, and 1 means that the back key did
    // not confirm again.
    TrashFoodCheckPopup::Show(Callback<>{&*player, [&trashed] { ++trashed; }});
    TapAndBack("TrashFoodCheckPopup/Yes");
    EXPECT_FALSE(TrashFoodCheckPopup::Instance());
    EXPECT_EQ(trashed, 1);
    // A single answer raises the event twice, so 2 is the right total for one close; a back key
    // acted on as well would push it higher.
    EXPECT_EQ(unpaused, 2) << "on the answer, and at the end of the move-out";
    EXPECT_FALSE(Kitchen().LevelTimeSource()->Paused());
}

TEST_F(LevelMenus, ANewFoodIsMarkedShownAndTheLevelResumedOnce) {
    OfferANewFood();
    TapAndBack("NewFoodUnlockedPopUp/Continue");
    EXPECT_FALSE(NewFoodUnlockedPopUp::Instance());
    EXPECT_TRUE(herbs.FoodUnlockPopUpShown);
    EXPECT_EQ(unpaused, 1);
    EXPECT_FALSE(Kitchen().LevelTimeSource()->Paused());
}

TEST_F(LevelMenus, AWinUnderANewFoodClosesItUnmarkedAndLeavesTheLevelHeld) {
    OfferANewFood();
    // The win closes the pop-up without its Continue button, so both effects of that button must
    // be missing: the food stays unmarked and no unpause is raised. A resume here would let the
    // kitchen run on beneath the win menu.
    Kitchen().LevelRunner()->WinNow();
    ASSERT_TRUE(StepUntil([] { return !NewFoodUnlockedPopUp::Instance(); }));
    EXPECT_FALSE(herbs.FoodUnlockPopUpShown) << "it is offered again in a later level";
    EXPECT_EQ(unpaused, 0);
    Until("LevelWinMenu/Accept");
}

/// The flatbread stall itself, whose kits and plates take taps.
class AtTheStall : public KitchenCounter {
protected:
    bool InTheRealKitchen() const override { return true; }

    /// Whether a tap on the kit would be caught by the menu's blocker instead, while it is in and while it moves out.
    void ExpectKitchenCovered(std::string_view menu, const std::function<void()>& hide) {
        SCOPED_TRACE(menu);
        ASSERT_TRUE(StepUntil([menu] { return bool(Sight::Find(fmt::format("{}/Blocker", menu))); }));
        Wait(0.5f);
        // The obstacle is whatever would catch a tap aimed at the kit. While the menu is in, it
        // has to be this menu's own blocker.
        EXPECT_THAT(Sight::FindReach("KitDough").obstacle, HasSubstr(fmt::format("{}/Blocker", menu)));
        hide();
        Step(3);
        // After three frames the menu is still on its way out. The check accepts a blocker of any
        // menu, because one menu can close onto another, as the quit question does onto the pause
        // menu.
        EXPECT_THAT(Sight::FindReach("KitDough").obstacle, HasSubstr("/Blocker")) << "while moving out";
        // Waiting until the blocker is gone lets the next menu be tested without this one covering
        // the kit.
        ASSERT_TRUE(StepUntil([menu] { return !Sight::Find(fmt::format("{}/Blocker", menu)); }));
    }
};

TEST_F(AtTheStall, EveryMenuOfALevelKeepsTapsOffTheKitchen) {
    Enter(UntimedLevel);
    ExpectKitchenCovered("LevelStartMenu", [] { LevelStartMenu::Instance()->PlayButtonHandler(); });
    ASSERT_TRUE(StepUntil([] { return Kitchen().HasStarted(); }));
    // This is the control for the whole test: the kit can be reached when no menu is up, so the
    // obstacles found elsewhere do come from the menus.
    ASSERT_TRUE(Sight::FindReach("KitDough").point) << "nothing covers it while the level runs";

    TapWhenIn("Hud/Pause");
    // The quit question opens on top of the pause menu, so it is checked and closed first; the
    // pause menu is then still there for its own check.
    PauseMenu::Instance()->SelectBackToMapButton();
    ExpectKitchenCovered("ConfirmQuitMenu", [] { ConfirmQuitMenu::Instance()->SelectCloseButton(); });
    ExpectKitchenCovered("PauseMenu", [] { PauseMenu::Instance()->SelectContinueButton(); });

    TrashFoodCheckPopup::Show(Callback<>{&*player, [] {}});
    ExpectKitchenCovered("TrashFoodCheckPopup", [] { TrashFoodCheckPopup::Instance()->SelectNoButton(); });
    PlayerData::UpgradeData herbs{.Name = "Herbs"};
    NewFoodUnlockedPopUp::Show({.upgradeId = "Herbs"}, Init(), &herbs);
    ExpectKitchenCovered("NewFoodUnlockedPopUp", [] { NewFoodUnlockedPopUp::Instance()->SelectContinueButton(); });
    NewBoosterPopUp::Show(nullptr, "Burn proofer");
    ExpectKitchenCovered("NewBoosterPopUp", [] { NewBoosterPopUp::Instance()->YesHandler(); });
}

} // namespace

namespace {

TEST_F(AtTheStall, OnlyTheFirstPlateForTheBinInARunAsksWhetherToThrowItAway) {
    int trashed = 0;
    RestaurantEvents::FoodSentToTrashEvent.Subscribe(&*player, [&trashed] { ++trashed; });
    Enter(UntimedLevel);
    Play();
    auto& plates = Find<Machine>("Kitchen/Plates");
    const auto& plate = Find<DishAssemblerSlot>("Kitchen/Plates/Plate0");
    // The half second keeps this pair apart from earlier taps, so an old tap cannot join with the
    // first new one to make a double tap.
    const auto doubleTap = [this] {
        Wait(0.5f);
        Tap("Plates/Plate0");
        Tap("Plates/Plate0");
        Step(2);
    };
    const auto answer = [this](const char* button) {
        TapWhenIn(fmt::format("TrashFoodCheckPopup/{}", button));
        ASSERT_TRUE(StepUntil([] { return !TrashFoodCheckPopup::Instance(); }));
    };

    ASSERT_TRUE(plates.PlaceFood("Flatbread", nullptr, nullptr, nullptr));
    doubleTap();
    Until("TrashFoodCheckPopup/No");
    EXPECT_TRUE(Kitchen().LevelTimeSource()->Paused());
    // No has to leave things as they were: nothing binned, the bread still on the plate and the
    // clock running again.
    answer("No");
    EXPECT_EQ(trashed, 0);
    EXPECT_EQ(plate.GetDish()->GetFoods(), std::vector<std::string>{"Flatbread"});
    EXPECT_FALSE(Kitchen().LevelTimeSource()->Paused());
    doubleTap();
    EXPECT_FALSE(TrashFoodCheckPopup::Instance()) << "asked once a run";
    EXPECT_EQ(trashed, 1);
    EXPECT_TRUE(plate.GetDish()->GetFoods().empty());

    // Clearing the player's flag makes the question come up again in the same run, so the Yes
    // answer can be tried; it takes trashed from 1 to 2.
    player->HasShownTrashFoodPopup = false;
    ASSERT_TRUE(plates.PlaceFood("Flatbread", nullptr, nullptr, nullptr));
    doubleTap();
    answer("Yes");
    EXPECT_EQ(trashed, 2);
    EXPECT_TRUE(plate.GetDish()->GetFoods().empty());
}

TEST_F(AtTheStall, APlateThatAGuestWantsIsServedByTheDoubleTapNotThrownAway) {
    int trashed = 0;
    RestaurantEvents::FoodSentToTrashEvent.Subscribe(&*player, [&trashed] { ++trashed; });
    Enter(UntimedLevel);
    Play();
    std::vector<std::string> wanted;
    ASSERT_TRUE(StepUntil(
        [&wanted] {
            // The loop has no break, so with several guests waiting, the first wanted dish of the
            // last one is taken. Any guest's dish would do here.
            for (const Ref<Customer>& guest : Kitchen().GetCustomerQueue()->GetActiveCustomers()) {
                if (!guest->WantedDishes().empty()) {
                    wanted = guest->WantedDishes().front();
                }
            }
            return !wanted.empty();
        },
        30));
    // The foods go on in the order the dish lists them, since a plate takes just the food that
    // fits next.
    for (const std::string& food : wanted) {
        ASSERT_TRUE(Find<Machine>("Kitchen/Plates").PlaceFood(food, nullptr, nullptr, nullptr)) << food;
    }
    int served = 0;
    RestaurantEvents::DishServedEvent.Subscribe(&*player, [&served](const DishInOrder&, Customer&, int) { ++served; });
    // Both taps land on a plate that a guest wants. One serving and no binning means that the
    // second tap neither served again nor counted towards throwing away.
    Wait(0.5f);
    Tap("Plates/Plate0");
    Tap("Plates/Plate0");
    Step(2);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(trashed, 0);
    EXPECT_FALSE(TrashFoodCheckPopup::Instance());
}

} // namespace

namespace {

TEST_F(AtTheStall, AFlatbreadTurnsOverOntoItsPaperAndAFullCounterSaysSoEachTime) {
    Enter(UntimedLevel);
    Play();
    auto& griddle = Find<FoodConverterSlot>("Kitchen/Griddle/Slot0");
    const auto& plate = Find<DishAssemblerSlot>("Kitchen/Plates/Plate0");
    const auto& paper = Find<SpriteRenderer>("Kitchen/Plates/Plate0/Paper");
    // The first food of a dish is drawn by Layer0, so this renderer is the bread itself, apart
    // from the paper that swings.
    const auto& bread = Find<SpriteRenderer>(plate.GetDish()->GetObject().Path() + "/Root/Layer0");
    const auto cook = [&] {
        TapWhenIn("KitDough");
        ASSERT_TRUE(StepUntil([&] { return griddle.GetState() == CookingSlot::State::Complete; }, 10));
        Tap("Griddle/Slot0");
        Step(2);
    };

    cook();
    EXPECT_EQ(plate.GetDish()->GetFoods(), std::vector<std::string>{"Flatbread"});
    EXPECT_TRUE(paper.IsEnabled()) << "the paper swings up to catch it";
    EXPECT_FALSE(bread.IsEnabled()) << "while the bread is in the air";
    // The end of the turn is seen by the paper being switched off. The bread must then be visible
    // and the paper back at rotation 0, ready for the next turn.
    ASSERT_TRUE(StepUntil([&] { return !paper.IsEnabled(); }, 3));
    EXPECT_TRUE(bread.IsEnabled());
    EXPECT_EQ(paper.GetObject().LocalRotation(), 0);

    // Two more breads join the cooked one, which fills the three plates.
    for (int plates = 1; plates < 3; ++plates) {
        ASSERT_TRUE(Find<Machine>("Kitchen/Plates").PlaceFood("Flatbread", nullptr, nullptr, nullptr));
    }
    // The second round catches a mark that shows just for the first refusal, or one that does not
    // go away in between.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        cook();
        EXPECT_TRUE(Sight::Find("PlateFull")) << "no plate takes it";
        Wait(1.1f);
        EXPECT_FALSE(Sight::Find("PlateFull")) << "the mark goes after a second";
    }
}

} // namespace
