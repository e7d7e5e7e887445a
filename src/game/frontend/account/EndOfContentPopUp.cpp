/*
 * Shows the end-of-content message with its gift and a celebrating character, then closes by one
 * shared path. `Button_Close` collects the gift and goes on to `OnBackPressed`, which starts the
 * leaving animation, hides the pop-up and may ask for a rating. `_feedback` remembers a visit to
 * the store page during this showing, and `_isLeaving` lets the closing run once.
 */
#include "game/frontend/account/EndOfContentPopUp.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/progression/rating/RatingPrompt.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(EndOfContentPopUp);

namespace {

constexpr std::string_view RatingPlacement = "EndOfContent";

} // namespace

void EndOfContentPopUp::Describe(Schema<EndOfContentPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("rewardsHolder", &EndOfContentPopUp::m_rewardsHolder);
    schema.Required("hatsReward", &EndOfContentPopUp::m_hatsReward);
    schema.Field("presentationCharacter", &EndOfContentPopUp::_presentationCharacter);
    schema.Field("presentationCharacterAnimator", &EndOfContentPopUp::_presentationCharacterAnimator);
    schema.Handler("Button_LeaveFeedback", &EndOfContentPopUp::Button_LeaveFeedback);
    schema.Handler("Button_Close", &EndOfContentPopUp::Button_Close);
}

void EndOfContentPopUp::Show() {
    Open([](EndOfContentPopUp& popUp) { popUp.Fill(); });
}

void EndOfContentPopUp::Fill() {
    _feedback = false;
    _isLeaving = false;
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // The gift shows only for a loaded profile that has not collected it yet.
    m_rewardsHolder->SetActive(profile && !profile->HasCollectedOpenBetaReward());
    const GameConfig::Config* config = ConfigPlugin::Current();
    // Without a config the label reads 0.
    m_hatsReward->SetText(std::to_string(config ? config->General.OpenBetaHatsReward : 0));
    if (_presentationCharacter) {
        Skeleton& presenter = _presentationCharacter->GetSkeleton();
        // The pose and track are cleared first, so that nothing from an earlier showing carries
        // over into the celebration. "Idle" is queued to follow it and loops.
        presenter.SetToSetupPose();
        presenter.ClearTrack(0);
        presenter.Play("Celebrate", Playback::Once);
        presenter.Queue("Idle", Playback::Loop);
    }
}

// The pop-up stays open behind the store page, and the player still has to close it.
void EndOfContentPopUp::Button_LeaveFeedback() {
    if (_isLeaving) {
        return;
    }
    _feedback = true;
    UrlOpener::Open(Settings::Current().storePageUrl);
}

void EndOfContentPopUp::Button_Close() {
    // Only checks the flag and leaves setting it to `OnBackPressed`. Setting it here would make
    // that method return early, and the pop-up would never hide.
    if (_isLeaving) {
        return;
    }
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        profile->CollectOpenBetaReward();
    }
    OnBackPressed();
}

void EndOfContentPopUp::OnBackPressed() {
    // `std::exchange` returns the old value, so the first call gets false and goes on, and later
    // ones get true and stop.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger("Leave");
    }
    Hide();
    // A player who has just been sent to the store page is not asked for a rating as well.
    if (!_feedback) {
        RatingPrompt::ShowWantMoreRatingPrompt(RatingPlacement);
    }
}
