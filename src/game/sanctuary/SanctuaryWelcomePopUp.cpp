/*
 * Announces the closed core loop and then hides the pop-up.
 */
#include "game/sanctuary/SanctuaryWelcomePopUp.h"

#include "engine/scene/Schema.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(SanctuaryWelcomePopUp);

void SanctuaryWelcomePopUp::Describe(Schema<SanctuaryWelcomePopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("Okay", &SanctuaryWelcomePopUp::Okay);
}

void SanctuaryWelcomePopUp::Okay() {
    // A second press during the hiding is dropped, so one closing raises CoreLoopClosed once.
    if (IsHiding()) {
        return;
    }
    SanctuaryEvents::CoreLoopClosed();
    Hide();
}
