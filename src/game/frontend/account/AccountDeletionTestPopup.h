#pragma once

#include "game/foundation/menus/Menu.h"

class Label;

/// The last step before an account is deleted for good: the player types the digits that the pop-up shows, so that no
/// stray tap deletes it. Once the back end has deleted it, the game starts again from nothing.
class AccountDeletionTestPopup final : public Menu<AccountDeletionTestPopup> {
public:
    static void Describe(Schema<AccountDeletionTestPopup>& schema);

    static void Show();

    void OnBackPressed() override;

    const std::string& TypedDigits() const { return _typed; }

private:
    void Fill();
    void OnClickNumpad(int digit);
    void OnClickClear();
    void OnClickConfirm();
    void ShowTyped();
    static void HandleDeleted();

    Ref<Label> _answerText;
    /// Shows the digits to type.
    Ref<Label> _answerHint;
    int _answerTextLimit = 4;
    std::string _answer;

    std::string _typed;
    /// From the confirm that sends the deletion until the back end answers: another confirm would send it again.
    bool _isDeleting = false;
};
