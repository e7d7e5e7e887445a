#pragma once

#include "engine/animation/Channels.h"
#include "engine/core/Callback.h"
#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <vector>

enum class LoopMode { Restart, YoYo };

/// What lies behind a `Tween`: a stretch of time with a delay and loops, which can be put at any moment. This base
/// changes nothing as it goes, which makes it the pause or the call in a sequence.
class Motion {
public:
    static constexpr int Forever = -1;

    Motion(Ref<Owner> moved, float length) : target(moved), seconds(std::max(length, 0.0f)) {}
    virtual ~Motion() = default;

    /// With its delay and its loops.
    double TotalSeconds() const;
    bool IsComplete() const { return _complete; }
    bool IsDead() const { return killed || !target; }

    /// `time` counts from before the delay. Reaching the end calls `onComplete`, once.
    void Seek(double time);
    /// Makes it ready to play again, from the same values.
    virtual void Rewind();
    /// Makes it take its first value from the target again when it next plays.
    void ForgetStart() { _begun = false; }

    Ref<Owner> target;
    float seconds;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Scales how far a back or elastic ease swings past its ends.
    float overshoot = 1;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Callback<> onComplete;

    /// Played by `Tween::Update`, on the exact clock.
    Time::Ticks elapsed = 0;
    bool killed = false;
    /// Whether `Tween::Update` plays it, rather than a sequence or nobody.
    bool scheduled = false;

protected:
    virtual void Begin() {}
    /// `progress` is the share of one loop that has passed, before easing.
    virtual void Apply(float /*progress*/) {}
    virtual void BeginLoop() {}

private:
    bool _begun = false;
    bool _complete = false;
    std::int64_t _loop = 0;
};

/// Changes one value of its target.
class ValueMotion final : public Motion {
public:
    enum class Aim { To, By, ShortestTurn };

    using Motion::Motion;

    std::function<Channels()> read;
    std::function<void(Channels)> write;
    Aim aim = Aim::To;
    Channels goal{0};
    /// When there are any, the value swings through these offsets and back to where it began, in place of aiming.
    std::vector<Channels> swings;

private:
    void Begin() override;
    void Apply(float progress) override;
    Channels SwingAt(float progress) const;

    Channels _from{0};
    Channels _change{0};
};

/// Plays other motions, each from its own moment.
class SequenceMotion final : public Motion {
public:
    using Motion::Motion;

    void Insert(float start, std::shared_ptr<Motion> motion);
    float LastStart() const { return _steps.empty() ? 0 : _steps.back().start; }
    void Rewind() override;

private:
    struct Step {
        float start = 0;
        std::shared_ptr<Motion> motion;
    };

    void Apply(float progress) override;
    void BeginLoop() override;
    void RewindSteps();

    std::vector<Step> _steps;
    float _time = 0;
};
