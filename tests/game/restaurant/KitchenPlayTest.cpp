/*
 * Plays the real kitchens with scripted taps and checks what a player meets there: new kits,
 * boosts, signs, treat buttons, upgraded looks and how hard each level is. Each test puts what it
 * needs into the fixture's profile first, then calls EnterLevel, which builds a new Restaurant,
 * and mostly Start, which goes through the start menu. Objects of one level belong to its
 * Restaurant, so after another EnterLevel they must be looked up again. The sweep at the end runs
 * whole kitchens as parameterized tests, one for each pair of kitchen and pace.
 */
#include "game/restaurant/KitchenPlay.h"

#include "drive/Sight.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/restaurant/dishes/PlateFullEffect.h"
#include "game/restaurant/hud/RestaurantUITopBar.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/FoodConverter.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// Start is not called here, so the cook script has to take the level from its start menu all the
// way to its end.
TEST_F(KitchenPlay, TheFirstLevelIsServedThroughTaps) {
    EnterLevel(0, 0, 0);
    Play("cook");
    EXPECT_TRUE(Runner().IsWon());
}

// Levels 3 and 4 stand on either side of the unlock: the salad kit is missing in the first and
// present in the second.
TEST_F(KitchenPlay, AKitComesInAtItsLevelAndAnnouncesItsFoodOnce) {
    EnterLevel(3, 0, 3);
    Start();
    EXPECT_FALSE(Sight::Find("KitSalad"));
    EnterLevel(4, 0, 4);
    Start();
    // The script waits until the pop-up has gone before the checks. The Salad flag must then be
    // set and the Cheese flag not, so showing one food marks only that food.
    Play("until NewFoodUnlockedPopUp \n wait 1 \n tap NewFoodUnlockedPopUp/Continue \n gone NewFoodUnlockedPopUp");
    EXPECT_TRUE(Sight::Find("KitSalad"));
    EXPECT_TRUE(profile->GetHouse("FirstHouse")->GetRestaurant(0)->GetUpgrade("Salad")->FoodUnlockPopUpShown);
    EXPECT_FALSE(profile->GetHouse("FirstHouse")->GetRestaurant(0)->GetUpgrade("Cheese")->FoodUnlockPopUpShown);
}

/// Boosts taken for one round, whether at its start or during it, give the next level nothing: neither its cook and
/// burn times nor the frozen look of its top bar.
TEST_F(KitchenPlay, ABoostOfOneRoundIsGoneInTheNext) {
    EnterLevel(2, 0, 2);
    Start();
    // The level already runs, so each boost is both put on the round and announced by the event.
    for (const BoostType boost : {BoostType::InstaCook, BoostType::BurnProofer, BoostType::TimeFreeze}) {
        RestaurantRoundInfo::Instance()->AddBoost(boost, false);
        Restaurant::Events::ActivatedBoostEvent.Raise(boost);
    }
    // These look their component up at each call, because EnterLevel below replaces the kitchen
    // and the HUD. A reference taken now would still point at the first level's griddle.
    const auto griddle = [] { return Scenes::Find("/Kitchen/Griddle")->GetComponent<FoodConverter>(); };
    const auto frozen = [] { return Scenes::FindComponent<RestaurantUITopBar>()->IsTimeFrozen(); };
    EXPECT_EQ(griddle()->CookTime(), 0);
    EXPECT_EQ(griddle()->OvercookTime(), 0);
    EXPECT_TRUE(frozen());

    // Nothing here clears the boosts by hand; entering the next round has to do it. The frozen
    // look is checked both before and after Start, so neither the load nor the start may bring it
    // back.
    EnterLevel(3, 0, 3);
    EXPECT_EQ(griddle()->CookTime(), 3000);
    EXPECT_EQ(griddle()->OvercookTime(), 9000);
    EXPECT_FALSE(frozen());
    Start();
    EXPECT_FALSE(frozen());
    EXPECT_FALSE(RestaurantRoundInfo::Instance()->IsBoostEnabled(BoostType::InstaCook));
}

/// Bread that finds every plate taken says so once, above its griddle, until that sign has gone again.
TEST_F(KitchenPlay, APlateFullSignShowsOncePerGriddleAtATime) {
    EnterLevel(1, 0, 1);
    Start();
    FoodConverter& griddle = *Scenes::Find("/Kitchen/Griddle")->GetComponent<FoodConverter>();
    // Three flatbreads take up the plates, so that the bread from the griddle finds no room.
    for (int bread = 0; bread < 3; ++bread) {
        ASSERT_TRUE(Scenes::Find("/Kitchen/Plates")
                        ->GetComponent<Machine>()
                        ->PlaceFood("Flatbread", nullptr, nullptr, nullptr));
    }
    // The dough is expected in the griddle's first slot, the one that is watched from here on.
    ASSERT_TRUE(griddle.PlaceFood("Dough", nullptr, nullptr, nullptr));
    auto& slot = *griddle.Slots().front()->GetComponent<FoodConverterSlot>();
    ASSERT_TRUE(game->StepUntil([&] { return slot.GetState() == CookingSlot::State::Complete; }, 5));
    const auto signs = [] { return Scenes::FindComponents<PlateFullEffect>().size(); };

    // Both taps are refused, as the bread has nowhere to go, and the second comes while the first
    // one's sign is still due or showing. One sign after the step shows that the second tap added
    // none.
    EXPECT_FALSE(slot.HandleTap());
    EXPECT_FALSE(slot.HandleTap());
    game->Step();
    EXPECT_EQ(signs(), 1u);
    EXPECT_TRUE(griddle.PlateFullShown());
    // Once the sign has gone the griddle must forget it, or the third tap would show nothing.
    ASSERT_TRUE(game->StepUntil([&] { return signs() == 0; }, 2));
    EXPECT_FALSE(griddle.PlateFullShown());
    EXPECT_FALSE(slot.HandleTap());
    game->Step();
    EXPECT_EQ(signs(), 1u);
    EXPECT_EQ(slot.GetState(), CookingSlot::State::Complete) << "the bread stays where it is";
}

/// Both treat buttons, once the player has come far enough for them, lie wholly on the screen and off every kit and
/// station of each kitchen, with all of its kits in.
TEST_F(KitchenPlay, TheTreatButtonsCoverNothingThatIsTapped) {
    profile->SetInventoryFromList(
        {InventoryItem{.Id = "Boost_Popsicle", .Quantity = 2}, InventoryItem{.Id = "Boost_IceCream", .Quantity = 2}});
    for (const LateLevel& kitchen : LateLevels) {
        SCOPED_TRACE(fmt::format("{} kitchen {}", kitchen.house, kitchen.restaurant));
        EnterLateLevel(kitchen);
        Start();
        // The button is an upright rectangle, so it lies on the screen when its lowest and its
        // highest corner both do.
        const Rect screen{Vec2(0), Vec2(Screen::Size())};
        for (const char* treat : {"/Hud/Treats/Popsicle", "/Hud/Treats/IceCream"}) {
            const std::optional<Rect> button = Sight::AreaOf(*Scenes::Find(treat));
            ASSERT_TRUE(button) << treat;
            EXPECT_TRUE(screen.Contains(button->min) && screen.Contains(button->max)) << treat;
            std::vector<Ref<Object>> tapped;
            for (const Ref<Kit>& kit : Scenes::FindComponents<Kit>()) {
                tapped.push_back(kit->GetObject());
            }
            for (const Ref<MachineSlot>& slot : Scenes::FindComponents<MachineSlot>()) {
                tapped.push_back(slot->GetObject());
            }
            for (const Ref<Object>& object : tapped) {
                // An object without an area covers nothing, so it passes.
                const std::optional<Rect> area = Sight::AreaOf(*object);
                EXPECT_FALSE(area && area->Overlaps(*button)) << treat << " covers " << object->Path();
            }
        }
    }
}

/// The HUD's pools lend a copy by its own switch, not by whether it shows: copies taken while the HUD is hidden are
/// never lent twice.
TEST_F(KitchenPlay, TheHudsPoolsLendEachCopyOnceEvenWhileHidden) {
    EnterLevel(1, 0, 1);
    Start();
    for (const char* name : {"/Hud/ComboTexts", "/Hud/IceCreamFlights"}) {
        SCOPED_TRACE(name);
        Object& holder = *Scenes::Find(name);
        const ObjectPooler& pool = *holder.GetComponent<ObjectPooler>();
        // With the holder off, no copy shows, even one that has been switched on. A pool that went
        // by what shows would offer the same copy again, and the insert below would catch it.
        holder.SetActive(false);
        std::set<Object*> lent;
        // Switching the copy on is what marks it as lent. The loop relies on the pool giving
        // nothing once each child is out, and so on it not making new copies.
        while (const Ref<Object> copy = pool.GetObject()) {
            ASSERT_TRUE(lent.insert(copy.Get()).second) << copy->Path() << " was lent twice";
            copy->SetActive(true);
        }
        EXPECT_EQ(lent.size(), holder.Children().size());
        // The copies go back and the holder comes on again, so that the pool is left as it was
        // found.
        for (Object* copy : lent) {
            copy->SetActive(false);
        }
        holder.SetActive(true);
    }
}

/// The kitchens' looks that follow the player's upgrades, and show while a slot works.
TEST_F(KitchenPlay, SlotEffectsTakeThePlayersLevelAndShowWhileTheirSlotWorks) {
    const auto upgrade = [this](const char* house, int restaurant, const char* name, int level) {
        profile->GetHouse(house)->GetRestaurant(restaurant)->GetUpgrade(name)->Level = level;
    };
    // The looks of the other upgrade levels are switched off, so the search has to include
    // inactive objects.
    const auto at = [](const std::string& path) { return Scenes::Find("/Kitchen/" + path, Include::Inactive); };
    const auto showing = [&](const std::string& path) {
        return at(path)->IsActiveInTree() && at(path)->GetComponent<Animator>()->GetBool("ShowEffect");
    };
    // The levels are set before EnterLevel, so that the kitchen finds them when it is built. Level
    // 2 of the tap must give lever L2 alone, and level 1 of the dough the paper Napkin1.
    upgrade("FirstHouse", 0, "LemonadeTap", 2);
    upgrade("FirstHouse", 0, "Dough", 1);
    EnterLevel(19, 0, 19);
    for (const char* glass : {"LemonadeTap/Glass0", "LemonadeTap/Glass1"}) {
        EXPECT_FALSE(at(fmt::format("{}/Lever/L0", glass))->IsActive());
        EXPECT_FALSE(at(fmt::format("{}/Lever/L1", glass))->IsActive());
        EXPECT_TRUE(at(fmt::format("{}/Lever/L2", glass))->IsActive());
    }
    EXPECT_EQ(at("Plates/Plate0/Paper")->GetComponent<SpriteRenderer>()->GetSprite()->Name(),
              "machines/flatbread/Napkin1");
    Start();
    EXPECT_TRUE(game->StepUntil([&] { return showing("LemonadeTap/Glass0/Lever/L2"); }, 120));

    // The first kitchen has levels 0 to 19, so 20 is the first level of the second kitchen.
    EnterLevel(20, 1, 0);
    Start();
    EXPECT_TRUE(game->StepUntil(
        [&] {
            // The oven works only when something is baked, unlike the tap above, which is just
            // waited for. Each try cooks a little and then looks; a glow on one of the three
            // shelves is enough.
            Play("cook 0.5 0.5");
            return showing("Oven/Shelf0/Warmth") || showing("Oven/Shelf1/Warmth") || showing("Oven/Shelf2/Warmth");
        },
        60));

    upgrade("Lakeside", 0, "Cocoa", 2);
    // Lakeside begins after the 20 and 25 levels of the first house, at 45, so this is level 69,
    // its last.
    EnterLevel(45 + 24, 0, 24, "Lakeside");
    Start();
    EXPECT_TRUE(game->StepUntil([&] { return showing("CocoaUrn/Mug0/Steam/L2"); }, 600));
    EXPECT_FALSE(at("CocoaUrn/Mug0/Steam/L0")->GetComponent<Animator>()->GetBool("ShowEffect"));
}

enum class Pace { Quick, Slow, Idle };

/// One kitchen, all its levels, played at one pace.
struct KitchenAtPace {
    const char* house;
    int restaurant;
    /// Of all the game's levels, that of the kitchen's first.
    int firstLevel;
    int levels;
    Pace pace;
};

// GoogleTest finds this by the parameter's type and uses it in its messages; without it the struct
// would be printed as raw bytes.
void PrintTo(const KitchenAtPace& kitchen, std::ostream* out) {
    *out << fmt::format("{} kitchen {}, {}", kitchen.house, kitchen.restaurant, EnumName(kitchen.pace));
}

std::vector<KitchenAtPace> EveryKitchenAtEveryPace() {
    struct Kitchen {
        const char* house;
        int restaurant;
        int levels;
    };
    // The order matters, since each kitchen's first level is the sum of the counts before it: 0,
    // 20, 45 and 70. With three paces each, the four kitchens make twelve tests.
    constexpr Kitchen Kitchens[] = {
        {"FirstHouse", 0, 20}, {"FirstHouse", 1, 25}, {"Lakeside", 0, 25}, {"Hilltop", 0, 25}};
    std::vector<KitchenAtPace> all;
    int first = 0;
    for (const Kitchen& kitchen : Kitchens) {
        for (const Pace pace : {Pace::Quick, Pace::Slow, Pace::Idle}) {
            all.push_back({kitchen.house, kitchen.restaurant, first, kitchen.levels, pace});
        }
        first += kitchen.levels;
    }
    return all;
}

/// Each kitchen at each pace is a test of its own, so that they can run side by side.
class KitchenSweep : public KitchenPlay, public testing::WithParamInterface<KitchenAtPace> {};

/// Every kitchen, all its levels: a quick player wins each; a slow one wins the first five and hardly any of the last
/// five; one who does nothing loses every level that can be lost.
TEST_P(KitchenSweep, EveryLevelIsWonQuicklyAndLostSlowly) {
    const KitchenAtPace& kitchen = GetParam();
    constexpr int Few = 5;
    int lateWinsWhenSlow = 0;
    for (int level = 0; level < kitchen.levels; ++level) {
        EnterLevel(kitchen.firstLevel + level, kitchen.restaurant, level, kitchen.house);
        Play(kitchen.pace == Pace::Quick ? "cook 0.5" : kitchen.pace == Pace::Slow ? "cook 1.5" : "cook 0 300");
        const bool won = Runner().IsWon();
        SCOPED_TRACE(fmt::format("level {}: {}", level, won ? "won" : EnumName(Runner().FailType())));
        switch (kitchen.pace) {
        case Pace::Quick: EXPECT_TRUE(won); break;
        case Pace::Slow:
            // Levels 0 to 4 must be won; from 5 on, the slow player may win or lose.
            EXPECT_TRUE(won || level >= Few);
            // In a kitchen of 25 levels this counts wins from level 20 on, in one of 20 from level
            // 15 on.
            lateWinsWhenSlow += won && level >= kitchen.levels - Few;
            break;
        case Pace::Idle:
            // The first level of each kitchen is left out, as it need not end in a fail for an
            // idle player.
            if (level > 0) {
                EXPECT_NE(Runner().FailType(), LevelFailType::None);
            }
            break;
        }
    }
    // The count stays 0 at the other two paces, so this limit only bears on the slow one.
    EXPECT_LE(lateWinsWhenSlow, 1);
}

// GoogleTest wants unique names of letters, digits and underscores, so the parts are joined
// without spaces, as in FirstHouse0Quick.
INSTANTIATE_TEST_SUITE_P(Kitchens, KitchenSweep, testing::ValuesIn(EveryKitchenAtEveryPace()),
                         [](const testing::TestParamInfo<KitchenAtPace>& info) {
                             return fmt::format("{}{}{}", info.param.house, info.param.restaurant,
                                                EnumName(info.param.pace));
                         });

} // namespace
