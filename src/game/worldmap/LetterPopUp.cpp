#include "game/worldmap/LetterPopUp.h"

#include "engine/scene/Schema.h"
#include "game/worldmap/WorldMapEvents.h"

REGISTER_COMPONENT(LetterPopUp);

void LetterPopUp::Describe(Schema<LetterPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("Ok", &LetterPopUp::Ok);
}

void LetterPopUp::OnBackPressed() {
    if (IsHiding()) {
        return;
    }
    Hide();
    WorldMapEvents::LetterPopUpClosed();
}
