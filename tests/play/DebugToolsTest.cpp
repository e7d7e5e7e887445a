#include "engine/assets/Files.h"
#include "engine/platform/Folders.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "support/PlayTest.h"

#include <filesystem>

namespace {

using DebugTools = PlayTest;

} // namespace

TEST_F(DebugTools, EveryKitchenIsPicturedWithEverythingOpenInMemoryOnly) {
    if (!Files::Exists("scenes/House1Restaurant1.xml")) {
        GTEST_SKIP() << "there is no kitchen to picture";
    }
    Play("tap Accept \n until Play \n tap Play \n wait 6 \n state states/Test \n until Screenshots");
    const std::filesystem::path pictures = Folders::Data() / "Screenshots";
    const GameConfig::House& house = ConfigPlugin::Current()->Houses.front();
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    int houseWrites = 0;
    profile.HouseDataChangedEvent.Subscribe(&profile, [&] { ++houseWrites; });

    Play("tap Screenshots \n wait 5 \n gone Tools");
    const PlayerData::RestaurantData& kitchen = *profile.GetHouse(house.Name)->GetRestaurant(0);
    EXPECT_EQ(kitchen.LastLevelUnlocked, house.Restaurants.front().GetNumLevels() - 1);

    // The world map, where the run ends, is not in the game yet.
    game->AllowError("worldmap1");
    EXPECT_TRUE(game->StepUntil([&] { return std::filesystem::exists(pictures / "House0Theme1.png"); }, 60));
    EXPECT_TRUE(std::filesystem::exists(pictures / "House0Theme0.png"));
    EXPECT_EQ(houseWrites, 0);
}
