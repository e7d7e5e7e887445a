#pragma once

#include "game/foundation/menus/Menu.h"

/// The welcome to the sanctuary that a tutorial shows: how cooking earns the stars that rescue pets and restore
/// their home. Closing it tells the tutorial so.
class SanctuaryWelcomePopUp final : public Menu<SanctuaryWelcomePopUp> {
public:
    static void Describe(Schema<SanctuaryWelcomePopUp>& schema);

    static void Show() { Open(); }

    void Okay();
    void OnBackPressed() override { Okay(); }
};
