#pragma once

#include "game/foundation/menus/Menu.h"

/// A letter for the player. Once it is put away, the tutorial hears of it.
class LetterPopUp final : public Menu<LetterPopUp> {
public:
    static void Describe(Schema<LetterPopUp>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;
    void Ok() { OnBackPressed(); }
};
