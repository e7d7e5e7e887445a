#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

class InputField;
class Label;
class ThrobberEffect;
class Wiggle;

namespace GameConfig {
struct Pet;
}

/// Presents a pet that has just been rescued, before it arrives: its name, its story, a name of the player's choosing
/// and a live copy of the pet. Whatever closes it runs the given action once it has left the screen.
class PetRescueMenu final : public Menu<PetRescueMenu> {
public:
    static void Describe(Schema<PetRescueMenu>& schema);

    static void Show(int houseNum, std::string petId, Template pet, Callback<> onClosed);

    void Init(int houseNum, std::string petId, const Template& pet, Callback<> onClosed);
    /// The name field's end of editing.
    void SetDisplayName();
    void DismissButtonSelected() { Hide(); }
    void SanctuaryButtonSelected() { Hide(); }
    void AdoptButtonSelected() { Hide(); }
    void OnBackPressed() override { Hide(); }
    void AnimMoveOutHandler() override;

private:
    void ShowButtons(const GameConfig::Pet* pet);

    Ref<Label> _petNameText;
    Ref<Label> _petDescText;
    Ref<Object> _petPrefabRoot;
    Ref<InputField> _petDisplayNameText;
    Ref<Object> _dismissButton;
    Ref<Object> _sanctuaryButton;
    Ref<Object> _adoptButton;
    Ref<Wiggle> _wiggle;
    Ref<ThrobberEffect> _throbberEffect;

    int _houseNum = 0;
    std::string _petId;
    Callback<> _onClosedAction;
};
