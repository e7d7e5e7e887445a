#include "drive/Sight.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

/// The real kitchens, entered as the sanctuary's Play button would, by a player who has reached the level.
class KitchenPlay : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Play("tap Accept");
        // The back end waits for the title screen's Play; all before it is ready by then.
        ASSERT_TRUE(game->StepUntil([] { return PluginManager::GetPlugin<AnalyticSystem>() != nullptr; }));
        game->Wait(1);
        profile.emplace("kitchen-player");
    }

    void TearDown() override {
        PlayTest::TearDown();
        profile.reset();
    }

    /// Counts levels from the first of the house; the kitchen's own progress stands at the level.
    void EnterLevel(int levelIndex, int restaurant, int levelInRestaurant) {
        profile->GetHouse("FirstHouse")->GetRestaurant(restaurant)->LastLevelUnlocked = levelInRestaurant;
        RestaurantRoundInfo& round =
            RestaurantRoundInfo::Instance() ? *RestaurantRoundInfo::Instance() : RestaurantRoundInfo::Create();
        round.SetRoundInfo(levelIndex);
        GameState::GameStateManager::Instance()->SwitchStateTo<RestaurantState>(
            GameState::AbstractGameState::LoadingModeType::None);
        const Ref<Restaurant> previous = Scenes::FindComponent<Restaurant>();
        ASSERT_TRUE(game->StepUntil([previous] {
            const Ref<Restaurant> restaurant = Scenes::FindComponent<Restaurant>();
            return restaurant && restaurant != previous && restaurant->LevelRunner();
        }));
        Play("tap LevelStartMenu/Play");
        ASSERT_TRUE(game->StepUntil([] { return Scenes::FindComponent<Restaurant>()->HasStarted(); }));
    }

    static RestaurantLevelRunner& Runner() { return *Scenes::FindComponent<Restaurant>()->LevelRunner(); }

    std::optional<PlayerData::Profile> profile;
};

TEST_F(KitchenPlay, TheFirstLevelIsServedThroughTaps) {
    EnterLevel(0, 0, 0);
    Play("cook");
    EXPECT_TRUE(Runner().IsWon());
}

TEST_F(KitchenPlay, EveryLevelIsPlayed) {
    for (int level = 0; level < 45; ++level) {
        const int restaurant = level < 20 ? 0 : 1;
        for (const char* pace : {"0 300", "1.5", "0.5"}) {
            EnterLevel(level, restaurant, restaurant == 0 ? level : level - 20);
            Play(fmt::format("cook {}", pace));
            fmt::print("LEVEL {} {} {}\n", level, pace, Runner().IsWon() ? "won" : EnumName(Runner().FailType()));
        }
    }
}

} // namespace
