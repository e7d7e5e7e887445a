/*
 * Drives the switch between states. SwitchStateTo hands the target to the loading screen, whose
 * callback, SwapState, exits the old state, remembers it as the last one and enters the new one.
 * The first state goes through the same path, after a routine has unloaded surplus scenes. A reset
 * leaves the current state and loads a separate scene; once it has begun, swaps and back presses
 * are ignored.
 */
#include "game/foundation/states/GameStateManager.h"

#include "engine/input/Raycaster.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/persistence/AbstractStateObject.h"
#include "game/renovation/GiftOpenPopUp.h"

namespace GameState {

REGISTER_COMPONENT(GameStateManager);

namespace {

constexpr float EnterDelay = 0.1f;
constexpr std::string_view GiftHouse = "HouseXmas";
constexpr std::string_view GiftCrate = "gift2";

} // namespace

void GameStateManager::Describe(Schema<GameStateManager>& schema) {
    schema.Field("defaultState", &GameStateManager::_defaultState);
    schema.Field("gameStates", &GameStateManager::_gameStates);
    schema.Field("stateObjects", &GameStateManager::_stateObjects);
    schema.Field("dataAssets", &GameStateManager::_dataAssets);
    schema.Field("onStateChange", &GameStateManager::OnStateChangeEvent);
    schema.Handler("AwardGiftCrate", &GameStateManager::AwardGiftCrate);
}

Routine GameStateManager::CoDelayEnter() {
    // Works on a snapshot of the loaded scenes, from the back. It stops at one, so the first scene
    // stays whatever its name: of three, the third and then the second are looked at.
    for (std::vector<Ref<Scene>> scenes = Scenes::Loaded(); scenes.size() > 1; scenes.pop_back()) {
        if (const Ref<Scene> scene = scenes.back(); scene && scene->Name() != "__INIT__") {
            Log::Warning("Unloading scene '{}' to avoid duplication while running game", scene->Name());
            co_await Scenes::Unload(scene->Name());
        }
    }
    co_await Seconds(EnterDelay);

    if (_defaultState) {
        // Set before the switch, so it tells that the game has begun, not that a state has been
        // entered: the current state stays null until the loading screen calls SwapState.
        _initialized = true;
        SwitchStateTo(_defaultState, LoadingModeType::None);
    } else {
        Log::Error("No default scene set in Game State Manager");
    }
}

void GameStateManager::SwitchStateTo(StateRef state, LoadingModeType mode) {
    if (!state) {
        Log::Error("There is no state to switch to");
        return;
    }
    LoadingScreen::Instance()->Show(*state, mode, {this, &GameStateManager::SwapState});
}

void GameStateManager::SwapState(StateRef state) {
    // The loading screen may call back after a reset has begun. Entering a state then would start
    // loading scenes that the reset is about to replace.
    if (_isResetting) {
        return;
    }
    // Exit must come before enter. ExitState counts its unloading as in progress, and the next
    // state's loading waits for that count to reach zero. If a state is switched to itself,
    // entering first would also let ExitState stop the loading just begun.
    if (_currentState) {
        _currentState->ExitState(*this);
    }
    // Done before EnterState, so that the new state already counts as the active one when it
    // chooses its scene. On the first swap the last state becomes null, and SwitchToLastState
    // would then only log an error.
    _lastState = std::exchange(_currentState, state);
    _currentState->EnterState(*this);
    OnStateChangeEvent.Raise(_currentState);
}

void GameStateManager::OnUpdate() {
    if (_currentState) {
        _currentState->UpdateState(*this);
    }
}

void GameStateManager::OnBackPressed() {
    if (_currentState && !_isResetting) {
        _currentState->OnBackPressed();
    }
}

void GameStateManager::DelayedCall(float seconds, Callback<> action) {
    // One Seconds object is made here and kept by the condition. Making it inside the lambda would
    // give a new one at each test.
    WaitWhile([delay = Seconds(seconds)] { return !delay.IsDone(); }, std::move(action));
}

void GameStateManager::WaitWhile(std::function<bool()> condition, Callback<> action) {
    StartRoutine(CoWaitWhile(std::move(condition), std::move(action)));
}

Routine GameStateManager::CoWaitWhile(std::function<bool()> condition, Callback<> action) {
    // The action is tested first, so once it is empty the wait ends without running a condition
    // that may refer to the same owner.
    co_await While([&] { return action && condition(); });
    action();
}

void GameStateManager::ResetGame() {
    // The exchange returns the old flag, so the first call passes and a repeated one returns here.
    if (std::exchange(_isResetting, true)) {
        return;
    }
    for (const Ref<Raycaster>& raycaster : Scenes::FindComponents<Raycaster>()) {
        raycaster->SetEnabled(false);
    }
    StartRoutine(CoResetGame());
}

Routine GameStateManager::CoResetGame() {
    if (_currentState) {
        _currentState->ExitState(*this);
        // ExitState only starts the unloading, as a routine on this manager. The wait lets it
        // finish before the reset scene replaces everything.
        co_await While(AbstractGameState::IsUnloading);
    }
    Scenes::Load("ResetGame", LoadMode::Single);
}

void GameStateManager::AwardGiftCrate() {
    const GameConfig::House* house = nullptr;
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        const auto found = std::ranges::find(config->SeasonalEvents, GiftHouse, &GameConfig::House::Name);
        // Points into the configuration's own entry and is not a copy.
        house = found != config->SeasonalEvents.end() ? &*found : nullptr;
    }
    if (!house) {
        Log::Error("NO SEASONAL EVENT CONFIG");
    }
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // Each lookup depends on the one before, so a missing profile, house or crate ends in the same
    // null and the same log line.
    PlayerData::HouseData* record = profile ? profile->GetHouse(GiftHouse) : nullptr;
    PlayerData::CrateData* crate = record ? record->GetCrate(GiftCrate) : nullptr;
    if (!crate) {
        Log::Error("NO CRATE DATA");
    }
    GiftOpenPopUp::Show(house, crate);
}

} // namespace GameState
