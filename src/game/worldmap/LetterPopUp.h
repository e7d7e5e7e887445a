#pragma once

#include "game/foundation/menus/Menu.h"

class SkeletonGraphic;

/// A letter for the player. Once it is put away, the tutorial hears of it.
class LetterPopUp final : public Menu<LetterPopUp> {
public:
    static void Describe(Schema<LetterPopUp>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;
    void Ok() { OnBackPressed(); }
};

/// The animated letter that stands for the pop-up on the map. Nothing opens the letter from it yet, so it does nothing
/// when it starts.
class LetterPopupOpener final : public Component {
public:
    static void Describe(Schema<LetterPopupOpener>& schema);

private:
    Ref<SkeletonGraphic> _skeletonGraphic;
};
