/*
 * Runs the debug tool that pictures the kitchens and judges it by what it leaves behind: picture
 * files, the boosts announced for each kitchen, and no change to the saved houses. The test
 * subscribes to the events before it taps the tool, so that nothing raised during the run is
 * missed. Without the first kitchen's asset bundle the test is skipped.
 */
#include "engine/assets/Files.h"
#include "engine/platform/Folders.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <filesystem>
#include <map>
#include <set>

namespace {

using DebugTools = PlayTest;

} // namespace

TEST_F(DebugTools, EveryKitchenIsPicturedWithEverythingOpenInMemoryOnly) {
    if (!Files::Exists("AssetBundles/Android/house1restaurant1")) {
        GTEST_SKIP() << "there is no kitchen to picture";
    }
    Play("tap Accept \n until Play \n tap Play \n wait 6 \n state states/Test \n until Screenshots");
    const std::filesystem::path pictures = Folders::Data() / "Screenshots";
    const GameConfig::House& house = ConfigPlugin::Current()->Houses.front();
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    int houseWrites = 0;
    profile.HouseDataChangedEvent.Subscribe(&profile, [&] { ++houseWrites; });

    // Each kitchen is pictured with the burn-proof and instant-cook boosts, which it is told of once it is set up.
    std::map<std::pair<int, int>, std::set<BoostType>> boosted;
    RestaurantEvents::ActivatedBoostEvent.Subscribe(&profile, [&](BoostType boost) {
        const RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
        // Filed under the house and kitchen being played at that moment. A set takes a boost
        // announced twice as one.
        boosted[{round.HouseNumber, round.RestaurantNumber}].insert(boost);
    });
    Play("tap Screenshots \n wait 5 \n gone Tools");
    const PlayerData::RestaurantData& kitchen = *profile.GetHouse(house.Name)->GetRestaurant(0);
    // Levels count from 0, so a kitchen of 40 levels is fully open at 39.
    EXPECT_EQ(kitchen.LastLevelUnlocked, house.Restaurants.front().GetNumLevels() - 1);

    // The world map, where the run ends, is not in the game yet.
    game->AllowError("worldmap1");
    // Waits for the second kitchen's picture; the first one's is expected to be there by then.
    EXPECT_TRUE(game->StepUntil([&] { return std::filesystem::exists(pictures / "House0Theme1.png"); }, 60));
    EXPECT_TRUE(std::filesystem::exists(pictures / "House0Theme0.png"));
    const std::set<BoostType> both{BoostType::BurnProofer, BoostType::InstaCook};
    for (const int pictured : {0, 1}) {
        // A kitchen that was told of no boost gets an empty set from the lookup and fails the
        // comparison.
        EXPECT_EQ(boosted[std::pair(0, pictured)], both) << pictured;
    }
    EXPECT_EQ(houseWrites, 0);
}
