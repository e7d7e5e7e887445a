/*
 * Runs the menu of one pet at a time and ties its life to that pet's events. Show() either refills
 * the open menu or opens a new one, and both ways end in Init(), which points the name field, the
 * buttons and the event subscription at the pet. Closing tells the other listeners first, then
 * detaches the buttons and starts hiding; the menu's own subscription lasts until the hiding
 * animation ends or the menu is destroyed.
 */
#include "game/sanctuary/pets/PetInteractionMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/InputField.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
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
    // A menu that is already on its way out is not refilled, since it would still disappear; a new
    // one is opened instead.
    if (const Ref<PetInteractionMenu> open = Instance(); open && !open->IsHiding()) {
        open->Init(pet);
        return;
    }
    // The callback holds a Ref and tests it, so a pet destroyed before the menu is ready leaves
    // the menu unfilled.
    Ref<SanctuaryPet> shown = pet;
    Open([shown](PetInteractionMenu& menu) {
        if (shown) {
            menu.Init(*shown);
        }
    });
}

void PetInteractionMenu::Init(SanctuaryPet& pet) {
    // Init() also runs on a menu that is already showing a pet, so the buttons let go of the old
    // pet first.
    UnregisterButtons();
    _pet = pet;
    _petDisplayNameText->SetText(pet.Data() ? pet.Data()->DisplayName : "");
    for (const Ref<PetInteractionMenuButton>& button : _interactionButtons) {
        button->Setup(pet);
    }
    // Unsubscribing first keeps a single subscription when the menu is refilled.
    SanctuaryEvents::PetInteractedEvent.Unsubscribe(this);
    SanctuaryEvents::PetInteractedEvent.Subscribe(this, &PetInteractionMenu::HandlePetInteractedEvent);
}

void PetInteractionMenu::HandlePetInteractedEvent(const std::string& /*petId*/, const std::string& /*houseId*/,
                                                  InteractionType /*type*/,
                                                  const PlayerData::PetInteractResult& /*result*/) {
    // The ids of the event are not compared; what counts is whether the menu's own pet is being
    // petted.
    if (!_pet || !_pet->BeingPet()) {
        return;
    }
    if (const Ref<SanctuaryCharacter> keeper = _pet->Character()) {
        keeper->SetPetting(false);
        keeper->PetSpot = nullptr;
        keeper->Pet = nullptr;
        keeper->SetState(SanctuaryCharacter::State::GoToIdleSpot);
        _pet->SetCharacter(nullptr);
    }
    // The pet goes idle only when nothing is left to play; otherwise its state is not touched
    // here.
    if (!_pet->Data() || !_pet->Data()->AreAnyInteractionsAvailable()) {
        _pet->SetState(SanctuaryPet::State::Idle);
    }
}

// Without a pet or its record this is a default DateTime.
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
    // A second close during the hiding animation must not announce the closing again.
    if (IsHiding()) {
        return;
    }
    if (_pet) {
        SanctuaryEvents::PetInteractionMenuClosed(*_pet);
    }
    UnregisterButtons();
    Hide();
}

void PetInteractionMenu::UnregisterButtons() {
    for (const Ref<PetInteractionMenuButton>& button : _interactionButtons) {
        // This also runs from OnDestroy(), when a button may already be gone.
        if (button) {
            button->UnregisterPetEvents();
        }
    }
}

void PetInteractionMenu::AnimMoveOutHandler() {
    SanctuaryEvents::PetInteractedEvent.Unsubscribe(this);
    MenuBase::AnimMoveOutHandler();
}

void PetInteractionMenu::OnDestroy() {
    SanctuaryEvents::PetInteractedEvent.Unsubscribe(this);
    UnregisterButtons();
}
