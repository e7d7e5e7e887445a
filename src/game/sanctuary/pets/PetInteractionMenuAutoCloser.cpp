/*
 * Uses the event system's selection to notice taps outside the pet menu. The component keeps
 * itself selected, so a press elsewhere deselects it and sets a flag, and the next update looks at
 * what was pressed and closes the menu if need be. While the name is being edited the selection is
 * left to the name field.
 */
#include "game/sanctuary/pets/PetInteractionMenuAutoCloser.h"

#include "engine/input/EventSystem.h"
#include "engine/platform/DeviceClock.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/InputField.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/input/CustomStandaloneInputModule.h"
#include "game/foundation/localization/Localize.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(PetInteractionMenuAutoCloser);

namespace {

/// How long a rename takes to reach the save, as far as the menu is concerned.
constexpr double RenameSavingSeconds = 5;

} // namespace

void PetInteractionMenuAutoCloser::Describe(Schema<PetInteractionMenuAutoCloser>& schema) {
    schema.Required("petInteractionMenu", &PetInteractionMenuAutoCloser::_petInteractionMenu);
    schema.Handler("StartedEditingPetName", &PetInteractionMenuAutoCloser::StartedEditingPetName);
    schema.Handler("FinishedEditingPetName", &PetInteractionMenuAutoCloser::FinishedEditingPetName);
}

void PetInteractionMenuAutoCloser::OnCreate() {
    EventSystem::Select(GetObject());
}

// Walks from the pressed object up through its parents, so a press on a child of the menu or of a
// pet counts too. A press on nothing gives a null object and closes the menu.
bool PetInteractionMenuAutoCloser::KeepsMenuOpen(const Ref<Object>& pressed) const {
    for (Ref<Object> each = pressed; each; each = each->Parent()) {
        if (each == Ref<Object>(GetObject()) || each->GetComponent<SanctuaryPet>()) {
            return true;
        }
    }
    return false;
}

void PetInteractionMenuAutoCloser::OnUpdate() {
    if (_gameObjectDeselected) {
        _gameObjectDeselected = false;
        if (!KeepsMenuOpen(CustomStandaloneInputModule::GetLastPointerPress())) {
            _petInteractionMenu->OnBackPressed();
        }
    }
    // Taking the selection back lets the next outside tap deselect it again. Doing so during
    // editing would pull the selection away from the name field.
    if (!_petInteractionMenu->IsHiding() && !_isEditingName) {
        EventSystem::Select(GetObject());
    }
}

void PetInteractionMenuAutoCloser::StartedEditingPetName() {
    InputField& field = *_petInteractionMenu->PetInputField();
    const DateTime savedBy = _petInteractionMenu->PetNameChanged().AddSeconds(RenameSavingSeconds);
    // With a rename at 12:00:00, a tap on the field at 12:00:03 falls before 12:00:05 and editing
    // ends at once; from 12:00:05 on it goes ahead.
    if (DeviceClock::UtcNow() < savedBy) {
        field.EndEditing();
        // The alert appears once in this component's life, while later early attempts are still
        // refused, silently.
        if (!_savingDateShown) {
            AlertPop::Show({.id = "petNameSaving",
                            .title = Utils::Localize("Pet_Saving_Title"),
                            .message = Utils::Localize("Pet_Saving_Desc"),
                            .width = AlertPop::UsualWidth,
                            .buttons = {Utils::Localize("OK")}},
                           true);
            _savingDateShown = true;
        }
        return;
    }
    _isEditingName = true;
}
