/*
 * Forwards a trap scene's animation event to the menus that can show a rescue. The task menu is
 * told whenever it exists, the popup only when the event comes from its own scene.
 */
#include "game/frontend/popups/TrappedPetRescueAnimationComplete.h"

#include "engine/scene/Schema.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/progression/tasks/TaskSystemMenu.h"

REGISTER_COMPONENT(TrappedPetRescueAnimationComplete);

void TrappedPetRescueAnimationComplete::Describe(Schema<TrappedPetRescueAnimationComplete>& schema) {
    schema.Handler("AnimationEvent_Rescued", &TrappedPetRescueAnimationComplete::AnimationEvent_Rescued);
}

void TrappedPetRescueAnimationComplete::AnimationEvent_Rescued() {
    // The task menu's picture plays the same rescue, and hears only one in progress.
    if (const Ref<TaskSystemMenu> menu = TaskSystemMenu::Instance()) {
        menu->PetRescueAnimationComplete();
    }
    // Comparing objects keeps the end of another trap scene from completing this popup's rescue.
    if (const Ref<TrappedPetPopup> popup = TrappedPetPopup::Instance();
        popup && popup->TrappedPet() == Ref<Object>(GetObject())) {
        popup->PetRescueAnimationComplete();
    }
}
