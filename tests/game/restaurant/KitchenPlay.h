#pragma once

#include "engine/scene/Scenes.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <optional>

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
        profile->SetTutorialCharacter("Janet");
        profile->SetAvatarData("Chef", 0);
    }

    void TearDown() override {
        PlayTest::TearDown();
        profile.reset();
    }

    /// Counts levels from the first of all; the kitchen's own progress stands at the level.
    void EnterLevel(int levelIndex, int restaurant, int levelInRestaurant, const char* house = "FirstHouse") {
        // Whatever the last level left open would stand in front of this one.
        while (MenuManager::Instance()->HasMenus()) {
            MenuManager::Instance()->CloseTopMenu();
        }
        profile->GetHouse(house)->GetRestaurant(restaurant)->LastLevelUnlocked = levelInRestaurant;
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
    }

    /// A late level of each kitchen, with every kit and station in.
    struct LateLevel {
        const char* house;
        int restaurant;
        int levelIndex;
        int level;
    };
    static constexpr LateLevel LateLevels[] = {
        {"FirstHouse", 0, 19, 19}, {"FirstHouse", 1, 44, 24}, {"Lakeside", 0, 69, 24}, {"Hilltop", 0, 94, 24}};

    /// For a player who has come that far, and opened every kitchen on the way.
    void EnterLateLevel(const LateLevel& kitchen) {
        for (int level = 0; level < 30; ++level) {
            profile->FakeProcessLevelComplete(level);
        }
        EnterLevel(kitchen.levelIndex, kitchen.restaurant, kitchen.level, kitchen.house);
    }

    /// Through the level's start menu, as a player does.
    void Start() {
        const auto started = [] { return Scenes::FindComponent<Restaurant>()->HasStarted(); };
        Play("wait 1");
        ASSERT_FALSE(started()) << "Only the menu's Play begins a level";
        Play("tap LevelStartMenu/Play");
        ASSERT_TRUE(game->StepUntil(started));
    }

    static RestaurantLevelRunner& Runner() { return *Scenes::FindComponent<Restaurant>()->LevelRunner(); }

    std::optional<PlayerData::Profile> profile;
};
