#pragma once

#include "game/foundation/menus/Menu.h"

/// Asks for consent to the use of the player's data. The only way out is to give it.
class GDPR_PopUp final : public Menu<GDPR_PopUp> {
public:
    static void Describe(Schema<GDPR_PopUp>& schema);

    static void Show() { Open(); }
    static bool HasConsent();

    void OnBackPressed() override {}

private:
    void YesHandler();
    void NoHandler();
};
