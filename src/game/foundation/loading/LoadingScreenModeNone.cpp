/*
 * Passes through each phase in a single update, showing nothing and ignoring the minimum hold
 * time.
 */
#include "game/foundation/loading/LoadingScreenModeNone.h"

#include "engine/scene/Schema.h"
#include "game/foundation/loading/LoadingScreen.h"

REGISTER_COMPONENT(LoadingScreenModeNone);

void LoadingScreenModeNone::UpdateTransitionIn(LoadingScreen& screen) {
    // The hold cannot be left out, since entering it runs the callback given to
    // LoadingScreen::Show.
    screen.SetState(LoadingScreen::State::Hold);
}

void LoadingScreenModeNone::UpdateHold(LoadingScreen& screen) {
    screen.SetState(LoadingScreen::State::TransitionOut);
}

void LoadingScreenModeNone::UpdateTransitionOut(LoadingScreen& screen) {
    screen.SetState(LoadingScreen::State::Disabled);
}
