#pragma once

#include "engine/core/Time.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class VideoPlayer;

enum class SkipType { TapToSkip, HoldToSkip };

/// A full-screen video that begins once the loading screen has gone, and that a tap or a long press skips. A subclass
/// says where the game goes afterwards. One that cannot be played is left after a few seconds.
///
/// It goes on an object made from the template "video/TapToSkip" or "video/HoldToSkip", whose screen passes it every
/// press and release.
class SkippableVideoPlayer : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(Schema<SkippableVideoPlayer>& schema);

    Ref<VideoPlayer> Video() const { return _video; }

    void HandlePointerDown();
    void HandlePointerUp() { _isSkipInProgress = false; }
    void OnPointerDown(const PointerEvent& /*event*/) override { HandlePointerDown(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { HandlePointerUp(); }
    /// Both do nothing once the player is leaving.
    void SkipVideo();
    void ExitVideoPlayer();

    void OnStart() override;
    void OnUpdate() override;
    void Validate() const override;

protected:
    /// Before the video is prepared: the time to set its source.
    virtual void OnStartVideo() {}
    /// Just before the exit, when the player chose it.
    virtual void OnSkipVideo() {}
    /// Exactly once, whether the video ended, failed or was skipped.
    virtual void OnExitVideoPlayer() = 0;

private:
    Routine CoPlay();
    void UpdateHold();

    Ref<VideoPlayer> _video;
    SkipType _skipType = SkipType::TapToSkip;
    Ref<CanvasGroup> _skipCanvasGroup;
    Ref<Image> _skipMeter;
    float _secondsToHoldForSkip = 1;
    Ref<Object> _tapToSkipRoot;
    /// Shown for as long as the video is being fetched.
    Ref<Object> _loadingRoot;

    bool _isSkipInProgress = false;
    bool _isExiting = false;
    bool _isVideoPlaying = false;
    Time::Ticks _skipTouchStartTime = 0;
};
