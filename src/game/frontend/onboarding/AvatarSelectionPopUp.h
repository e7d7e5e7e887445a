#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

class AvatarHolder;
class Button;
class InputField;
class Label;
class ProfanityFilter;

/// Where a player changes their avatar picture and nickname, opened from their avatar on the HUD. The back key closes
/// it without saving.
class AvatarSelectionPopUp final : public Menu<AvatarSelectionPopUp> {
public:
    /// Empty tiles after the last picture, so that it can come to the middle of the list. The list opens with its
    /// first picture at the left edge rather than a row of empty places before it.
    static constexpr int SpacerTiles = 3;

    static void Describe(Schema<AvatarSelectionPopUp>& schema);

    static void Show(AvatarHolder& avatarHolderButton);

    void Confirm();
    void ConfirmNickNameError();
    void OnBackPressed() override { Hide(); }

    /// The player tapped a tile of the list.
    void SelectAvatar(AvatarHolder& tile);

private:
    void Init(AvatarHolder& avatarHolderButton);
    void AddSpacers();

    Routine CoCentreOnSelected();

    Ref<Object> _errorPopup;
    Template _avatarPrefab;
    Template _avatarEndPrefab;
    Ref<Object> _avatarParent;
    Ref<Object> _avatarHolderRectTrans;
    Ref<Button> _enterNickName;
    Ref<InputField> _inputFieldNickName;
    Ref<Label> _errorText;
    Ref<ProfanityFilter> _profanityFilter;

    int _avatarIndex = 0;
    Ref<AvatarHolder> _avatarHolder;
    Ref<AvatarHolder> _avatarHolderButton;
};
