#include "game/sanctuary/pets/PetInteractionMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/InputField.h"
#include "game/sanctuary/pets/PetInteractionMenuButton.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(PetInteractionMenu);

void PetInteractionMenu::Describe(Schema<PetInteractionMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("petDisplayNameText", &PetInteractionMenu::_petDisplayNameText);
    schema.Required("interactionButtons", &PetInteractionMenu::_interactionButtons);
    schema.Field("blocker", &PetInteractionMenu::_blocker);
    schema.Handler("SetDisplayName", &PetInteractionMenu::SetDisplayName);
}

void PetInteractionMenu::Show(SanctuaryPet& pet) {
    if (const Ref<PetInteractionMenu> open = Instance(); open && !open->IsHiding()) {
        open->Init(pet);
        return;
    }
    Ref<SanctuaryPet> shown = pet;
    Open([shown](PetInteractionMenu& menu) {
        if (shown) {
            menu.Init(*shown);
        }
    });
}

void PetInteractionMenu::Init(SanctuaryPet& pet) {
    UnregisterButtons();
    _pet = pet;
    _petDisplayNameText->SetText(pet.Data() ? pet.Data()->DisplayName : "");
    for (const Ref<PetInteractionMenuButton>& button : _interactionButtons) {
        button->Setup(pet);
    }
}

DateTime PetInteractionMenu::PetNameChanged() const {
    return _pet && _pet->Data() ? _pet->Data()->NameLastChanged : DateTime();
}

void PetInteractionMenu::SetDisplayName() {
    if (_pet) {
        _pet->SetDisplayName(_petDisplayNameText->Text());
    }
}

void PetInteractionMenu::OnBackPressed() {
    CloseMenu();
}

void PetInteractionMenu::CloseMenu() {
    if (IsHiding()) {
        return;
    }
    UnregisterButtons();
    Hide();
}

void PetInteractionMenu::UnregisterButtons() {
    for (const Ref<PetInteractionMenuButton>& button : _interactionButtons) {
        if (button) {
            button->UnregisterPetEvents();
        }
    }
}

void PetInteractionMenu::AnimMoveOutHandler() {
    MenuBase::AnimMoveOutHandler();
}

void PetInteractionMenu::OnDestroy() {
    UnregisterButtons();
}
