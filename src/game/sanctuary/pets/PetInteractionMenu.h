#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/menus/Menu.h"

class InputField;
class PetInteractionMenuButton;
class SanctuaryPet;

/// The menu of a tapped pet: its name, which the player may change, and a button for each way of playing with it.
/// A tap on another pet fills the open menu again for that one.
class PetInteractionMenu final : public Menu<PetInteractionMenu> {
public:
    static void Describe(Schema<PetInteractionMenu>& schema);

    static void Show(SanctuaryPet& pet);

    void Init(SanctuaryPet& pet);
    /// The name field's end of editing.
    void SetDisplayName();
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

    Ref<SanctuaryPet> GetPet() const { return _pet; }
    Ref<InputField> PetInputField() const { return _petDisplayNameText; }
    /// When the pet was last renamed here.
    DateTime PetNameChanged() const;

private:
    void OnDestroy() override;
    void CloseMenu();
    void UnregisterButtons();

    Ref<InputField> _petDisplayNameText;
    std::vector<Ref<PetInteractionMenuButton>> _interactionButtons;
    Ref<Object> _blocker;

    Ref<SanctuaryPet> _pet;
};
