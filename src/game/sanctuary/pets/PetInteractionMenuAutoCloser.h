#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class PetInteractionMenu;

/// Closes the pet menu when the player taps outside it (a tap on a pet keeps it open), and keeps the player from
/// renaming the pet while the last rename is still on its way to the save.
class PetInteractionMenuAutoCloser final : public Component, public SelectionHandler {
public:
    static void Describe(Schema<PetInteractionMenuAutoCloser>& schema);

    /// The name field's selection.
    void StartedEditingPetName();
    /// The name field's end of editing.
    void FinishedEditingPetName() { _isEditingName = false; }

    void OnDeselect() override { _gameObjectDeselected = true; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool KeepsMenuOpen(const Ref<Object>& pressed) const;

    Ref<PetInteractionMenu> _petInteractionMenu;

    bool _isEditingName = false;
    bool _savingDateShown = false;
    bool _gameObjectDeselected = false;
};
