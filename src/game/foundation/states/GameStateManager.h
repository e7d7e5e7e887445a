#pragma once

#include "engine/scene/BindableEvent.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/states/AbstractGameState.h"

namespace TavikBrennock::Persistence {
class AbstractStateObject;
}

namespace GameState {

/// The game's state machine. It switches states behind the loading screen, passes the frame and the back key to the
/// current one, and begins a game reset.
class GameStateManager final : public Singleton<GameStateManager> {
public:
    using StateRef = Ref<AbstractGameState>;
    using StateChangeEvent = BindableEvent<StateRef>;

    static void Describe(Schema<GameStateManager>& schema);

    /// Enters the default state.
    void StartGame() { StartRoutine(CoDelayEnter()); }

    /// The old state is left, and the new one entered, once the loading screen covers the picture.
    void SwitchStateTo(StateRef state, LoadingModeType mode);
    void SwitchToLastState(LoadingModeType mode) { SwitchStateTo(_lastState, mode); }

    template <class T>
    void SwitchStateTo(LoadingModeType mode) {
        SwitchStateTo(GetGameState<T>(), mode);
    }

    /// Both throw when there is none of that class.
    template <class T>
    Ref<T> GetGameState() const {
        return FirstOf<T>(_gameStates, "State Instance not found for for type ");
    }

    template <class T>
    Ref<T> GetStorageState() const {
        return FirstOf<T>(_stateObjects, "IStateObject instance not found for type ");
    }

    StateRef CurrentState() const { return _currentState; }
    StateRef LastState() const { return _lastState; }
    bool Initialized() const { return _initialized; }

    void OnBackPressed();

    /// Both end early with the action's owner.
    void DelayedCall(float seconds, Callback<> action);
    void WaitWhile(std::function<bool()> condition, Callback<> action);

    /// Stops all input, leaves the current state and starts the game over, inside the process.
    void ResetGame();

    /// Opens the gift of the winter house's second crate. Content and debug tools call it.
    void AwardGiftCrate();

    void OnUpdate() override;

    /// Raised as the new state is entered, before its scenes are there.
    StateChangeEvent OnStateChangeEvent;

private:
    template <class T, class Base>
    static Ref<T> FirstOf(const std::vector<Ref<Base>>& assets, const char* complaint) {
        for (const Ref<Base>& asset : assets) {
            if (const Ref<T> match = asset.template As<T>()) {
                return match;
            }
        }
        throw ContentError(complaint + std::string(TypeName<T>()));
    }

    Routine CoDelayEnter();
    Routine CoWaitWhile(std::function<bool()> condition, Callback<> action);
    Routine CoResetGame();
    void SwapState(StateRef state);

    StateRef _defaultState;
    std::vector<StateRef> _gameStates;
    std::vector<Ref<TavikBrennock::Persistence::AbstractStateObject>> _stateObjects;
    /// Held only to have them loaded.
    std::vector<Ref<DataAsset>> _dataAssets;

    StateRef _currentState;
    StateRef _lastState;
    bool _initialized = false;
    bool _isResetting = false;
};

} // namespace GameState
