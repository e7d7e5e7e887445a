/*
 * Turns a moment in time into a loop and a progress within it, and hands that progress to Apply,
 * which writes a value or seeks the steps of a sequence. A motion takes its starting value at its
 * first Seek past the delay and keeps it through Rewind. A sequence seeks its steps just as
 * Tween::Update seeks a lone tween.
 */
#include "engine/animation/tween/Motion.h"

#include <limits>
#include <ranges>

namespace {

/// A length given as a `float` lies a little to either side of the decimal written, and a sequence hands its steps
/// times worked out in `float`; either may fall short of the end by less than this.
constexpr double Rounding = 1e-5;

} // namespace

double Motion::TotalSeconds() const {
    return loops == Forever ? std::numeric_limits<double>::infinity() : delay + double(seconds) * loops;
}

void Motion::Seek(double time) {
    // Once begun, a motion with some length lets through a time before its delay and holds at
    // progress 0, so a sequence running backward puts the start value back.
    if (IsDead() || (time < delay && !_begun)) {
        return;
    }
    if (!std::exchange(_begun, true)) {
        Begin();
    }

    const bool atEnd = time + Rounding >= TotalSeconds();
    // With a delay of 1, 2 seconds a loop and 3 loops, time 4 gives 1.5 played: loop 1, progress
    // 0.5. At the end it is 3 with loop 2, so progress is 1 and not 0.
    const double played = atEnd ? loops : seconds > 0 ? std::max(time - delay, 0.0) / seconds : 1;
    const std::int64_t loop = atEnd ? loops - 1 : static_cast<std::int64_t>(played);
    if (const std::int64_t previous = std::exchange(_loop, loop); previous != loop) {
        // Finishes the loop being left, at 0 for the way back of a yo-yo, since a frame seldom
        // lands exactly on its end.
        Apply(loopMode == LoopMode::YoYo && previous % 2 == 1 ? 0 : 1);
        BeginLoop();
    }
    const auto progress = static_cast<float>(played - double(loop));
    if (!IsDead()) {
        Apply(loopMode == LoopMode::YoYo && loop % 2 == 1 ? 1 - progress : progress);
    }

    // Marked before the call, so a completion that rewinds this motion leaves it ready to play.
    if (atEnd && !IsDead() && !std::exchange(_complete, true)) {
        onComplete();
    }
}

void Motion::Rewind() {
    elapsed = 0;
    _complete = false;
    _loop = 0;
}

void ValueMotion::Begin() {
    _from = read();
    switch (aim) {
    case Aim::To: _change = goal - _from; break;
    case Aim::By: _change = goal; break;
    case Aim::ShortestTurn: _change = ToChannels(DeltaAngle(_from.x, goal.x)); break;
    }
}

void ValueMotion::Apply(float progress) {
    if (!swings.empty()) {
        write(_from + SwingAt(progress));
    } else if (progress >= 1 && aim != Aim::By) {
        // Lands on the goal itself: a turn from 350 to 10 degrees runs up to 370, then is written
        // as 10. With By the goal is an amount to add, not a value to write.
        write(goal);
    } else {
        const float eased = Eased(ease, progress);
        write(_from + _change * LerpUnclamped(Clamp01(eased), eased, overshoot));
    }
}

Channels ValueMotion::SwingAt(float progress) const {
    // The root makes the first swings the quickest, as after a knock.
    const float position = std::sqrt(progress) * float(swings.size() + 1);
    const auto swing = static_cast<std::size_t>(position);
    const auto offset = [this](std::size_t i) { return i == 0 || i > swings.size() ? Channels(0) : swings[i - 1]; };
    return Lerp(offset(swing), offset(swing + 1), Eased(Ease::InOutSine, position - float(swing)));
}

void SequenceMotion::Insert(float start, std::shared_ptr<Motion> motion) {
    if (motion->loops == Forever) {
        throw std::logic_error("An endless tween cannot be part of a sequence");
    }
    motion->scheduled = false;
    seconds = std::max(seconds, start + static_cast<float>(motion->TotalSeconds()));
    _steps.push_back({start, std::move(motion)});
}

void SequenceMotion::Apply(float progress) {
    const float time = progress * seconds;
    const float previous = std::exchange(_time, time);
    if (time >= previous) {
        for (const Step& step : _steps) {
            // A completed step is sought again when its span lies ahead, as after a yo-yo's way
            // back; its completion is not called twice.
            const bool isAhead = !step.motion->IsComplete() || previous < step.start + step.motion->TotalSeconds();
            if (time >= step.start && isAhead && !IsDead()) {
                step.motion->Seek(time - step.start);
            }
        }
        return;
    }
    // Backward, the last step goes first, so of two steps on one value the earlier has the final
    // word.
    for (const Step& step : std::views::reverse(_steps)) {
        if (previous >= step.start && time <= step.start + step.motion->TotalSeconds()) {
            step.motion->Seek(time - step.start);
        }
    }
}

void SequenceMotion::BeginLoop() {
    if (loopMode == LoopMode::Restart) {
        RewindSteps();
    }
}

void SequenceMotion::Rewind() {
    Motion::Rewind();
    RewindSteps();
}

void SequenceMotion::RewindSteps() {
    _time = 0;
    for (const Step& step : _steps) {
        step.motion->Rewind();
    }
}
