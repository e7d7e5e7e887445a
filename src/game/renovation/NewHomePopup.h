#pragma once

#include "game/foundation/menus/Menu.h"

class Animator;
class Image;
class Label;
class SkeletonGraphic;

namespace GameConfig {
struct House;
}

/// Announces a habitat that has just been opened: the house's picture, a line about it, and a keeper celebrating.
class NewHomePopup final : public Menu<NewHomePopup> {
public:
    static void Describe(Schema<NewHomePopup>& schema);

    static void Show(const GameConfig::House& house);

    void Setup(const GameConfig::House& house);
    void SelectContinueButton();
    void OnBackPressed() override { SelectContinueButton(); }

private:
    Ref<Image> _houseImage;
    Ref<Label> _houseDescriptionText;
    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;
    /// Only the first answer of a showing counts.
    bool _leaving = false;
};
