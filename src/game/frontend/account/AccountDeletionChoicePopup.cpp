/*
 * Leads from the first question to the typed test: confirming opens `AccountDeletionTestPopup` and
 * hides this one, while going back only hides it.
 */
#include "game/frontend/account/AccountDeletionChoicePopup.h"

#include "engine/scene/Schema.h"
#include "game/frontend/account/AccountDeletionTestPopup.h"

REGISTER_COMPONENT(AccountDeletionChoicePopup);

void AccountDeletionChoicePopup::Describe(Schema<AccountDeletionChoicePopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Handler("OnClickConfirm", &AccountDeletionChoicePopup::OnClickConfirm);
}

void AccountDeletionChoicePopup::OnClickConfirm() {
    // A second tap during the hiding would open the test pop-up again.
    if (IsHiding()) {
        return;
    }
    AccountDeletionTestPopup::Show();
    Hide();
}

void AccountDeletionChoicePopup::OnBackPressed() {
    if (!IsHiding()) {
        Hide();
    }
}
