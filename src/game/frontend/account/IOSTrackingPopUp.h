#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/menus/Menu.h"

class Animator;
class Button;
class Label;
class SkeletonGraphic;

/// Explains, before the platform asks, why the game would like to follow what the player does, and reminds those who
/// said no. Only a platform with such a permission has it show; its callback hears false whenever the player leaves
/// without going to the settings.
class IOSTrackingPopUp final : public Menu<IOSTrackingPopUp> {
public:
    static void Describe(Schema<IOSTrackingPopUp>& schema);

    static void Show(bool isRecursionPopup, Callback<bool> callback);

    void OnBackPressed() override;

private:
    void Fill(bool isRecursion, Callback<bool> callback);
    void ReportReminder() const;
    void SelectOptIn();
    void SelectClose();
    void SelectAccept() {}

    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;
    Ref<Label> _trackerText;
    Ref<Button> _okButton;
    Ref<Button> _optInButton;
    Ref<Button> _closeButton;
    Ref<Object> _optInText;

    bool _isRecursion = false;
    Callback<bool> _callback;
    bool _isProcessingSelection = false;
};
