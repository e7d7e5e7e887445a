/*
 * Moves a loading screen from its transition in through the hold to the transition out, by
 * comparing the ticks spent in a state with an animation's length. A hide request is only a flag
 * that the hold reads, so one made during the move in waits.
 */
#include "game/foundation/loading/TimedLoadingScreenMode.h"

#include "game/foundation/loading/LoadingScreen.h"

void TimedLoadingScreenMode::Show() {
    // A request left from before would cut the new hold short.
    _hideRequested = false;
    PlayIn();
}

void TimedLoadingScreenMode::UpdateTransitionIn(LoadingScreen& screen) {
    if (screen.TicksInState() >= Time::ToTicks(_inSeconds)) {
        // In this order, because the state that the hold enters may at once begin another transition.
        PlayHold();
        screen.SetState(LoadingScreen::State::Hold);
    }
}

void TimedLoadingScreenMode::UpdateHold(LoadingScreen& screen) {
    if (_hideRequested && screen.AbleToHide()) {
        _hideRequested = false;
        PlayOut();
        screen.SetState(LoadingScreen::State::TransitionOut);
    }
}

void TimedLoadingScreenMode::UpdateTransitionOut(LoadingScreen& screen) {
    if (screen.TicksInState() >= Time::ToTicks(_outSeconds)) {
        screen.SetState(LoadingScreen::State::Disabled);
    }
}
