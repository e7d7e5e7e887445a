#include "game/foundation/debug/ScreenshotTaker.h"

#include "engine/core/Waits.h"
#include "engine/platform/Folders.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/foundation/states/WorldMapState.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelStartMenu.h"

#include <algorithm>

REGISTER_COMPONENT(ScreenshotTaker);

namespace {

using LoadingModeType = GameState::AbstractGameState::LoadingModeType;

constexpr std::string_view HudScene = "RestaurantHud";
constexpr float FastForwardScale = 6;
constexpr float FastForwardSeconds = 2;

/// The global index of a restaurant's first level.
int FirstLevelOf(const GameConfig::Config& config, int house, int restaurant) {
    const std::vector<Utilities::LevelInfo> levels = Utilities::LevelInfo::All(config);
    const auto first = std::ranges::find(levels, Utilities::LevelInfo{house, restaurant, 0, 0});
    return first == levels.end() ? 0 : static_cast<int>(first - levels.begin());
}

} // namespace

void ScreenshotTaker::Describe(Schema<ScreenshotTaker>& schema) {
    schema.Handler("TakeScreenshots", &ScreenshotTaker::TakeScreenshots);
}

void ScreenshotTaker::TakeScreenshots() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config || !PlayerData::Profile::Instance()) {
        Log::Warning("Screenshots need the configuration and a player's save");
        return;
    }
    if (const Ref<TutorialSystem> tutorials = Scenes::FindComponent<TutorialSystem>(Include::Inactive)) {
        tutorials->GetObject().Destroy();
    }
    UnlockEverything(*config);
    RestaurantRoundInfo& round =
        RestaurantRoundInfo::Instance() ? *RestaurantRoundInfo::Instance() : RestaurantRoundInfo::Create();
    round.AddBoost(BoostType::BurnProofer, false);
    round.AddBoost(BoostType::InstaCook, false);

    // The run outlasts the scene that began it.
    Scenes::MakePersistent(GetObject());
    StartRoutine(CoCaptureAll());
}

void ScreenshotTaker::UnlockEverything(const GameConfig::Config& config) {
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    for (const GameConfig::House& house : config.Houses) {
        PlayerData::HouseData* record = profile.GetHouse(house.Name);
        for (int r = 0; record && r < static_cast<int>(house.Restaurants.size()); ++r) {
            const GameConfig::Restaurant& restaurant = house.Restaurants[r];
            PlayerData::RestaurantData* saved = record->GetRestaurant(r);
            if (!saved) {
                continue;
            }
            saved->LastLevelUnlocked = restaurant.GetNumLevels() - 1;
            for (const GameConfig::Upgrade& upgrade : restaurant.Upgrades) {
                if (PlayerData::UpgradeData* level = saved->GetUpgrade(upgrade.Name)) {
                    level->Level = upgrade.GetNumLevels();
                }
            }
        }
    }
}

Routine ScreenshotTaker::CoCaptureAll() {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    for (const GameConfig::House& house : config.Houses) {
        for (int restaurant = 0; restaurant < static_cast<int>(house.Restaurants.size()); ++restaurant) {
            co_await CoCapture(house.HouseNum, restaurant);
        }
    }
    GameState::GameStateManager::Instance()->SwitchStateTo<WorldMapState>(LoadingModeType::FoodTruck);
    GetObject().Destroy();
}

Routine ScreenshotTaker::CoCapture(int house, int restaurant) {
    GameState::GameStateManager& states = *GameState::GameStateManager::Instance();
    RestaurantRoundInfo::Instance()->SetRoundInfo(FirstLevelOf(*ConfigPlugin::Current(), house, restaurant));
    states.SwitchStateTo<RestaurantState>(LoadingModeType::Normal);
    co_await RealSeconds(1);
    const Ref<RestaurantState> level = states.GetGameState<RestaurantState>();
    co_await Until([level] { return level->Initialized(); });
    co_await RealSeconds(2);

    co_await Scenes::Unload(std::string(HudScene));
    // Its start menu would hide the kitchen too; closed unanswered, it neither begins the level nor takes a life.
    LevelStartMenu::Close();
    Time::SetScale(FastForwardScale);
    co_await RealSeconds(FastForwardSeconds);
    Time::SetScale(1);

    const std::filesystem::path file =
        Folders::Data() / "Screenshots" / fmt::format("House{}Theme{}.png", house, restaurant);
    std::filesystem::create_directories(file.parent_path());
    Screen::Capture().SavePng(file);
    Log::Info("Saved {}", file.string());
    co_await Seconds(1);
}
