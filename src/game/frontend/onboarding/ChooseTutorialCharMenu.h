#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

class Animator;
class AvatarHolder;
class Button;
class Image;
class InputField;
class Label;
class ProfanityFilter;
class SkeletonGraphic;
class Sprite;

/// A new player's first menu: they choose the keeper who will be their partner, hear a word from her, then type a
/// nickname and choose an avatar picture, and hear her greet them by name. Where the configuration leaves nickname and
/// avatar out, the player keeps the default nickname and the first picture.
class ChooseTutorialCharMenu final : public Menu<ChooseTutorialCharMenu> {
public:
    struct Events {
        /// The player has been through the whole menu.
        static inline Event<> CharacterTutorialCompleteEvent;
    };

    /// The partners, by the index that their buttons pass.
    enum class Partner { Janet = 0, Monica = 1, Olivia = 2 };

    static void Describe(Schema<ChooseTutorialCharMenu>& schema);

    static void Show();
    /// A new player has no partner or no nickname yet, or put the game away before the menu's last message.
    static bool IsNeeded();
    /// Any index but 1 and 2 is Janet.
    static Partner PartnerAt(int nameIndex);
    static std::string_view NameOf(Partner partner);

    void CharacterPicked(int nameIndex);
    void Sure();
    void NotSure();
    void CharacterMsg();
    void NickName();
    void ConfirmNickNameError();
    void CharacterNickNameMsg();

    /// The player tapped a tile of the list.
    void SelectAvatar(AvatarHolder& tile);

    /// Nothing: the player is led through to the end.
    void OnBackPressed() override {}
    /// Nothing: the menu closes itself once the player is through.
    void AnimMoveOutHandler() override {}

    void OnUpdate() override;

private:
    enum PanelIndex { ChoosePanel = 0, PartnerMessagePanel = 1, NicknamePanel = 2, NicknameMessagePanel = 3 };

    void Init();
    void FillAvatarList();
    void SetPanel(int index, bool active);
    SkeletonGraphic* SpineOf(Partner partner) const;
    void ShowError(const std::string& key);

    Routine CoWaitForLoadingScreen();
    Routine CoPickCharacter();
    Routine CoConfirmCharacter();
    Routine CoNickname();
    Routine CoSkipNickname();
    Routine TypingDelay(std::string text, Ref<Label> label);

    std::vector<Ref<Object>> _popups;
    Ref<Object> _areYouSurePopup;
    Ref<Object> _errorPopup;
    Template _avatarPrefab;
    Ref<Object> _avatarParent;
    std::vector<Asset<Sprite>> _charSprites;
    std::vector<Ref<Image>> _charImages;
    std::vector<Ref<Label>> _nameText;
    Ref<Label> _pickCharText;
    Ref<Label> _areYouSureText;
    Ref<Label> _pickedCharText;
    Ref<Label> _nicknameText;
    Ref<Label> _errorText;
    Ref<Label> _youSureNameText;
    Ref<Button> _enterNickName;
    Ref<Button> _areYouSureYes;
    Ref<Button> _areYouSureNo;
    Ref<InputField> _inputFieldNickName;
    Ref<Animator> _charAnimator;
    Ref<ProfanityFilter> _profanityFilter;
    Ref<SkeletonGraphic> _janetSpine;
    Ref<SkeletonGraphic> _monicaSpine;
    Ref<SkeletonGraphic> _oliviaSpine;

    int _avatarIndex = 0;
    bool _charPicked = false;
    bool _typeDelay = false;
    std::string _charPickedName;
    std::string _nickName;
    int _charIndex = 0;
    float _typingDelay = 0.05f;
    std::vector<Ref<AvatarHolder>> _avatars;
    Ref<AvatarHolder> _avatarHolder;
};
