#pragma once

#include "engine/core/Time.h"

#include <concepts>
#include <utility>

/// What a routine can `co_await`: the waits below, a scene load, a tween, a started routine, and anything else that
/// can say whether it is done. It is asked at once and then every frame, so one that is already done costs no frame.
template <class T>
concept Waitable = requires(T& wait) {
    { wait.IsDone() } -> std::convertible_to<bool>;
};

class NextFrame {
public:
    bool IsDone() const { return Time::Frame() > _frame; }

private:
    std::int64_t _frame = Time::Frame();
};

/// Until the late updates have run and the layout is settled, just before the frame is drawn.
struct EndOfFrame {};

/// A span on one of the frame clocks; never over before the next frame. It is over in the first frame at or after
/// its end, counted in whole ticks.
template <Time::Ticks (*Now)()>
class TimedWait {
public:
    explicit TimedWait(float seconds) : _end(Now() + Time::ToTicks(seconds)) {}

    bool IsDone() const { return _nextFrame.IsDone() && Now() >= _end; }

private:
    NextFrame _nextFrame;
    Time::Ticks _end;
};

using Seconds = TimedWait<Time::NowTicks>;
using RealSeconds = TimedWait<Time::RealNowTicks>;

template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool IsDone() { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

template <class Condition>
auto While(Condition condition) {
    return Until([condition = std::move(condition)]() mutable { return !condition(); });
}
