#pragma once

#include "engine/animation/tween/Motion.h"
#include "engine/scene/Component.h"

/// Changes a value over game time, and is the handle to that change:
///
///     Tween::Scale(star, 1, 0.5f).SetEase(Ease::OutBack).OnComplete({this, &WinMenu::ShowReward});
///
/// It plays by itself, beginning from the value that it finds when its delay is over; the default ease is out-quad.
/// It runs on inactive objects too, and ends silently when its target is destroyed. A routine can `co_await` it.
/// Whoever keeps the handle can aim it anew and restart it. A `Vec2` leaves z alone.
class Tween {
public:
    static constexpr int Forever = Motion::Forever;

    /// An empty handle is done, and ignores everything.
    Tween() = default;

    static Tween Move(Object& object, Vec3 to, float seconds);
    static Tween Move(Object& object, Vec2 to, float seconds);
    static Tween MoveLocal(Object& object, Vec3 to, float seconds);
    static Tween MoveLocal(Object& object, Vec2 to, float seconds);
    static Tween MoveLocalY(Object& object, float to, float seconds);
    static Tween Scale(Object& object, Vec2 to, float seconds);
    static Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }
    /// Turns the local rotation the shortest way.
    static Tween Rotate(Object& object, float degrees, float seconds);
    /// Goes all the way to the angle, through as many full turns as that takes.
    static Tween Spin(Object& object, float degrees, float seconds);

    /// Swings out by `punch` and back, dying away: `vibrato` swings a second, those to the far side scaled by
    /// `elasticity`. The position is the local one.
    static Tween PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Jolts to and fro, each jolt up to `randomness` degrees off straight back, dying away.
    static Tween Shake(Object& object, float strength, float seconds, int vibrato = 10, float randomness = 90);

    /// For anything with `GetColor` and `SetColor`.
    template <class T>
    static Tween Tint(T& target, Color to, float seconds) {
        return Value(target, &T::GetColor, &T::SetColor, to, seconds);
    }

    /// Any other value, such as a camera's size. `get(target)` and `set(target, value)` may be methods.
    template <class T, class Get, class Set, Blendable V>
    static Tween Value(T& target, Get get, Set set, V to, float seconds) {
        auto motion = std::make_shared<ValueMotion>(Ref<Owner>(target), seconds);
        motion->read = [&target, get] { return ToChannels<V>(std::invoke(get, target)); };
        motion->write = [&target, set](Channels value) { std::invoke(set, target, FromChannels<V>(value)); };
        motion->goal = ToChannels(to);
        return Tween(std::move(motion));
    }

    /// By target: the object for the moves above, the component for a colour, the owner for a sequence.
    static void KillAll(const Owner& target);
    static void CompleteAll(const Owner& target);
    /// Every tween in the game.
    static void CompleteAll();

    Tween SetEase(Ease ease, float overshoot = 1) const;
    Tween SetDelay(float seconds) const;
    /// Each way of a yo-yo counts as one loop.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Takes the end value as an amount to add.
    Tween SetRelative() const;
    Tween OnComplete(Callback<> callback) const;

    /// Gives it a new end value, to reach from wherever the target is when it next plays. Follow with `Restart`.
    template <Blendable V>
    Tween Retarget(V to) const {
        if (auto* motion = dynamic_cast<ValueMotion*>(_motion.get())) {
            motion->goal = ToChannels(to, motion->goal);
            motion->ForgetStart();
        }
        return *this;
    }

    /// Plays it again, delay included, whether or not it has finished; but not once it was killed.
    void Restart() const;
    /// Stops it where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and calls its completion. An endless tween is killed.
    void Complete() const;

    bool IsDone() const { return !_motion || _motion->IsDead() || _motion->IsComplete(); }

    /// For the engine's loop.
    static void Update();

protected:
    explicit Tween(std::shared_ptr<Motion> motion);

private:
    friend class Sequence;

    template <class Test>
    static std::vector<Tween> Playing(Test test);
    ValueMotion& AsValue() const { return static_cast<ValueMotion&>(*_motion); }

    std::shared_ptr<Motion> _motion;
};

/// Tweens played as one, ending with `owner`. Set a tween up fully before adding it, and add all in the same frame.
class Sequence : public Tween {
public:
    explicit Sequence(Owner& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// At the same moment as the one added last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(Callback<> callback) const;

private:
    SequenceMotion& Steps() const { return static_cast<SequenceMotion&>(*_motion); }
};
