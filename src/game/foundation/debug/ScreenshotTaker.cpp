/*
 * Photographs each restaurant in turn from one long routine. TakeScreenshots checks that a
 * configuration and a profile are there, removes the tutorials, unlocks everything and starts
 * CoCaptureAll, which awaits CoCapture once per restaurant. The captures cannot overlap, because
 * they share the round info, the game state and the time scale. Each loads a kitchen, clears what
 * covers it, taps its machines into use and writes a picture.
 */
#include "game/foundation/debug/ScreenshotTaker.h"

#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/input/PointerEvent.h"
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
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/FoodConverter.h"
#include "game/restaurant/machines/FoodDistributor.h"
#include "game/restaurant/menus/LevelStartMenu.h"

#include <algorithm>

REGISTER_COMPONENT(ScreenshotTaker);

namespace {

using LoadingModeType = GameState::AbstractGameState::LoadingModeType;

constexpr std::string_view HudScene = "RestaurantHud";
constexpr float FastForwardScale = 6;
constexpr float FastForwardSeconds = 2;
constexpr float TapPause = 0.5f;
// No draw exceeds 1, so this chance passes each time.
constexpr float AlwaysTaps = 1;
constexpr float SlotTapChance = 0.8f;
constexpr float KitTapChance = 0.6f;
constexpr int TapsOnEachKit = 4;

/// The global index of a restaurant's first level.
int FirstLevelOf(const GameConfig::Config& config, int house, int restaurant) {
    // The index counts through the levels of all restaurants. If the first restaurant has 40
    // levels, the second starts at 40. A restaurant that is not in the list gets 0, the first
    // level of all.
    const std::vector<Utilities::LevelInfo> levels = Utilities::LevelInfo::All(config);
    const auto first = std::ranges::find(levels, Utilities::LevelInfo{house, restaurant, 0, 0});
    return first == levels.end() ? 0 : static_cast<int>(first - levels.begin());
}

/// A tap happens when its chance is at least a draw from [0, 1].
bool Happens(float chance) {
    return chance >= Random::Shared().Range(0.0f, 1.0f);
}

void Tap(PointerDownHandler& tapped) {
    tapped.OnPointerDown(PointerEvent{});
}

// A slot is tapped through a method of its own, and this overload lets TapAll treat it like the
// pointer handlers.
void Tap(FoodConverterSlot& slot) {
    slot.HandleTap();
}

template <class Tapped>
void TapAll(float chance, int times = 1) {
    for (const Ref<Tapped>& tapped : Scenes::FindComponents<Tapped>()) {
        for (int tap = 0; tap < times; ++tap) {
            // The reference is tested before each tap, as an earlier one may have emptied it. Each
            // tap also has its own draw: four at a chance of 0.6 come to 2.4 a kit on average.
            if (tapped && Happens(chance)) {
                Tap(*tapped);
            }
        }
    }
}

} // namespace

void ScreenshotTaker::Describe(Schema<ScreenshotTaker>& schema) {
    schema.Handler("TakeScreenshots", &ScreenshotTaker::TakeScreenshots);
}

void ScreenshotTaker::TakeScreenshots() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    // Both are dereferenced without a test further on, so the run stops here, before it has
    // changed anything.
    if (!config || !PlayerData::Profile::Instance()) {
        Log::Warning("Screenshots need the configuration and a player's save");
        return;
    }
    if (const Ref<TutorialSystem> tutorials = Scenes::FindComponent<TutorialSystem>(Include::Inactive)) {
        tutorials->GetObject().Destroy();
    }
    UnlockEverything(*config);
    // CoCapture uses the instance unchecked, so one has to exist before the routine starts.
    if (!RestaurantRoundInfo::Instance()) {
        RestaurantRoundInfo::Create();
    }

    // The run outlasts the scene that began it.
    Scenes::MakePersistent(GetObject());
    StartRoutine(CoCaptureAll());
}

void ScreenshotTaker::UnlockEverything(const GameConfig::Config& config) {
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    for (const GameConfig::House& house : config.Houses) {
        PlayerData::HouseData* record = profile.GetHouse(house.Name);
        // A house without a record in the save is skipped by the loop's own condition.
        for (int r = 0; record && r < static_cast<int>(house.Restaurants.size()); ++r) {
            const GameConfig::Restaurant& restaurant = house.Restaurants[r];
            PlayerData::RestaurantData* saved = record->GetRestaurant(r);
            if (!saved) {
                continue;
            }
            // This is an index from 0: with 40 levels the last is 39. An upgrade's level below is
            // the full count instead, so 3 levels give 3.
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
    // The reference is kept across every wait, so this configuration must stay loaded until the
    // run ends.
    const GameConfig::Config& config = *ConfigPlugin::Current();
    for (const GameConfig::House& house : config.Houses) {
        for (int restaurant = 0; restaurant < static_cast<int>(house.Restaurants.size()); ++restaurant) {
            co_await CoCapture(house.HouseNum, restaurant);
        }
    }
    GameState::GameStateManager::Instance()->SwitchStateTo<WorldMapState>(LoadingModeType::FoodTruck);
    // The object was made persistent, so changing scenes does not remove it and the run has to do
    // so itself.
    GetObject().Destroy();
}

Routine ScreenshotTaker::CoCapture(int house, int restaurant) {
    GameState::GameStateManager& states = *GameState::GameStateManager::Instance();
    // The round is chosen before the switch, so that the restaurant state finds it when it loads.
    RestaurantRoundInfo::Instance()->SetRoundInfo(FirstLevelOf(*ConfigPlugin::Current(), house, restaurant));
    states.SwitchStateTo<RestaurantState>(LoadingModeType::Normal);
    co_await RealSeconds(1);
    const Ref<RestaurantState> level = states.GetGameState<RestaurantState>();
    co_await Until([level] { return level->Initialized(); });
    // A kitchen clears its boosts when it goes, so each gets them anew, and its machines are told.
    for (const BoostType boost : {BoostType::BurnProofer, BoostType::InstaCook}) {
        RestaurantRoundInfo::Instance()->AddBoost(boost, false);
        RestaurantEvents::ActivatedBoostEvent.Raise(boost);
    }
    co_await RealSeconds(2);

    co_await Scenes::Unload(std::string(HudScene));
    // Its start menu would hide the kitchen too; closed unanswered, it neither begins the level nor takes a life.
    LevelStartMenu::Close();
    // Two real seconds at six times the speed give the kitchen about 12 seconds of play. The scale
    // returns to 1 before the taps, so they play out at normal speed.
    Time::SetScale(FastForwardScale);
    co_await RealSeconds(FastForwardSeconds);
    Time::SetScale(1);

    // Something cooking, something served and something waiting, for a kitchen that looks in use.
    TapAll<Kit>(AlwaysTaps, TapsOnEachKit);
    co_await RealSeconds(TapPause);
    TapAll<FoodDistributor>(AlwaysTaps);
    co_await RealSeconds(TapPause);
    TapAll<FoodConverterSlot>(SlotTapChance);
    co_await RealSeconds(TapPause);
    TapAll<Kit>(KitTapChance, TapsOnEachKit);
    co_await RealSeconds(TapPause);

    // The restaurant's index from 0 follows the house's number, so the first restaurant of house 2
    // becomes House2Theme0.png. The names are the same in every run.
    const std::filesystem::path file =
        Folders::Data() / "Screenshots" / fmt::format("House{}Theme{}.png", house, restaurant);
    std::filesystem::create_directories(file.parent_path());
    Screen::Capture().SavePng(file);
    Log::Info("Saved {}", file.string());
    co_await Seconds(1);
}
