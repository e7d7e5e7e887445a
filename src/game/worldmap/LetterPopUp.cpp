/*
 * Closes the letter and then raises the map's event for it, with OK and the back key sharing one
 * path.
 */
#include "game/worldmap/LetterPopUp.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "game/worldmap/WorldMapEvents.h"

REGISTER_COMPONENT(LetterPopUp);
REGISTER_COMPONENT(LetterPopupOpener);

void LetterPopUp::Describe(Schema<LetterPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("Ok", &LetterPopUp::Ok);
}

void LetterPopUp::OnBackPressed() {
    // A second press during the hiding would raise the event twice.
    if (IsHiding()) {
        return;
    }
    Hide();
    WorldMapEvents::LetterPopUpClosed();
}

void LetterPopupOpener::Describe(Schema<LetterPopupOpener>& schema) {
    schema.Field("skeletonGraphic", &LetterPopupOpener::_skeletonGraphic);
}
