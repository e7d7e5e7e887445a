/*
 * Opens a reminder menu with an animated presenter, records that it was seen, and answers the
 * caller's callback with false when the player leaves. Show hands the callback through Open to
 * Fill, which resets the state kept from any earlier showing. SelectOptIn and SelectClose share a
 * flag that blocks further presses while the settings prompt waits for its answer. A close and a
 * cancelled prompt both end in OnBackPressed, which starts the leaving animation and hides the
 * menu.
 */
#include "game/frontend/account/IOSTrackingPopUp.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/account/iOSSettingsBindings.h"

REGISTER_COMPONENT(IOSTrackingPopUp);

namespace {

constexpr std::string_view LeaveTrigger = "Leave";
constexpr std::string_view PromptSource = "Popup";

} // namespace

void IOSTrackingPopUp::Describe(Schema<IOSTrackingPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("presentationCharacter", &IOSTrackingPopUp::_presentationCharacter);
    schema.Field("presentationCharacterAnimator", &IOSTrackingPopUp::_presentationCharacterAnimator);
    schema.Field("trackerText", &IOSTrackingPopUp::_trackerText);
    schema.Field("okButton", &IOSTrackingPopUp::_okButton);
    schema.Field("optInButton", &IOSTrackingPopUp::_optInButton);
    schema.Field("closeButton", &IOSTrackingPopUp::_closeButton);
    schema.Field("optInText", &IOSTrackingPopUp::_optInText);
    schema.Handler("SelectOptIn", &IOSTrackingPopUp::SelectOptIn);
    schema.Handler("SelectClose", &IOSTrackingPopUp::SelectClose);
    schema.Handler("SelectAccept", &IOSTrackingPopUp::SelectAccept);
}

void IOSTrackingPopUp::Show(bool isRecursionPopup, Callback<bool> callback) {
    if (!isRecursionPopup) {
        // The first request is the platform's own prompt, which this platform does not have.
        Log::Warning("IOSTrackingPopUp.Show() should only be called on iOS");
        callback(false);
        return;
    }
    Open([callback](IOSTrackingPopUp& popUp) { popUp.Fill(true, callback); });
}

void IOSTrackingPopUp::Fill(bool isRecursion, Callback<bool> callback) {
    _isRecursion = isRecursion;
    _isProcessingSelection = false;
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        // The report comes before SaveSeen, so it reads the reminder's count before this showing
        // is saved.
        if (_isRecursion) {
            ReportReminder();
        }
        profile->LastATTReminder().SaveSeen();
    }
    _callback = std::move(callback);
    if (_presentationCharacter) {
        Skeleton& presenter = _presentationCharacter->GetSkeleton();
        // The skin and pose are put back and track 0 is emptied before the loop starts, so that
        // nothing of an earlier animation lingers in the idle one.
        presenter.SetSkin("default");
        presenter.SetToSetupPose();
        presenter.ClearTrack(0);
        presenter.Play("Idle", Playback::Loop);
    }
}

// Dereferences the profile without a test, so it may be called only where one is known to exist,
// as within Fill's check. Without an analytics plug-in it does nothing.
void IOSTrackingPopUp::ReportReminder() const {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    if (!analytics) {
        return;
    }
    PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    analytics->ReportEvent("ATT.RECUR.SHOW", {{"lastLevelPlayed", std::to_string(profile.LastLevelPlayed())},
                                              {"maxLevelBeat", std::to_string(profile.MaxLevelBeat())},
                                              {"daysActive", std::to_string(profile.DaysActive())},
                                              {"count", std::to_string(profile.LastATTReminder().Count)}});
}

void IOSTrackingPopUp::SelectOptIn() {
    if (_isProcessingSelection || IsHiding()) {
        return;
    }
    _isProcessingSelection = true;
    iOSSettingsBindings::PromptOpen(PromptSource, {this, [this](bool toSettings) {
                                                       // The flag is cleared on either answer. When the
                                                       // player goes to the settings the menu stays open
                                                       // with its callback unanswered, so its buttons must
                                                       // work again afterwards.
                                                       _isProcessingSelection = false;
                                                       if (!toSettings) {
                                                           OnBackPressed();
                                                       }
                                                   }});
}

void IOSTrackingPopUp::SelectClose() {
    if (_isProcessingSelection || IsHiding()) {
        return;
    }
    // The exchange empties the member before the call, so the exchange in OnBackPressed finds
    // nothing left and the caller is not told twice.
    std::exchange(_callback, {})(false);
    OnBackPressed();
}

void IOSTrackingPopUp::OnBackPressed() {
    // A menu already on its way out ignores further presses, which keeps the trigger and Hide from
    // running again.
    if (IsHiding()) {
        return;
    }
    if (_isRecursion) {
        std::exchange(_callback, {})(false);
    }
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger(LeaveTrigger);
    }
    Hide();
}
