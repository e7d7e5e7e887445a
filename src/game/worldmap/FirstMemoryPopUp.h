#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/menus/Menu.h"

/// The player's first memory of the pets. Putting it away, by OK or the back key, marks it seen for good.
class FirstMemoryPopUp final : public Menu<FirstMemoryPopUp> {
public:
    static void Describe(Schema<FirstMemoryPopUp>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;
    void Ok() { OnBackPressed(); }
};

/// Opens the first memory whenever its object is shown, until the player has seen it.
class ShowMemoryPopUp final : public Component {
public:
    static void Describe(Schema<ShowMemoryPopUp>&) {}

    void OnEnable() override;
};
