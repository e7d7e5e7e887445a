#pragma once

#include "game/foundation/menus/Menu.h"

/// Asks whether the player really wants their account deleted, before the step that makes them prove it.
class AccountDeletionChoicePopup final : public Menu<AccountDeletionChoicePopup> {
public:
    static void Describe(Schema<AccountDeletionChoicePopup>& schema);

    static void Show() { Open(); }

    void OnBackPressed() override;

private:
    void OnClickConfirm();
};
