/*
 * Runs the phases of a loading screen and leaves their looks and timing to the chosen
 * LoadingScreenMode. Show picks the look and begins the move in, OnUpdate calls the look's update
 * for the present phase, and the look calls SetState to go on. Entering the hold runs the callback
 * given to Show, and entering Disabled hides the root.
 */
#include "game/foundation/loading/LoadingScreen.h"

#include "engine/scene/Schema.h"
#include "game/foundation/loading/LoadingScreenMode.h"

REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Describe(Schema<LoadingScreen>& schema) {
    schema.Field("minimumHoldTime", &LoadingScreen::_minimumHoldTime);
    schema.Required("sceneRoot", &LoadingScreen::_sceneRoot);
    schema.Required("none", &LoadingScreen::_loadingScreenModeNone);
    schema.Required("normal", &LoadingScreen::_loadingScreenModeNormal);
    schema.Required("mansion", &LoadingScreen::_loadingScreenModeMansion);
    schema.Required("helicopter", &LoadingScreen::_loadingScreenModeHelicopter);
    schema.Required("foodTruck", &LoadingScreen::_loadingScreenModeFoodTruck);
}

void LoadingScreen::OnCreate() {
    _instance = this;
    // Hide and SetProgress use the look unchecked, so there has to be one before the first Show.
    _loadingScreenMode = _loadingScreenModeNormal;
    SetState(State::Disabled);
}

Ref<LoadingScreenMode> LoadingScreen::LookFor(LoadingModeType mode) const {
    switch (mode) {
    case LoadingModeType::None: return _loadingScreenModeNone;
    case LoadingModeType::Mansion: return _loadingScreenModeMansion;
    case LoadingModeType::Helicopter: return _loadingScreenModeHelicopter;
    case LoadingModeType::FoodTruck: return _loadingScreenModeFoodTruck;
    default: return _loadingScreenModeNormal;
    }
}

void LoadingScreen::Show(StateRef target, LoadingModeType mode, Callback<StateRef> whenFullyIn) {
    _newGameState = target;
    _actionWhenTransitionFullyIn = std::move(whenFullyIn);
    // All looks are switched off, not just the last, since a Show during a transition may replace
    // one look with another.
    for (const auto& look : {_loadingScreenModeNone, _loadingScreenModeNormal, _loadingScreenModeMansion,
                             _loadingScreenModeHelicopter, _loadingScreenModeFoodTruck}) {
        look->GetObject().SetActive(false);
    }

    _loadingScreenMode = LookFor(mode);
    // The look and the root are active before the look's own Show, so that what it starts plays on
    // active objects.
    _loadingScreenMode->GetObject().SetActive(true);
    _sceneRoot->SetActive(true);
    _loadingScreenMode->Show();
    SetState(State::TransitionIn);
}

void LoadingScreen::Hide() {
    _loadingScreenMode->Hide();
}

void LoadingScreen::SetProgress(float progress) {
    _loadingScreenMode->SetProgress(progress);
}

void LoadingScreen::SetState(State state) {
    _state = state;
    // The clock restarts before the callback runs, so a callback that asks for TicksInState gets
    // the time of the hold and not of the move in.
    _stateStartTime = Time::NowTicks();
    if (state == State::Hold) {
        _actionWhenTransitionFullyIn(_newGameState);
    } else if (state == State::Disabled) {
        _sceneRoot->SetActive(false);
    }
}

void LoadingScreen::OnUpdate() {
    switch (_state) {
    case State::Disabled: break;
    case State::TransitionIn: _loadingScreenMode->UpdateTransitionIn(*this); break;
    case State::Hold: _loadingScreenMode->UpdateHold(*this); break;
    case State::TransitionOut: _loadingScreenMode->UpdateTransitionOut(*this); break;
    }
}
