/*
 * Binds the fields and the tap handler that planner buttons share to their layouts, and supplies
 * fallbacks that only log the concrete type's name.
 */
#include "game/worldmap/PlannerButton.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(PlannerButton);
REGISTER_COMPONENT(PolaroidButton);

void PlannerButton::Describe(Schema<PlannerButton>& schema) {
    schema.Field("envelope", &PlannerButton::_envelope);
    schema.Field("activeButton", &PlannerButton::_activeButton);
    schema.Field("emptyNode", &PlannerButton::_emptyNode);
    schema.Field("pixieDust", &PlannerButton::PixieDust);
    // HandleButton is virtual, so a call through this member pointer reaches the concrete button's
    // override, and derived kinds need only inherit the schema.
    schema.Handler("HandleButton", &PlannerButton::HandleButton);
}

void PlannerButton::GiveLetter() {
    Log::Info("Give Letter Function does nothing in {0} class. ", Type().name);
}

void PolaroidButton::Describe(Schema<PolaroidButton>& schema) {
    schema.Inherit<PlannerButton>();
    schema.Field("polaroid", &PolaroidButton::_polaroid);
    schema.Field("icon", &PolaroidButton::_icon);
    schema.Field("label", &PolaroidButton::_label);
}

void PolaroidButton::HandleButton() {
    Log::Warning("Button handling not implememnted for {0}", Type().name);
}
