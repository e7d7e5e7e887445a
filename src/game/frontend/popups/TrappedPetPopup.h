#pragma once

#include "engine/animation/tween/Tween.h"
#include "game/foundation/menus/Menu.h"

#include <memory>

class Animator;
class Button;
class Label;
class LevelSelectNodePet;
class RawImage;
class SanctuaryPet;
class StoryClueSanctuary;
class Texture;

/// A pet still to be rescued: its name, a live picture of it in its trap, its plea and, when it carries one, its
/// story clue. In rescue mode the trap opens before the player's eyes and the caller hears when it has.
class TrappedPetPopup final : public Menu<TrappedPetPopup> {
public:
    static void Describe(Schema<TrappedPetPopup>& schema);

    static void Show(LevelSelectNodePet& node);
    static void ShowRescue(LevelSelectNodePet& node, Callback<> onRescued);

    /// The end of the trap's rescue animation; heard only while a rescue is under way.
    void PetRescueAnimationComplete();
    void OnBackPressed() override { Hide(); }
    void AnimMoveOutHandler() override;

    /// Null while no trap scene is shown.
    Ref<Object> TrappedPet() const { return _trappedPetGO; }
    bool IsRescueInProgress() const { return _isRescueInProgress; }

private:
    /// False when the node's habitat holds no such pet: only the name and the plea are shown.
    bool SetupCommon(LevelSelectNodePet& node);
    void Setup(LevelSelectNodePet& node);
    void SetupRescue(LevelSelectNodePet& node, Callback<> onRescued);
    void ShowTrapScene(const SanctuaryPet& pet);
    void NarrationComplete();
    void OpenedStoryClue() { MovePanel(_upperPos); }
    void ClosedStoryClue() { MovePanel(_centerPos); }
    void MovePanel(Vec2 to);
    void ReleaseTrapScene();

    Ref<Object> _popupRoot;
    Ref<Label> _headerText;
    Ref<Object> _closeButton;
    Ref<Button> _boxCol;
    Ref<StoryClueSanctuary> _storyClue;
    Ref<RawImage> _petPicture;

    Ref<Object> _trappedPetGO;
    Ref<Animator> _trappedPetAnimator;
    Ref<LevelSelectNodePet> _petNode;
    Callback<> _petRescueCallback;
    bool _isRescueInProgress = false;
    Tween _popupTweener;
    Vec2 _upperPos{0};
    Vec2 _centerPos{0};
    std::shared_ptr<Texture> _renderTexture;
};
