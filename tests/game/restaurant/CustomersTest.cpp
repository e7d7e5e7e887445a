/*
 * Drives restaurant guests from walking in to leaving and checks their patience, moods, orders,
 * tips and likes, and then how dishes are drawn in bubbles and on plates. Guests are seated by
 * hand on a clock that the fixture owns; tests move it frame by frame, serve dishes through the
 * guest or raise the served event directly, and read results from events, the level's runner and
 * the scene. Derived fixtures change the configuration before the level is entered. The plating
 * tests need no level: they use a small kitchen configuration and a bank of dishes of their own.
 */
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/WorldLabel.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/records/Restaurant.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/KitchenCounter.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/customers/CustomerAppearance.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/customers/CustomerOrder.h"
#include "game/restaurant/customers/CustomerPosition.h"
#include "game/restaurant/customers/CustomerReactions.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantInit.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/TimeSource.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Animation = CustomerAppearance::AnimationType;
using Emotion = CustomerAppearance::EmotionType;

DishInfo Food(std::string name) {
    return {.Category = DishInfo::DishCategory::Food, .Name = std::move(name)};
}

// An alias stands for a combination of foods, which the kitchen's configuration lists under this
// name.
DishInfo Alias(std::string name) {
    return {.Category = DishInfo::DishCategory::Alias, .Name = std::move(name)};
}

/// The dishes of a bubble, in the order of its lines.
std::vector<Ref<Dish>> DishesOf(const Object& bubble) {
    // Hidden objects are included because a bubble is also read straight after seating, before its
    // guest has arrived.
    return bubble.GetComponentInChildren<CustomerOrder>(Include::Inactive)
        ->GetObject()
        .GetComponentsInChildren<Dish>(Include::Inactive);
}

class Guests : public EngineTest, public testing::WithParamInterface<const char*> {};

/// Every guest, animal or not, shows each mood and action that the counter asks for with a move of its own.
TEST_P(Guests, PlayEveryMoodAndActionOfTheCounter) {
    LoadScene(fmt::format(R"(<Object name="Guest" template="{}"/>)", GetParam()));
    auto& appearance = Find<CustomerAppearance>("Guest/Body");
    const Skeleton& body = appearance.SkeletonAnim().GetSkeleton();
    // Neutral shares the Idle clip with Idle, so these two rows expect the same name. The others
    // map to clips of their own.
    const std::pair<Animation, std::string_view> moves[]{
        {Animation::Walk, "Walk"},
        {Animation::Idle, "Idle"},
        {Animation::Happy, "HappyPose"},
        {Animation::Neutral, "Idle"},
        {Animation::Bored, "BoredPose"},
        {Animation::Irritated, "IrritatedPose"},
        {Animation::Angry, "AngryPose"},
        {Animation::AngryWalk, "AngryWalk"},
        {Animation::Wave, "Wave"},
        {Animation::TakeFoodAndLeave, "TakeFoodAndLeave"},
        {Animation::TakeFoodAndLeaveAngry, "TakeFoodAndLeave_Angry"},
        {Animation::Popsicle, "eat_popcicle_loop"},
        {Animation::IceCream, "eat_icecream_loop"},
    };
    for (const auto& [type, name] : moves) {
        appearance.SetAnimation(type, true);
        EXPECT_EQ(body.CurrentAnimation(), name) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheCounter, Guests,
                         testing::Values("restaurant/guests/Grace", "restaurant/guests/Pip", "restaurant/guests/Mr8",
                                         "restaurant/customers/ShibaInu", "restaurant/customers/Cat",
                                         "restaurant/customers/Beagle", "restaurant/customers/Bunny"));

/// Guests seated at the test counter by hand, on a clock that only the test moves, while the level itself waits
/// behind its start menu.
class Seated : public KitchenCounter {
protected:
    // Open is virtual and runs here rather than in a constructor, so that a derived fixture's
    // version is the one called, after the counter itself is set up.
    void SetUp() override {
        KitchenCounter::SetUp();
        Open();
    }

    /// Opens the level at whose counter the guests are seated.
    virtual void Open() { Enter(UntimedLevel); }

    // These switches outlast a single guest, and a failed ASSERT leaves a test before its own
    // clean-up, so they are put back here, before the base class takes the counter down.
    void TearDown() override {
        *TutorialSystem::WaitTimesEnabled = true;
        Edit(UntimedLevel).ForeverWait = false;
        KitchenCounter::TearDown();
    }

    // Creates the guest under Queue/Guests at the chosen entrance, gives it its order, clock and
    // place, and then tells the place who has it. The last two steps belong together, since guest
    // and place each need to know the other. The guest still has to walk in, so call Arrive before
    // relying on its patience. The reference is good only while the guest exists.
    Customer& Seat(std::vector<DishInfo> dishes, std::string_view place = "Two", std::string_view from = "Left",
                   int waitTime = 10000, std::string_view guest = "restaurant/customers/Customer") {
        auto& customer = *Template(std::string(guest)).Instantiate<Customer>(Find("Queue/Guests"));
        customer.GetObject().SetLocalPosition(Find(fmt::format("Queue/{}", from)).LocalPosition());
        auto& at = Find<CustomerPosition>(fmt::format("Queue/Places/{}", place));
        customer.Setup({std::move(dishes)}, clock, waitTime, at, Init());
        at.SetCustomer(customer);
        return customer;
    }

    /// Frames of the engine, each of which moves the level's clock on unless it is paused.
    void Run(float seconds) {
        // The quotient is cut to whole frames, so a remainder shorter than a frame is dropped. The
        // clock moves before the engine steps, so that the frame's updates see the new time.
        for (int frame = 0; frame < int(seconds / FrameSeconds); ++frame) {
            clock.Update(FrameSeconds);
            Step();
        }
    }

    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last frame.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (int frame = 0; frame < int(seconds / FrameSeconds); ++frame) {
            if (condition()) {
                return true;
            }
            Run(FrameSeconds);
        }
        return condition();
    }

    [[nodiscard]] bool Arrive(const Customer& guest) {
        return RunUntil([&] { return guest.GetState() == Customer::State::Waiting; });
    }

    static const CustomerAppearance& Looks(const Customer& guest) {
        return *guest.GetObject().GetComponentInChildren<CustomerAppearance>();
    }

    /// Whether this mark of the guest's patience meter is shown: "Like", "Mr8", or their celebrations.
    static bool Shows(const Customer& guest, std::string_view mark) {
        const auto& meter = *guest.GetObject().GetComponentInChildren<CustomerMeter>(Include::Inactive);
        return Find(fmt::format("{}/{}", meter.GetObject().Path(), mark)).IsActive();
    }

    /// Lets the guest's patience drain to exactly so many milliseconds.
    [[nodiscard]] bool DrainTo(const Customer& guest, int patience) {
        // Patience falls in frame steps, so the wait ends at the first value at or below the
        // target and the last check demands an exact hit. From 8000 in steps of 16, 6400 is
        // reached after 100 frames and 6384 after 101; a target between two steps gives false.
        return Arrive(guest) && RunUntil([&] { return guest.CurrentWaitTime() <= patience; }) &&
               guest.CurrentWaitTime() == patience;
    }

    /// What a guest gives for the last line of their order.
    struct Thanks {
        int tip = 0;
        /// The icon that flies from the counter: "Like", "Mr8", or none.
        std::string mark;
        /// The marks of the meter that turn into their celebrations.
        std::vector<std::string> celebrated;
    };

    /// Serves the guest's one line, a lemonade, and waits until their thanks have been paid.
    Thanks ServeLast(Customer& guest) {
        Thanks thanks;
        // The callback writes to a local variable, so it has to be unsubscribed below before the
        // function returns.
        RestaurantEvents::CustomerGiveTipEvent.Subscribe(&*player,
                                                         [&thanks](Ref<Customer>, int tip) { thanks.tip += tip; });
        // The null source means that the dish has no object to fly from. The bursts are read right
        // after this call, before any frame passes.
        guest.ServeDish({"Lemonade"}, nullptr);
        for (const char* mark : {"Like", "Mr8"}) {
            if (Shows(guest, std::string(mark) + "Burst")) {
                thanks.celebrated.emplace_back(mark);
            }
        }
        if (const Ref<CustomerLikeEffect> like = Scenes::FindComponent<CustomerLikeEffect>()) {
            const std::string path = like->GetObject().Path();
            EXPECT_NE(Find(path + "/Like").IsActive(), Find(path + "/Mr8").IsActive()) << "one icon or the other";
            thanks.mark = Find(path + "/Mr8").IsActive() ? "Mr8" : "Like";
        }
        // Steps the engine without moving the level's clock, so patience stands still while the
        // effects play out. Both effects must be gone, or the search for the next guest's icon
        // could find this one's.
        EXPECT_TRUE(StepUntil([&guest] {
            return guest.GetState() == Customer::State::Leaving && !Scenes::FindComponent<CustomerTipEffect>() &&
                   !Scenes::FindComponent<CustomerLikeEffect>();
        }));
        RestaurantEvents::CustomerGiveTipEvent.Unsubscribe(&*player);
        return thanks;
    }

    /// Sends the guest away at once; their place reads as free.
    void Dismiss(Customer& guest) {
        guest.GetObject().Destroy();
        Step();
    }

    TimeSource clock;
};

TEST_F(Seated, APausedClockHoldsAGuestWhereverTheyAre) {
    int failed = 0;
    RestaurantEvents::CustomerOrderFailedEvent.Subscribe(&*player, [&failed] { ++failed; });
    Customer& guest = Seat({Food("Lemonade")}, "Two", "Left", 3000);
    // A Ref turns false when its object is destroyed, so it can tell that the guest is gone, where
    // the plain reference must no longer be used.
    const Ref<Customer> guestRef = guest;
    // Compares a reading before and after a second of frames on a paused clock. The clock is
    // released before the comparison, but no frame runs in between, so the second reading still
    // belongs to the pause.
    const auto holdsStill = [&](auto reading) {
        clock.Pause();
        const auto before = reading();
        Run(1);
        clock.Unpause();
        return reading() == before;
    };
    const auto position = [&] { return guest.GetObject().Position(); };

    Run(0.5f);
    EXPECT_TRUE(holdsStill(position)) << "walking in";
    ASSERT_TRUE(Arrive(guest));
    EXPECT_TRUE(holdsStill([&] { return guest.CurrentWaitTime(); })) << "waiting";
    ASSERT_TRUE(RunUntil([&] { return guest.GetState() == Customer::State::Leaving; }));
    EXPECT_EQ(guest.CurrentWaitTime(), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Find<CustomerPosition>("Queue/Places/Two").IsOccupied()) << "the place is free for the next";
    EXPECT_EQ(Looks(guest).CurrentEmotion(), Emotion::Angry);
    EXPECT_EQ(Looks(guest).CurrentAnimation(), Animation::AngryWalk);
    Run(0.5f);
    EXPECT_TRUE(holdsStill(position)) << "walking out";

    Run(2.5f);
    EXPECT_FALSE(guestRef) << "gone once out of sight";
    EXPECT_EQ(failed, 1);
}

/// People are drawn facing left and animals facing right, so each is turned to face the way it walks in.
TEST_F(Seated, AGuestWalksInFacingForwardFromEitherSide) {
    struct Case {
        const char* guest;
        const char* from;
        bool facesRight;
    };
    for (const Case& entry :
         {Case{"restaurant/guests/Grace", "Left", true}, Case{"restaurant/guests/Grace", "Right", false},
          Case{"restaurant/customers/Cat", "Left", true}, Case{"restaurant/customers/Cat", "Right", false}}) {
        SCOPED_TRACE(fmt::format("{} from the {}", entry.guest, entry.from));
        const bool isAnimal = std::string_view(entry.guest).ends_with("Cat");
        Customer& guest = Seat({Food("Lemonade")}, "Two", entry.from, 10000, entry.guest);
        const Object& body = Looks(guest).GetObject();
        // A positive scale keeps the drawn direction. Grace, drawn facing left, enters from the
        // left with a negative scale: false == false gives true, so she faces right. The cat needs
        // a positive scale for the same direction.
        EXPECT_EQ((body.LocalScale().x > 0) == isAnimal, entry.facesRight);
        if (isAnimal) {
            EXPECT_EQ(body.LocalPosition().x < 0, entry.facesRight) << "its head is over its place";
        }
        guest.GetObject().Destroy();
        Step();
    }
}

TEST_F(Seated, ASecondDishSoonAfterTheFirstFindsTheGuestContentAndLaterOnesFindThemRefilled) {
    std::vector<int> waits;
    RestaurantEvents::DishServedEvent.Subscribe(
        &*player, [&waits](const DishInOrder&, Customer&, int wait) { waits.push_back(wait); });
    Customer& quick = Seat({Food("Lemonade"), Food("Lemonade")}, "One");
    Customer& slow = Seat({Food("Biscuit"), Food("Biscuit")}, "Three", "Right");
    ASSERT_TRUE(Arrive(quick) && Arrive(slow));
    // Waiting until patience is low makes the later Happy mood and zero wait a real change rather
    // than the starting state.
    ASSERT_TRUE(RunUntil([&] { return quick.Patience() < 0.4f; }));
    ASSERT_EQ(Looks(quick).CurrentAnimation(), Animation::Irritated);

    const int waited = quick.TotalWaitTime() - quick.CurrentWaitTime();
    quick.ServeDish({"Lemonade"}, nullptr);
    slow.ServeDish({"Biscuit"}, nullptr);
    EXPECT_TRUE(quick.IsMeterWaitingToRefill());
    // One second lies within the pause before the refill, so the second dish comes while the meter
    // still waits.
    Run(1);
    quick.ServeDish({"Lemonade"}, nullptr);
    // The events come in the order served: quick, slow, quick again. The slow guest's wait can be
    // worked out a second later because patience is held while the meter waits to refill, and a
    // dish served during that time counts as a wait of 0.
    EXPECT_THAT(waits, ElementsAre(waited, slow.TotalWaitTime() - slow.CurrentWaitTime(), 0));
    EXPECT_EQ(Looks(quick).CurrentEmotion(), Emotion::Happy);
    EXPECT_EQ(Looks(quick).CurrentAnimation(), Animation::TakeFoodAndLeave);
    Step(2);
    EXPECT_EQ(quick.GetState(), Customer::State::Leaving) << "the dish came from no object, so it did not fly";

    // Together with the second before, 2.1 seconds have passed on the clock since the slow guest
    // was served, enough for the pause to end and the meter to fill.
    Run(1.1f);
    EXPECT_GE(slow.CurrentWaitTime(), slow.TotalWaitTime() - 2 * 16) << "full again, less the frame since";
    EXPECT_FALSE(slow.IsMeterWaitingToRefill());
    Run(1);
    EXPECT_LT(slow.CurrentWaitTime(), slow.TotalWaitTime()) << "and then it drains again";
}

TEST_F(Seated, PatienceHoldsForEachReasonAndOnlyAPopsicleAlsoHoldsTheMood) {
    struct Case {
        const char* reason;
        std::function<void(Customer&)> hold;
        Animation looks;
    };
    // Each entry switches on one reason to hold patience. The popsicle stands last: the clean-up
    // after each case resets the other reasons but does not undo this one.
    const std::vector<Case> cases{
        {"a level where guests wait for ever", [](Customer&) { Edit(UntimedLevel).ForeverWait = true; },
         Animation::Neutral},
        {"a tutorial", [](Customer&) { *TutorialSystem::WaitTimesEnabled = false; }, Animation::Neutral},
        {"an ice cream on its way", [](Customer& guest) { guest.ResetWaitTime(true); }, Animation::Neutral},
        {"a popsicle",
         [this](Customer&) {
             Hold({{"Boost_Popsicle", 1}});
             RestaurantEvents::ActivatePopsicleEvent.Raise({});
         },
         Animation::Popsicle},
    };
    for (const Case& holding : cases) {
        SCOPED_TRACE(holding.reason);
        Customer& guest = Seat({Food("Lemonade")});
        ASSERT_TRUE(Arrive(guest));
        holding.hold(guest);
        const int patience = guest.CurrentWaitTime();
        Run(0.5f);
        EXPECT_EQ(guest.CurrentWaitTime(), patience);
        EXPECT_EQ(Looks(guest).CurrentAnimation(), holding.looks);

        *TutorialSystem::WaitTimesEnabled = true;
        // Undone for each case, so that the next one holds patience for its own reason alone.
        Edit(UntimedLevel).ForeverWait = false;
        guest.GetObject().Destroy();
        Find<CustomerPosition>("Queue/Places/Two").ClearCustomer();
        Step();
    }
}

TEST_F(Seated, TakingTheContinueOfferRefillsEveryGuestAtOnceAndGuestsGoneHearNothing) {
    Customer& first = Seat({Food("Lemonade")}, "One");
    Customer& second = Seat({Food("Lemonade"), Food("Biscuit")}, "Two");
    Customer& gone = Seat({Food("Lemonade")}, "Three", "Right");
    ASSERT_TRUE(Arrive(first) && Arrive(second) && Arrive(gone));
    // Two seconds of waiting leave something to refill, without which the checks after the event
    // would pass by themselves.
    Run(2);
    gone.GetObject().Destroy();
    Step();

    RestaurantEvents::RoundRedeemedEvent.Raise();
    EXPECT_EQ(first.CurrentWaitTime(), first.TotalWaitTime());
    EXPECT_EQ(second.CurrentWaitTime(), second.TotalWaitTime());
    EXPECT_FALSE(first.IsMeterWaitingToRefill()) << "at once, without the ice cream's wait";
}

TEST_F(Seated, ABubbleStacksItsDishesByTheirNumber) {
    const auto heights = [this](std::vector<DishInfo> lines, const char* place) {
        std::vector<float> ys;
        for (const Ref<Dish>& dish : DishesOf(Seat(std::move(lines), place).GetObject())) {
            ys.push_back(dish->GetObject().LocalPosition().y);
        }
        return ys;
    };
    EXPECT_THAT(heights({Food("Lemonade")}, "One"), ElementsAre(0));
    // Heights are local to the bubble and fall from the first line to the last. Two lines stand at
    // 50 and -60, not evenly around 0, while three are spaced by 95.
    EXPECT_THAT(heights({Food("Lemonade"), Food("Biscuit")}, "Two"), ElementsAre(50, -60));
    EXPECT_THAT(heights({Food("Lemonade"), Food("Biscuit"), Alias("HummusWrap")}, "Three"), ElementsAre(95, 0, -95));
}

TEST_F(Seated, AServedDishMatchesTheFirstFoodOfAFoodLineAndExactlyTheFoodsOfACombination) {
    Customer& guest = Seat({Food("Lemonade"), Alias("HummusWrap"), Alias("NoSuchWrap")});
    ASSERT_TRUE(Arrive(guest));
    // Lemonade with hummus passes since only the first food counts for a food line; the same two
    // swapped begin with hummus and fail. For the wrap the foods must agree in number and kind: a
    // third food fails, and so does flatbread twice, though that also makes two. A dish without
    // foods matches no line, not even an alias.
    const std::pair<std::vector<std::string>, bool> served[]{
        {{}, false},
        {{"Lemonade", "Hummus"}, true},
        {{"Hummus", "Lemonade"}, false},
        {{"Hummus", "Flatbread"}, true},
        {{"Flatbread", "Hummus", "Salad"}, false},
        {{"Flatbread", "Hummus", "Hummus"}, false},
        {{"Flatbread", "Flatbread"}, false},
    };
    for (const auto& [foods, wanted] : served) {
        EXPECT_EQ(guest.IsDishInOrder(foods), wanted) << testing::PrintToString(foods);
    }
}

TEST_F(Seated, OfTwoLinesAlikeTheUpperIsServedFirst) {
    std::vector<float> heights;
    RestaurantEvents::DishServedEvent.Subscribe(
        &*player, [&heights](const DishInOrder& dish, Customer&, int) { heights.push_back(dish.DishPos.y); });
    Customer& guest = Seat({Food("Lemonade"), Food("Lemonade")});
    ASSERT_TRUE(Arrive(guest));
    guest.ServeDish({"Lemonade"}, nullptr);
    guest.ServeDish({"Lemonade"}, nullptr);
    ASSERT_EQ(heights.size(), 2u);
    EXPECT_GT(heights[0], heights[1]);
}

TEST_F(Seated, TheBubbleThrobsWhilePatienceIsUnderFourTenths) {
    Customer& guest = Seat({Food("Lemonade")});
    ASSERT_TRUE(Arrive(guest));
    auto& bubble = *guest.GetObject().GetComponentInChildren<CustomerOrder>();
    const Ref<ThrobberEffect> throbber = bubble.GetObject().GetComponentInParents<ThrobberEffect>();
    ASSERT_TRUE(throbber) << "the bubble's template has one";
    // The limit itself does not throb, and the third value shows that the effect comes on again
    // after being off.
    for (const auto& [fill, throbs] : {std::pair{0.39f, true}, std::pair{0.4f, false}, std::pair{0.2f, true}}) {
        bubble.SetMeterFill(fill);
        EXPECT_EQ(throbber->IsEnabled(), throbs) << fill;
    }
}

TEST_F(Seated, ATipSaysWhatItPaysOnOneLineInEveryLanguage) {
    std::vector<int> paid;
    RestaurantEvents::CustomerGiveTipEvent.Subscribe(&*player,
                                                     [&paid](Ref<Customer>, int tip) { paid.push_back(tip); });
    for (const std::string& language : LocalizationManager::Instance()->Languages()) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->SetLanguage(language);
        Customer& guest = Seat({Food("Lemonade")});
        ASSERT_TRUE(Arrive(guest));
        guest.AddToTip(12);
        guest.ServeDish({"Lemonade"}, nullptr);
        const Ref<CustomerTipEffect> tip = Scenes::FindComponent<CustomerTipEffect>();
        ASSERT_TRUE(tip);
        const auto& label = *tip->GetObject().GetComponentInChildren<WorldLabel>();
        EXPECT_THAT(label.Text(), testing::StartsWith("+12 "));
        EXPECT_FALSE(label.Overflows()) << label.Text();
        // Waits for this tip to vanish, or the search in the next round could find the old label
        // in the former language.
        ASSERT_TRUE(StepUntil([] { return !Scenes::FindComponent<CustomerTipEffect>(); }));
        guest.GetObject().Destroy();
        Step();
    }
    EXPECT_EQ(paid, std::vector<int>(LocalizationManager::Instance()->Languages().size(), 12));
}

/// Guests at a level whose goal is coins. A tip is five coins an ingredient, one less for each full two seconds
/// waited, and a combo pays three times over.
class SeatedForCoins : public Seated {
protected:
    // The configuration is changed before Enter, so that the level starts with these rules.
    // FirstHouse has to be in it, as the search result is dereferenced directly, and at(0) takes
    // that house's first restaurant.
    void Open() override {
        GameConfig::Config& config = *ConfigPlugin::Current();
        config.General.Tip.Gold = 5;
        config.General.TipTimer.Time = TipTimer();
        std::ranges::find(config.Houses, "FirstHouse", &GameConfig::House::Name)->Restaurants.at(0).ComboMultiplier = 3;
        Enter(TimedLevel);
        ASSERT_EQ(Runner().LevelTarget(), LevelTargetType::Money);
    }

    // Milliseconds of waiting that cost one coin an ingredient. Open reads it before the level
    // starts, so a derived fixture changes the rule by overriding it.
    virtual int TipTimer() const { return 2000; }

    static RestaurantLevelRunner& Runner() { return *Kitchen().LevelRunner(); }

    /// A dish served to the guest after so long a wait, as the level hears of it.
    static void Served(Customer& guest, int ingredients, int waited) {
        // Only the event is raised: the guest's own order stays open, so several dishes can be
        // reported before ServeLast completes it and the sum is paid.
        const DishInfo dish{
            .Category = DishInfo::DishCategory::Food, .Name = "Biscuit", .NumIngredientsWorthGold = ingredients};
        RestaurantEvents::DishServedEvent.Raise({.DishInfo = dish}, guest, waited);
    }
};

TEST_F(SeatedForCoins, ATipLosesACoinAnIngredientForEachTwoSecondsWaitedAndKeepsOne) {
    struct Case {
        int ingredients;
        int waited;
        int tip;
    };
    // Each ingredient pays 5 less one for each full 2000 ms, but at least 1. 3500 ms is one full
    // step, so 2 * 4 = 8; 1999 ms is none and pays 5; 10000 ms would leave 0 and is raised to 1.
    // The row without ingredients shows that the lemonade itself adds nothing.
    const Case cases[]{{2, 3500, 2 * 4}, {2, 12000, 2 * 1}, {3, 0, 3 * 5}, {1, 1999, 5},
                       {1, 2000, 4},     {1, 8000, 1},      {1, 10000, 1}, {0, 0, 0}};
    for (const Case& served : cases) {
        SCOPED_TRACE(fmt::format("{} ingredients after {} ms", served.ingredients, served.waited));
        Customer& guest = Seat({Food("Lemonade")});
        ASSERT_TRUE(Arrive(guest));
        Served(guest, served.ingredients, served.waited);
        // Read after the dish is reported and before the order is completed, so the difference is
        // what the payment itself adds.
        const int progress = Runner().LevelTargetProgress();
        EXPECT_EQ(ServeLast(guest).tip, served.tip);
        EXPECT_EQ(Runner().LevelTargetProgress() - progress, served.tip) << "a tip counts toward the goal";
        Dismiss(guest);
    }
    Customer& guest = Seat({Food("Lemonade")});
    ASSERT_TRUE(Arrive(guest));
    Served(guest, 2, 3500);
    Served(guest, 1, 0);
    EXPECT_EQ(ServeLast(guest).tip, 8 + 5) << "a guest's tips add up over their dishes";
}

class SeatedWhereTipsKeep : public SeatedForCoins {
protected:
    // A timer of 0 turns the loss off instead of being used as a step length. With 2000, the wait
    // of 60000 ms in the test below would be 30 steps and pay only 1 an ingredient.
    int TipTimer() const override { return 0; }
};

TEST_F(SeatedWhereTipsKeep, WithoutATipTimerATipIsWholeHoweverLongTheWait) {
    Customer& guest = Seat({Food("Lemonade")});
    ASSERT_TRUE(Arrive(guest));
    Served(guest, 2, 60000);
    EXPECT_EQ(ServeLast(guest).tip, 2 * 5);
}

TEST_F(SeatedForCoins, TheThirdDishInARowBeginsAComboAndFromTheFifthEachPaysTheMost) {
    std::vector<std::pair<int, int>> combos;
    RestaurantEvents::ComboIncrementedEvent.Subscribe(
        &*player, [&combos](const DishInOrder&, int level, int coins) { combos.emplace_back(level, coins); });
    Customer& guest = Seat({Food("Lemonade")});
    // Dishes without ingredients worth gold keep tips out of the count, and no frame passes
    // between them to interrupt the row.
    for (int dish = 0; dish < 7; ++dish) {
        Served(guest, 0, 0);
    }
    // Times the kitchen's multiplier of 3.
    EXPECT_THAT(combos, ElementsAre(std::pair(1, 0), std::pair(2, 0), std::pair(3, 30), std::pair(4, 45),
                                    std::pair(5, 60), std::pair(5, 60), std::pair(5, 60)));
    // Before the multiplier the combo pays 10, 15 and then 20, from the third dish on; with it the
    // seven dishes earn 30 + 45 + 180 = 255.
    EXPECT_EQ(Runner().ComboCoinsEarned(), 30 + 45 + 3 * 60);
    // Combo coins are kept apart from the target's progress, and ProgressValue is the sum of the
    // two.
    EXPECT_EQ(Runner().ProgressValue(), Runner().LevelTargetProgress() + Runner().ComboCoinsEarned());
}

/// Mr8 marks his meter, doubles his tip and sends his mark flying while at least four fifths of his patience is left.
TEST_F(SeatedForCoins, Mr8DoublesHisTipAndSendsHisMarkOnlyWhileHeHasHardlyWaited) {
    struct Case {
        const char* guest;
        int patience;
        int tip;
        const char* mark;
    };
    // Four fifths of 8000 is 6400, which still counts; one frame later, at 6384, the tip stays at
    // 6. The third row shows that full patience alone does not double an ordinary guest's tip.
    const Case cases[]{{"restaurant/guests/Mr8", 6400, 2 * 6, "Mr8"},
                       {"restaurant/guests/Mr8", 6384, 6, ""},
                       {"restaurant/customers/Customer", 8000, 6, ""}};
    for (const Case& serving : cases) {
        SCOPED_TRACE(fmt::format("{} with {} ms of 8000 left", serving.guest, serving.patience));
        Customer& guest = Seat({Food("Lemonade")}, "Two", "Left", 8000, serving.guest);
        ASSERT_TRUE(DrainTo(guest, serving.patience));
        // The first character of an empty string is 0, so this asks whether a mark is expected.
        EXPECT_EQ(Shows(guest, "Mr8"), *serving.mark != 0);
        EXPECT_FALSE(Shows(guest, "Like")) << "likes are not this level's goal";
        guest.AddToTip(6);
        const Thanks thanks = ServeLast(guest);
        EXPECT_EQ(thanks.tip, serving.tip);
        EXPECT_EQ(thanks.mark, serving.mark);
        EXPECT_EQ(thanks.celebrated, *serving.mark ? std::vector<std::string>{"Mr8"} : std::vector<std::string>{});
        Dismiss(guest);
    }
}

/// Guests at a level whose goal is likes.
class SeatedForLikes : public Seated {
protected:
    void Open() override {
        Edit(UntimedLevel).Target = {.Type = "likes", .Count = 5};
        Enter(UntimedLevel);
    }
};

TEST_F(SeatedForLikes, ALikeShowsFromHalfThePatienceAndIsGivenForAnOrderCompletedThen) {
    struct Case {
        const char* guest;
        int patience;
        bool likes;
    };
    // Half of 8000 is 4000 and still gives a like, while 3984 is one frame too late. Mr8 at 6400
    // is within both his own limit and this one, so his meter shows both marks.
    const Case cases[]{{"restaurant/customers/Customer", 4000, true},
                       {"restaurant/customers/Customer", 3984, false},
                       {"restaurant/guests/Mr8", 6400, true}};
    // Counted across the cases, because one level runs through them and its progress keeps
    // growing: 1, 1, then 2.
    int likes = 0;
    for (const Case& serving : cases) {
        SCOPED_TRACE(fmt::format("{} with {} ms of 8000 left", serving.guest, serving.patience));
        Customer& guest = Seat({Food("Lemonade")}, "Two", "Left", 8000, serving.guest);
        ASSERT_TRUE(DrainTo(guest, serving.patience));
        EXPECT_EQ(Shows(guest, "Like"), serving.likes);
        const bool isMr8 = std::string_view(serving.guest).ends_with("Mr8");
        EXPECT_EQ(Shows(guest, "Mr8"), isMr8);
        const Thanks thanks = ServeLast(guest);
        EXPECT_EQ(thanks.mark, serving.likes ? "Like" : "") << "Mr8 too gives a like here";
        std::vector<std::string> celebrated;
        // Built in the order in which ServeLast looks for the bursts, Like before Mr8, since the
        // lists are compared in order.
        if (serving.likes) {
            celebrated.emplace_back("Like");
        }
        if (isMr8) {
            celebrated.emplace_back("Mr8");
        }
        EXPECT_EQ(thanks.celebrated, celebrated);
        likes += serving.likes ? 1 : 0;
        EXPECT_EQ(Kitchen().LevelRunner()->LevelTargetProgress(), likes);
        Dismiss(guest);
    }
}

/// Bubbles and plates on their own, with real food pictures.
class Plating : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Lemonade and Bone have a scale of their own and the other foods none, which decides
        // whether a line is scaled by configuration or fitted to a box. Lunch and Picnic, below,
        // hold the same foods and differ in just that.
        kitchen.Foods = {{.Name = "Flatbread", .Levels = {{1}}},
                         {.Name = "Lemonade", .OrderScale = 0.6f, .Levels = {{1}}},
                         {.Name = "Mug", .Levels = {{1}}},
                         {.Name = "Biscuit", .IsAnimalFood = true, .Levels = {{1}}},
                         {.Name = "Bone", .OrderScale = 0.6f, .IsAnimalFood = true, .Levels = {{1}}}};
        kitchen.Aliases = {{.Name = "Lunch", .OrderScale = 0.7f, .Foods = {{"Flatbread"}, {"Lemonade"}}},
                           {.Name = "Picnic", .Foods = {{"Flatbread"}, {"Lemonade"}}}};
        LoadScene(R"(<Object name="Banks">
                       <FoodSpriteBank sprites="foods/FoodFlatbread0, foods/FoodLemonade0, foods/FoodMug, foods/FoodBiscuit0, foods/FoodBiscuit1"/>
                       <DishBank numDishes="12" dishPrefab="restaurant/Dish"/>
                     </Object>
                     <Object name="Guest" template="restaurant/customers/Customer"/>)");
        Find<FoodSpriteBank>("Banks").SetLevels(kitchen, [](const std::string&) { return 0; });
        Find<DishBank>("Banks").SetSpriteBank(Find<FoodSpriteBank>("Banks"));
        // This is a pointer to the fixture's own kitchen, so a change to that configuration is
        // seen through init as well, and the kitchen has to live as long as init is used.
        init.RestaurantConfig = &kitchen;
        init.DishBank = Find<DishBank>("Banks");
    }

    Dish& Plate(const std::vector<std::string>& foods) {
        Dish& dish = *Find<DishBank>("Banks").GetDish();
        dish.CloneFrom(foods);
        return dish;
    }

    CustomerOrder& Bubble(std::vector<DishInfo> lines) {
        auto& bubble = *Template("restaurant/customers/CustomerOrder").Instantiate<CustomerOrder>(Find("Guest"));
        bubble.Setup({std::move(lines)}, clock, init, Find<Customer>("Guest"));
        return bubble;
    }

    /// The scale at which each line of a new bubble is shown.
    std::vector<float> Scales(std::vector<DishInfo> lines) {
        std::vector<float> scales;
        for (const Ref<Dish>& dish : DishesOf(Bubble(std::move(lines)).GetObject())) {
            scales.push_back(dish->DishScale().x);
        }
        return scales;
    }

    GameConfig::Restaurant kitchen;
    TimeSource clock;
    RestaurantInit init;
};

TEST_F(Plating, ADishFitsTheLargestTwentiethOfItsSizeThatTheBoxHoldsAroundItsOwnCentre) {
    Dish& dish = Plate({"Flatbread", "Lemonade"});
    const Rect bounds = dish.GetBounds();
    const Vec3 root = dish.DishPosition();
    ASSERT_GT(bounds.Width(), 100);

    CustomerOrder::ScaleDish(dish, bounds.Size());
    EXPECT_EQ(dish.DishScale(), Vec2(1)) << "it fits already";
    // 4 percent of the size is below the smallest step of 5 percent, so the scale falls to 0.
    CustomerOrder::ScaleDish(dish, bounds.Size() * 0.04f);
    EXPECT_EQ(dish.DishScale(), Vec2(0)) << "not even a twentieth fits";
    EXPECT_EQ(dish.DishPosition(), root);

    dish.CloneFrom({"Flatbread", "Lemonade"});
    // Width allows 0.5 and height 0.8, and the smaller decides. The added unit keeps rounding from
    // losing the step 0.5, yet cannot let 0.55 in: for a width over 100 that step needs more than
    // 5 units.
    CustomerOrder::ScaleDish(dish, bounds.Size() * Vec2(0.5f, 0.8f) + Vec2(1));
    EXPECT_NEAR(dish.DishScale().x, 0.5f, 1e-4f);
    // Bounds are measured unscaled around the root, so the offset of their centre is scaled before
    // it is added to the new position. The dish has to be shifted for the result to fall on the
    // old root.
    const Vec2 centre = Vec2(dish.DishPosition()) + (bounds.Centre() - Vec2(root)) * dish.DishScale();
    EXPECT_NEAR(glm::distance(centre, Vec2(root)), 0, 0.01f) << "the content stays where the dish was";
}

TEST_F(Plating, AnOrderedDishTakesItsOwnScaleOrFitsTheBoxOfItsKind) {
    const float flatbread = Plate({"Flatbread"}).GetBounds().Width();
    const Rect biscuit = Plate({"Biscuit"}).GetBounds();
    // Works the rule out step by step: for a size of 300 in a box of 170, 0.55 gives 165 and fits,
    // 0.6 gives 180 and does not, so 0.55 is returned. Anything small enough ends at 1, as dishes
    // are not enlarged.
    const auto fitted = [](float size, float box) {
        float scale = 0;
        while ((scale + 0.05f) * size <= box) {
            scale += 0.05f;
        }
        return std::min(scale, 1.0f);
    };
    // These lines have a configured scale and ignore the box; the animal food is reduced once more
    // by 0.85, so 0.6 becomes 0.51.
    EXPECT_THAT(Scales({Food("Lemonade"), Food("Bone"), Alias("Lunch")}), ElementsAre(0.6f, 0.6f * 0.85f, 0.7f));
    const std::vector<float> boxed = Scales({Food("Flatbread"), Food("Biscuit"), Alias("Picnic")});
    ASSERT_EQ(boxed.size(), 3u);
    EXPECT_FLOAT_EQ(boxed[0], fitted(flatbread, 170)) << "a plain food fits 170 wide";
    EXPECT_LT(boxed[1], 1) << "an animal food fits 100 wide";
    // The biscuit is limited on both sides, 100 wide and 98 high, and the tighter limit wins.
    EXPECT_FLOAT_EQ(boxed[1], std::min(fitted(biscuit.Width(), 100), fitted(biscuit.Height(), 98)));
    EXPECT_LT(boxed[2], boxed[0]) << "a combination of two, in the same box as one";
}

/// A mug is drawn up from its foot; in a bubble it stands centred on its line all the same, as a dish that had to
/// shrink does, so that the lines are evenly spaced and none reaches into the next.
TEST_F(Plating, EachLineOfABubbleIsCentredOnItsPlace) {
    std::vector<float> middles;
    for (const Ref<Dish>& dish : DishesOf(Bubble({Food("Mug"), Food("Flatbread"), Food("Mug")}).GetObject())) {
        const float root = dish->DishPosition().y;
        // GetBounds ignores the scale, so the distance from root to centre is scaled here to find
        // where the middle is drawn.
        middles.push_back(root + (dish->GetBounds().Centre().y - root) * dish->DishScale().y);
    }
    ASSERT_EQ(middles.size(), 3u);
    EXPECT_NEAR(middles[0] - middles[1], middles[1] - middles[2], 0.5f);
}

TEST_F(Plating, ADishComesBackFromTheBankAsNewEvenWithALayerStillHidden) {
    Dish& dish = Plate({"Flatbread", "Lemonade"});
    // Index 1 is the second food, the lemonade, whose picture is on Layer1.
    dish.HideFood(1);
    dish.ShowAnimalLayer();
    dish.SetScale(Vec2(0.5f));
    dish.SetPosition(Vec3(40, 30, 0));
    Find<DishBank>("Banks").ReturnDish(dish);
    EXPECT_FALSE(dish.GetObject().IsActive());

    const Ref<Dish> again = Find<DishBank>("Banks").GetDish();
    // The remaining checks mean something only if the bank hands out the very dish that was just
    // returned.
    ASSERT_EQ(again.Get(), &dish);
    EXPECT_TRUE(dish.GetFoods().empty());
    EXPECT_EQ(dish.DishScale(), Vec2(1));
    EXPECT_EQ(Vec2(dish.DishPosition()), Vec2(dish.GetObject().Position()));
    const auto layer = [&](std::string_view name) -> SpriteRenderer& {
        return Find<SpriteRenderer>(fmt::format("{}/Root/{}", dish.GetObject().Path(), name));
    };
    EXPECT_FALSE(layer("Animal").IsEnabled());
    // Two foods are needed again, so that Layer1 is in use and its visibility can be checked.
    dish.CloneFrom({"Flatbread", "Lemonade"});
    EXPECT_TRUE(layer("Layer1").IsEnabled()) << "a plate thrown away mid-flip leaves nothing hidden";
}

TEST_F(Plating, AFoodCanTakeTheLevelOfAnotherForItsPicture) {
    LoadScene(R"(<Object name="Pictures"><FoodSpriteBank sprites="foods/FoodBiscuit0, foods/FoodBiscuit1">
                   <foodLevelSubstitutes><FoodLevelSubstitute foodId="Biscuit" foodIdToSubstituteForLevel="Bone"/></foodLevelSubstitutes>
                 </FoodSpriteBank></Object>)");
    auto& bank = Find<FoodSpriteBank>("Pictures");
    // Only Bone is at level 1. Biscuit borrows that level and so gets FoodBiscuit1, although its
    // own level would be 0.
    bank.SetLevels(kitchen, [](const std::string& upgrade) { return upgrade == "Bone" ? 1 : 0; });
    EXPECT_EQ(bank.GetSprite("Biscuit")->ShortName(), "FoodBiscuit1");
    // This bank holds only biscuit pictures, so Bone finds none: the substitution lends a level,
    // not a picture.
    EXPECT_EQ(bank.GetSprite("Bone"), nullptr) << "the name is always the food's own";
}

} // namespace
