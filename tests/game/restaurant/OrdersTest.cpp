/*
 * Checks how a kitchen's config becomes prices, odds and queues of orders, and how level time and
 * pacing are reckoned. The fixture builds a small kitchen in code; Repo joins it with the upgrade
 * levels for an OrderQueue to draw on. Repo and OrderSizes read the fixture when called, so a test
 * changes the kitchen or the levels first and asks afterwards.
 */
#include "game/data/config/records/General.h"
#include "game/data/config/records/Restaurant.h"
#include "game/restaurant/level/OrderQueue.h"
#include "game/restaurant/level/TimeSource.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Orders : public EngineTest {
protected:
    Orders() {
        const auto food = [](const char* name, int gold, const char* kit = "") {
            return GameConfig::Food{.Name = name, .Kit = kit, .Levels = {{gold}, {gold * 2}}};
        };
        // Cheese belongs to this kit, which opens at 12, so Repo's default of 10 keeps Cheesy out.
        kitchen.Kits = {{"Late", 12}};
        kitchen.Foods = {food("Bun", 2), food("Patty", 5), food("Leaf", 1), food("Cheese", 3, "Late"),
                         food("Juice", 4)};
        // Juice may be ordered alone, which gives the kitchen two kinds of dish, burgers and
        // juice. It must stay last, since a test below reaches it through back().
        kitchen.Foods.back().InOrder = true;
        kitchen.Dishes = {{.Name = "Burger", .Layer = {.Food = "Bun", .Layers = {{"Patty"}, {"Leaf"}, {"Cheese"}}}}};
        kitchen.Aliases = {{.Name = "Plain", .Foods = {{"Bun"}, {"Patty"}}},
                           {.Name = "Green", .Foods = {{"Bun"}, {"Patty"}, {"Leaf"}}},
                           {.Name = "Cheesy", .Foods = {{"Bun"}, {"Cheese"}}}};
    }

    // A food missing from the levels is at 0, its first price; -1 makes it earn nothing.
    OrderInfoRepo Repo(int lastLevelUnlocked = 10) const {
        return {kitchen, {lastLevelUnlocked, [this](const std::string& food) {
                              return levels.contains(food) ? levels.at(food) : 0;
                          }}};
    }

    std::vector<std::size_t> OrderSizes(const GameConfig::Sublevel& sublevel) const {
        OrderQueue queue(Repo(), sublevel, {});
        std::vector<std::size_t> sizes;
        while (const auto order = queue.GetNextOrder()) {
            sizes.push_back(order->Dishes.size());
        }
        return sizes;
    }

    GameConfig::Restaurant kitchen;
    std::map<std::string, int> levels;
};

} // namespace

// Each update of 16.6667 ms counts as 16, so two make 32 and not 33. One Unpause ends both Pauses,
// and the second spent in between adds nothing.
TEST(LevelClock, DropsFractionsAndStandsStillWhilePaused) {
    TimeSource clock;
    clock.Update(0.0166667f);
    clock.Pause();
    clock.Pause();
    clock.Update(1);
    clock.Unpause();
    clock.Update(0.0166667f);
    EXPECT_EQ(clock.Milliseconds(), 32);
}

// General times are in seconds and come out in milliseconds, while the sublevel's 700 is taken as
// it is. A lone value fills both ends of its window, and a least wait of 20 gives way to the
// greatest, 15.
TEST(LevelPacing, ASublevelOverridesTheGeneralWindows) {
    const LevelPacing pacing({.Spawn = 2.5f, .MinWait = 20, .MaxWait = 15, .MinDensity = 1.5f}, {.FirstSpawn = {700}});
    EXPECT_EQ(pacing.firstSpawn, 700);
    EXPECT_EQ(pacing.spawnInterval, (LevelPacing::Window{2500, 2500}));
    EXPECT_EQ(pacing.waitTime, (LevelPacing::Window{15000, 15000}));
    EXPECT_EQ(pacing.density, (LevelPacing::Window{1.5f, 1.5f}));
}

TEST_F(Orders, ADishIsWorthItsUpgradedFoodsAndWaitsForItsKit) {
    // Green earns 2 for Bun and 10 for Patty, whose level 7 lies past its list and falls back to
    // the last price. Leaf at -1 adds nothing and is not counted.
    levels = {{"Leaf", -1}, {"Patty", 7}};
    const OrderInfoRepo repo = Repo();
    EXPECT_EQ(repo.GetPossibleDishInfo("Green")->Gold, 12);
    EXPECT_EQ(repo.GetPossibleDishInfo("Green")->NumIngredientsWorthGold, 2);
    EXPECT_EQ(repo.GetPossibleDishInfo("Cheesy"), nullptr);
    EXPECT_NE(Repo(12).GetPossibleDishInfo("Cheesy"), nullptr);
}

TEST_F(Orders, DrawsAreEvenOverKindsOfDishAndSizesFollowTheDensity) {
    constexpr int Draws = 10000;
    const OrderInfoRepo repo = Repo();
    std::map<std::string, int> dishes;
    std::map<int, int> sizes;
    for (int i = 0; i < Draws; ++i) {
        ++dishes[repo.GetRandomDishInfo()->Name];
        ++sizes[OrderQueue::GetNumDishes(2, 2)];
    }
    // The chance is shared between kinds first: Juice gets half, and Plain and Green split the
    // burgers' half. The margin of 200 is at least four standard deviations, so chance rarely
    // fails the test.
    EXPECT_NEAR(dishes["Juice"], Draws / 2.0, 200);
    EXPECT_NEAR(dishes["Plain"], Draws / 4.0, 200);
    EXPECT_NEAR(sizes[1], 3235, 200);
    EXPECT_NEAR(sizes[3], 3049, 200);

    // A fun dish comes at the kitchen's share of fun, whatever the number of ordinary kinds.
    kitchen.Foods.back().Fun = true;
    kitchen.FunDishes = 0.25f;
    const OrderInfoRepo fun = Repo();
    int juices = 0;
    for (int i = 0; i < Draws; ++i) {
        juices += fun.GetRandomDishInfo()->Name == "Juice";
    }
    EXPECT_NEAR(juices, Draws / 4.0, 200);
}

TEST_F(Orders, AnUntimedLevelQueuesJustEnoughForItsTarget) {
    EXPECT_THAT(OrderSizes({.Density = 3, .Target = {"dishes", 10}}), ElementsAre(3, 3, 3, 1));
    EXPECT_THAT(OrderSizes({.Density = 1, .Target = {"likes", 2}}), ElementsAre(1, 1));
    kitchen.Aliases.clear();
    // Only Juice, at 4 gold, is left to order. Three bring 12 and the combo adds 10, which is 22,
    // one short of the target, so one more dish follows.
    EXPECT_THAT(OrderSizes({.Density = 3, .Combo = 10, .Target = {"money", 23}}), ElementsAre(3, 1));

    EXPECT_THAT(OrderSizes({.Orders = {{{{"Juice"}, {"Soup"}}}}}), ElementsAre(1));
    EXPECT_TRUE(log.TakeError("Impossible dish: Soup"));
}

TEST_F(Orders, AKitchenThatCannotMeetTheTargetIsAnErrorAndNotAHang) {
    levels = {{"Bun", -1}, {"Patty", -1}, {"Leaf", -1}, {"Cheese", -1}, {"Juice", -1}};
    EXPECT_THAT(OrderSizes({.Target = {"money", 50}}), ElementsAre());
    EXPECT_TRUE(log.TakeError("no dish that is worth any"));

    kitchen = {};
    EXPECT_THAT(OrderSizes({.Timer = 60, .Target = {"dishes", 5}}), ElementsAre());
    EXPECT_TRUE(log.TakeError("no dish that can be ordered"));
}

TEST_F(Orders, AnOrderPutInFrontComesNextUnlessItNamesSomethingUnknown) {
    OrderQueue queue(Repo(), {.Density = 1, .Target = {"dishes", 2}}, {});
    // A single unknown name refuses the whole order here, while an order listed in the sublevel
    // only loses that dish.
    EXPECT_FALSE(queue.AddOrderToFrontOfOrderQueue({"Juice", "Soup"}));
    EXPECT_TRUE(log.TakeError("Impossible dish: Soup"));
    EXPECT_EQ(queue.Count(), 2);

    ASSERT_TRUE(queue.AddOrderToFrontOfOrderQueue({"Plain", "Juice"}));
    EXPECT_EQ(queue.Count(), 3);
    const std::optional<OrderInfo> next = queue.GetNextOrder();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->Dishes.size(), 2u);
    EXPECT_EQ(next->Dishes[0].Name, "Plain");
    EXPECT_EQ(next->Dishes[1].Name, "Juice");
}
