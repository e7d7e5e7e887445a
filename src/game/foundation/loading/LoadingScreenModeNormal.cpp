/*
 * Plays the three leaf animations of this transition and shows the meter only while the middle one
 * loops. The timed base class calls PlayIn, PlayHold and PlayOut in that order. PlayIn must come
 * first, since it reads from the skeleton how long the base class waits before each of the next
 * two steps.
 */
#include "game/foundation/loading/LoadingScreenModeNormal.h"

#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(LoadingScreenModeNormal);

namespace {

constexpr std::string_view InAnimation = "TransitionStart";
constexpr std::string_view HoldAnimation = "TransitionLoop";
constexpr std::string_view OutAnimation = "TransitionEnd";

} // namespace

void LoadingScreenModeNormal::Describe(Schema<LoadingScreenModeNormal>& schema) {
    schema.Required("leavesAnimation", &LoadingScreenModeNormal::_leavesAnimation);
    schema.Required("loadingMeterRoot", &LoadingScreenModeNormal::_loadingMeterRoot);
    schema.Required("loadingMeter", &LoadingScreenModeNormal::_loadingMeter);
}

void LoadingScreenModeNormal::PlayIn() {
    SetProgress(0);
    _loadingMeterRoot->SetActive(false);

    Skeleton& leaves = _leavesAnimation->GetSkeleton();
    // Without this animation nothing is played and `_inSeconds` keeps its earlier value, 0 at
    // first, so that the move in ends at its first update.
    if (const std::optional<float> seconds = leaves.Duration(InAnimation)) {
        _inSeconds = *seconds;
        // Or it would fade from the last transition's final pose.
        leaves.ClearTrack();
        leaves.Play(InAnimation, Playback::Once);
    }
    // Read this early because the base class needs it only after PlayOut.
    _outSeconds = leaves.Duration(OutAnimation).value_or(_outSeconds);
    SoundPicker::PlaySound(Sounds::SceneTransitions);
}

void LoadingScreenModeNormal::PlayHold() {
    _leavesAnimation->GetSkeleton().Play(HoldAnimation, Playback::Loop);
    _loadingMeterRoot->SetActive(true);
}

void LoadingScreenModeNormal::PlayOut() {
    _leavesAnimation->GetSkeleton().Play(OutAnimation, Playback::Once);
    SoundPicker::PlaySound(Sounds::LiveEventGainItem);
    _loadingMeterRoot->SetActive(false);
}
