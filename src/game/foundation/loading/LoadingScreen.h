#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/states/AbstractGameState.h"

class LoadingScreenMode;

/// Covers every change of game state. It moves in, tells the switch when the screen is covered, holds while the new
/// state loads, and moves out once it has been asked to and has held long enough. A `LoadingScreenMode` is its look.
class LoadingScreen final : public Component {
public:
    enum class State { Disabled, TransitionIn, Hold, TransitionOut };
    using StateRef = Ref<GameState::AbstractGameState>;

    static void Describe(Schema<LoadingScreen>& schema);

    static Ref<LoadingScreen> Instance() { return _instance; }
    /// Whether a loading screen is on the screen; not while there is none.
    static bool IsUp() { return _instance && _instance->IsDisplayed(); }

    /// `whenFullyIn` gets `target` back as the hold begins. During a transition, this starts over.
    void Show(StateRef target, LoadingModeType mode, Callback<StateRef> whenFullyIn);
    void Hide();
    void SetProgress(float progress);
    void SetState(State state);

    /// Until the very end of the move out.
    bool IsDisplayed() const { return _sceneRoot->IsActive(); }
    bool IsDoneLoading() const { return _state == State::Disabled || _state == State::TransitionOut; }
    bool AbleToHide() const { return _state == State::Hold && TicksInState() >= Time::ToTicks(_minimumHoldTime); }
    Time::Ticks TicksInState() const { return Time::Since(_stateStartTime); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<LoadingScreenMode> LookFor(LoadingModeType mode) const;

    static inline Ref<LoadingScreen> _instance;

    float _minimumHoldTime = 0;
    Ref<Object> _sceneRoot;
    Ref<LoadingScreenMode> _loadingScreenModeNone;
    Ref<LoadingScreenMode> _loadingScreenModeNormal;
    Ref<LoadingScreenMode> _loadingScreenModeMansion;
    Ref<LoadingScreenMode> _loadingScreenModeHelicopter;
    Ref<LoadingScreenMode> _loadingScreenModeFoodTruck;

    State _state = State::Disabled;
    Time::Ticks _stateStartTime = 0;
    Ref<LoadingScreenMode> _loadingScreenMode;
    StateRef _newGameState;
    Callback<StateRef> _actionWhenTransitionFullyIn;
};
