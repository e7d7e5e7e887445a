/*
 * Plays a video from a routine while the frame update handles the loading display and the hold
 * meter. The routine waits, plays, waits for the end and exits; a tap or a completed hold can exit
 * earlier through `SkipVideo`. Both paths meet in `ExitVideoPlayer`, where `_isExiting` lets only
 * the first one through.
 */
#include "game/foundation/video/SkippableVideoPlayer.h"

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/loading/LoadingScreen.h"

namespace {

constexpr float PauseBefore = 1;
constexpr float TimeToGetGoing = 2;
constexpr float PauseAfter = 2;

} // namespace

void SkippableVideoPlayer::Describe(Schema<SkippableVideoPlayer>& schema) {
    schema.Required("video", &SkippableVideoPlayer::_video);
    schema.Field("skipType", &SkippableVideoPlayer::_skipType);
    schema.Field("skipCanvasGroup", &SkippableVideoPlayer::_skipCanvasGroup);
    schema.Field("skipMeter", &SkippableVideoPlayer::_skipMeter);
    schema.Field("secondsToHoldForSkip", &SkippableVideoPlayer::_secondsToHoldForSkip);
    schema.Field("tapToSkipRoot", &SkippableVideoPlayer::_tapToSkipRoot);
    schema.Required("loadingRoot", &SkippableVideoPlayer::_loadingRoot);
    schema.Handler("HandlePointerDown", &SkippableVideoPlayer::HandlePointerDown);
    schema.Handler("HandlePointerUp", &SkippableVideoPlayer::HandlePointerUp);
    schema.Handler("SkipVideo", &SkippableVideoPlayer::SkipVideo);
    schema.Handler("ExitVideoPlayer", &SkippableVideoPlayer::ExitVideoPlayer);
}

void SkippableVideoPlayer::Validate() const {
    // Later code uses these parts without testing them again, so each skip type must bring its
    // own.
    if (_skipType == SkipType::TapToSkip && !_tapToSkipRoot) {
        throw std::invalid_argument("TapToSkip needs a tapToSkipRoot");
    }
    if (_skipType == SkipType::HoldToSkip && (!_skipCanvasGroup || !_skipMeter || _secondsToHoldForSkip <= 0)) {
        throw std::invalid_argument("HoldToSkip needs a skipCanvasGroup, a skipMeter and secondsToHoldForSkip above 0");
    }
}

void SkippableVideoPlayer::OnStart() {
    // The subclass hook has to run before `Prepare`, which needs the source it may set.
    OnStartVideo();
    if (_skipCanvasGroup) {
        _skipCanvasGroup->SetAlpha(0);
    }
    if (_tapToSkipRoot) {
        _tapToSkipRoot->SetActive(false);
    }
    _video->Stop();
    _video->Prepare();
    StartRoutine(CoPlay());
}

void SkippableVideoPlayer::OnUpdate() {
    // A failed video can stay at position 0, so the failure is tested too; otherwise the loading
    // sign would remain.
    _loadingRoot->SetActive(_video->Position() == 0 && !_video->HasFailed());
    if (_skipType == SkipType::HoldToSkip) {
        UpdateHold();
    }
}

void SkippableVideoPlayer::HandlePointerDown() {
    if (_skipType == SkipType::HoldToSkip) {
        _skipCanvasGroup->SetAlpha(1);
        _isSkipInProgress = true;
        // Each press starts the measurement anew, so several short presses do not add up to a
        // hold.
        _skipTouchStartTime = Time::NowTicks();
    } else if (_isVideoPlaying) {
        SkipVideo();
    }
}

void SkippableVideoPlayer::SkipVideo() {
    // Tested here as well as in `ExitVideoPlayer`, so that a late skip does not call `OnSkipVideo`
    // after the exit has begun.
    if (!_isExiting) {
        OnSkipVideo();
        ExitVideoPlayer();
    }
}

void SkippableVideoPlayer::ExitVideoPlayer() {
    // The flag is set before the hook runs, so a call made from within the hook, or by the routine
    // later, does nothing.
    if (!std::exchange(_isExiting, true)) {
        OnExitVideoPlayer();
    }
}

Routine SkippableVideoPlayer::CoPlay() {
    co_await While(LoadingScreen::IsUp);
    co_await Seconds(PauseBefore);

    _video->Play();
    _isVideoPlaying = true;
    if (_skipType == SkipType::TapToSkip) {
        _tapToSkipRoot->SetActive(true);
    }
    // The player may not report that it is playing right after `Play`, and the next wait would
    // then end at once. A video that never plays is left after this pause and the last one, 4
    // seconds in all.
    co_await Seconds(TimeToGetGoing);
    co_await While([this] { return _video->IsPlaying(); });
    co_await Seconds(PauseAfter);

    // Until this point taps still skip, even during the closing pause.
    _isVideoPlaying = false;
    ExitVideoPlayer();
}

void SkippableVideoPlayer::UpdateHold() {
    if (!_isSkipInProgress) {
        // The released meter fades by 1 per second, so full opacity takes about a second to go.
        _skipCanvasGroup->SetAlpha(_skipCanvasGroup->Alpha() - Time::Delta());
        return;
    }
    // With 2 seconds to hold, half a second fills a quarter of the meter. `Validate` rejects a
    // divisor of 0 or less.
    const float progress = Time::SecondsSince(_skipTouchStartTime) / _secondsToHoldForSkip;
    _skipMeter->SetFillAmount(progress);
    if (progress >= 1) {
        // Ends the hold, so the next frame fades the meter instead of asking for another skip.
        _isSkipInProgress = false;
        SkipVideo();
    }
}
