#pragma once

/// Asks whether the player wants their account deleted, before the step that makes them confirm it. The two pop-ups
/// have not been drawn yet, so nothing offers the deletion and this opens nothing.
class AccountDeletionChoicePopup {
public:
    static void Show() {}
};
