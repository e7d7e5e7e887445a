#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

class FacebookConflictProfileView;
struct GetProfileConflictInfoResult;

/// Shown when a social login belongs to another profile than the one on this device: the player keeps one of the two,
/// or closes it and keeps things as they are. Only the first answer counts.
class FacebookConflictPopUp final : public Menu<FacebookConflictPopUp> {
public:
    static void Describe(Schema<FacebookConflictPopUp>& schema);

    static void Show(const GetProfileConflictInfoResult& conflict, Callback<> doNothingCallback,
                     Callback<> keepDeviceProfileCallback, Callback<> keepFacebookProfileCallback);

    /// As the close button.
    void OnBackPressed() override { SelectCloseButton(); }

private:
    void Fill(const GetProfileConflictInfoResult& conflict);
    void SelectCurrentProfileButton();
    void SelectFacebookProfileButton();
    void SelectCloseButton();
    void Answer(Callback<> callback);

    Ref<FacebookConflictProfileView> _currentGameView;
    Ref<FacebookConflictProfileView> _facebookGameView;

    bool _allowInput = false;
    Callback<> _doNothingCallback;
    Callback<> _keepDeviceProfileCallback;
    Callback<> _keepFacebookProfileCallback;
};
