#pragma once

#include "engine/core/DateTime.h"
#include "game/data/save/PetInteractionData.h"
#include "game/foundation/menus/Menu.h"

class InputField;
class PetInteractionMenuButton;
class SanctuaryPet;

namespace PlayerData {
struct PetInteractResult;
}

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
    using InteractionType = PlayerData::PetInteractionData::InteractionType;

    void OnDestroy() override;
    void CloseMenu();
    void UnregisterButtons();
    /// A keeper that pets the menu's pet lets go once the player plays with it.
    void HandlePetInteractedEvent(const std::string& petId, const std::string& houseId, InteractionType type,
                                  const PlayerData::PetInteractResult& result);

    Ref<InputField> _petDisplayNameText;
    std::vector<Ref<PetInteractionMenuButton>> _interactionButtons;
    Ref<Object> _blocker;

    Ref<SanctuaryPet> _pet;
};
