/*
 * Makes motions, sets them up through handles, and plays them from one shared list that Update
 * walks. A new tween joins the list at once but takes its start value only when it is first sought
 * after its delay, so the setters chained after it still count. Adding a tween to a sequence
 * clears its scheduled flag; from then on the sequence drives it, and the next Update drops it
 * from the list. Killed and completed motions stay listed until the end of Update, so the list
 * does not shrink while it is walked.
 */
#include "engine/animation/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/core/Statics.h"

namespace {

/// In the order in which they began, so that of two tweens on one value the later one wins.
UntilQuit<std::vector<std::shared_ptr<Motion>>> playing;

constexpr auto SetPosition = [](Object& object, auto position) { object.SetPosition(position); };
constexpr auto SetLocalPosition = [](Object& object, auto position) { object.SetLocalPosition(position); };

void Schedule(const std::shared_ptr<Motion>& motion) {
    // The flag keeps a motion that is still playing from being listed twice when it is restarted.
    if (!std::exchange(motion->scheduled, true)) {
        playing->push_back(motion);
    }
}

/// `swing(index)` gives each offset at full strength; they shrink evenly toward nothing.
template <class Swing>
std::vector<Channels> DyingSwings(float seconds, int vibrato, Swing swing) {
    // Vibrato 10 over 0.5 seconds gives 4 swings, at 1, 0.8, 0.6 and 0.4 of full strength; a very
    // short tween still gets one.
    const int count = std::max(static_cast<int>(float(vibrato) * seconds) - 1, 1);
    std::vector<Channels> swings;
    swings.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        swings.push_back(ToChannels<Vec2>(swing(i) * (1 - float(i) / float(count + 1))));
    }
    return swings;
}

std::vector<Channels> PunchSwings(Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Even swings go out by the punch and odd ones to the far side; at elasticity 0 the odd ones
    // stop at the starting value.
    return DyingSwings(seconds, vibrato, [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

} // namespace

Tween::Tween(std::shared_ptr<Motion> motion) : _motion(std::move(motion)) {
    Schedule(_motion);
}

Tween Tween::Move(Object& object, Vec3 to, float seconds) {
    return Value(object, &Object::Position, SetPosition, to, seconds);
}

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
    return Value(object, &Object::Position, SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 to, float seconds) {
    return Value(object, &Object::LocalPosition, SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec2 to, float seconds) {
    return Value(object, &Object::LocalPosition, SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocalY(Object& object, float to, float seconds) {
    const auto get = [](Object& moved) { return moved.LocalPosition().y; };
    const auto set = [](Object& moved, float y) { moved.SetLocalPosition(Vec2(moved.LocalPosition().x, y)); };
    return Value(object, get, set, to, seconds);
}

Tween Tween::Scale(Object& object, Vec2 to, float seconds) {
    return Value(
        object, &Object::LocalScale, [](Object& scaled, Vec2 scale) { scaled.SetLocalScale(scale); }, to, seconds);
}

Tween Tween::Spin(Object& object, float degrees, float seconds) {
    return Value(object, &Object::LocalRotation, &Object::SetLocalRotation, degrees, seconds);
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    const Tween tween = Spin(object, degrees, seconds);
    // Still in time, as the aim is first read when the motion begins.
    tween.AsValue().aim = ValueMotion::Aim::ShortestTurn;
    return tween;
}

Tween Tween::PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The goal of zero is not aimed for, because the swings take its place.
    const Tween tween = MoveLocal(object, Vec2(0), seconds);
    tween.AsValue().swings = PunchSwings(punch, seconds, vibrato, elasticity);
    return tween;
}

Tween Tween::PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const Tween tween = Scale(object, Vec2(0), seconds);
    tween.AsValue().swings = PunchSwings(punch, seconds, vibrato, elasticity);
    return tween;
}

Tween Tween::Shake(Object& object, float strength, float seconds, int vibrato, float randomness) {
    const Tween tween = MoveLocal(object, Vec2(0), seconds);
    float degrees = Random::Shared().Range(0.0f, 360.0f);
    tween.AsValue().swings = DyingSwings(seconds, vibrato, [&](int) {
        // Each jolt turns on from the one before: with randomness 90 it points 90 to 270 degrees
        // away from it.
        degrees += 180 + Random::Shared().Range(-randomness, randomness);
        return Affine::From(Vec2(0), degrees).Direction({strength, 0});
    });
    return tween;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (_motion) {
        _motion->ease = ease;
        _motion->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_motion) {
        _motion->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (_motion) {
        // Every negative count becomes Forever, the one value that Motion tests for; 0 becomes 1.
        _motion->loops = count < 0 ? Forever : std::max(count, 1);
        _motion->loopMode = mode;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (auto* motion = dynamic_cast<ValueMotion*>(_motion.get())) {
        motion->aim = ValueMotion::Aim::By;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (_motion) {
        _motion->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Restart() const {
    if (_motion && !_motion->IsDead()) {
        _motion->Rewind();
        Schedule(_motion);
    }
}

void Tween::Kill() const {
    if (_motion) {
        // Only a flag, so a completion can kill tweens while Update is walking the list.
        _motion->killed = true;
    }
}

void Tween::Complete() const {
    if (IsDone()) {
        return;
    }
    // The completion may overwrite this handle.
    const std::shared_ptr<Motion> motion = _motion;
    if (motion->loops == Forever) {
        Kill();
    } else {
        // The total includes the delay, so a tween still waiting begins and ends within this call.
        motion->Seek(motion->TotalSeconds());
    }
}

/// A copy of the list, since completions start and end tweens.
template <class Test>
std::vector<Tween> Tween::Playing(Test test) {
    std::vector<Tween> tweens;
    for (const auto& motion : *playing) {
        if (motion->scheduled && test(*motion)) {
            // Filled into an empty handle, since the constructor that takes a motion would
            // schedule it.
            tweens.emplace_back()._motion = motion;
        }
    }
    return tweens;
}

void Tween::KillAll(const Owner& target) {
    std::ranges::for_each(Playing([&](const Motion& each) { return each.target.Get() == &target; }), &Tween::Kill);
}

void Tween::CompleteAll(const Owner& target) {
    std::ranges::for_each(Playing([&](const Motion& each) { return each.target.Get() == &target; }), &Tween::Complete);
}

void Tween::CompleteAll() {
    std::ranges::for_each(Playing([](const Motion&) { return true; }), &Tween::Complete);
}

void Tween::Update() {
    // Completions may add tweens: indexing survives the list growing, and the count taken
    // beforehand leaves the new ones for the next call.
    for (std::size_t i = 0, count = playing->size(); i < count; ++i) {
        if (Motion& motion = *(*playing)[i]; motion.scheduled && !motion.IsComplete()) {
            Guarded("a tween", [&] { motion.Seek(Time::ToSeconds(motion.elapsed += Time::DeltaTicks())); });
        }
    }
    std::erase_if(*playing, [](const std::shared_ptr<Motion>& motion) {
        // Reads the state after all completions, so a tween that restarted itself in its own
        // stays, while one handed to a sequence goes.
        motion->scheduled = motion->scheduled && !motion->IsDead() && !motion->IsComplete();
        return !motion->scheduled;
    });
}

Sequence::Sequence(Owner& owner) : Tween(std::make_shared<SequenceMotion>(owner, 0)) {}

Sequence Sequence::Append(const Tween& tween) const {
    Steps().Insert(Steps().seconds, tween._motion);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // After appending tweens of 1 and 2 seconds, a joined one of 3 starts at 1 and stretches the
    // sequence to 4.
    Steps().Insert(Steps().LastStart(), tween._motion);
    return *this;
}

Sequence Sequence::AppendPause(float seconds) const {
    return Append(Tween(std::make_shared<Motion>(Steps().target, seconds)));
}

Sequence Sequence::AppendCall(Callback<> callback) const {
    // Having no length, it completes as soon as the sequence reaches it, which makes the call.
    return Append(Tween(std::make_shared<Motion>(Steps().target, 0)).OnComplete(std::move(callback)));
}
