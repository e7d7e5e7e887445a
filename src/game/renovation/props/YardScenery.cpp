/*
 * Brings yard props to life: idling bunnies, bobbing humming birds, swinging windmill sails and
 * doors that react to shadows. Birds and sails are moved every frame from the sine of the global
 * clock, the bird to an absolute position and the sails by a small added turn. Bunnies are set
 * once on enabling, and a door runs a timed routine when its trigger is entered. Missing
 * animators, sprites or door objects are skipped.
 */
#include "game/renovation/props/YardScenery.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

#include <cmath>

REGISTER_COMPONENT(Bunny);
REGISTER_COMPONENT(HummingBird);
REGISTER_COMPONENT(WindmillRotation);
REGISTER_COMPONENT(DoorOpen);

namespace {

constexpr std::string_view IdleClip = "Bunny@Idle";
constexpr std::string_view IdleBackClip = "Bunny@IdleBack";
constexpr std::string_view BackParameter = "Back";
/// How far a humming bird bobs, and the range of the moments at which birds start bobbing, in seconds.
constexpr float BobHeight = 0.2f;
constexpr float LatestBobStart = 4;
/// The collider that opens a door: a character's shadow on the ground.
constexpr std::string_view OpensDoor = "Shadow";

} // namespace

void Bunny::Describe(Schema<Bunny>& schema) {
    schema.Field("animator", &Bunny::_animator);
    schema.Field("back", &Bunny::_back);
}

void Bunny::OnEnable() {
    if (_animator) {
        _animator->Play(_back ? IdleBackClip : IdleClip, Random::Shared().Range(0.0f, 1.0f));
    }
}

void HummingBird::Describe(Schema<HummingBird>& schema) {
    schema.Field("direction", &HummingBird::_direction);
    schema.Field("sprite", &HummingBird::_sprite);
    schema.Field("animator", &HummingBird::_animator);
}

void HummingBird::OnEnable() {
    SetDirection();
    _startPos = GetObject().LocalPosition();
    offset = Random::Shared().Range(0.0f, LatestBobStart);
}

// Stores the new direction first, because the overload without arguments reads it from the field.
void HummingBird::SetDirection(CharacterDirection direction) {
    _direction = direction;
    SetDirection();
}

void HummingBird::SetDirection() {
    if (_sprite) {
        // Mirroring and the back view combine into four looks: Down uses neither, Up the back
        // view, Right the mirror, and Left both.
        _sprite->SetFlipX(_direction == CharacterDirection::Left || _direction == CharacterDirection::Right);
    }
    if (_animator) {
        _animator->SetBool(BackParameter,
                           _direction == CharacterDirection::Up || _direction == CharacterDirection::Left);
    }
}

void HummingBird::OnUpdate() {
    // One bob takes about 6.28 seconds and stays within 0.2 of the start height. The position is
    // set from _startPos rather than added to, so frames don't accumulate error.
    const float bob = std::sin(float(Time::Now()) + offset) * BobHeight;
    GetObject().SetLocalPosition(Vec3(_startPos.x, _startPos.y + bob, 0));
}

void WindmillRotation::Describe(Schema<WindmillRotation>& schema) {
    schema.Field("rotation", &WindmillRotation::_rotation);
    schema.Field("frequency", &WindmillRotation::_frequency);
}

void WindmillRotation::OnUpdate() {
    // The delta makes the swing independent of the frame rate. With the defaults of 90 and 0.5,
    // the sails turn 360 degrees one way in about 6.28 seconds, then the same back.
    const float turn = _rotation.z * std::sin(float(Time::Now()) * _frequency) * Time::Delta();
    GetObject().SetLocalRotation(GetObject().LocalRotation() + turn);
}

void DoorOpen::Describe(Schema<DoorOpen>& schema) {
    schema.Field("doorOpen", &DoorOpen::_doorOpen);
    schema.Field("doorClosed", &DoorOpen::_doorClosed);
    schema.Field("seconds", &DoorOpen::seconds);
}

bool DoorOpen::IsOpen() const {
    return _doorOpen && _doorOpen->IsActive();
}

void DoorOpen::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Name() == OpensDoor) {
        StartRoutine(Open());
    }
}

Routine DoorOpen::Open() {
    // The new picture is shown before the old one is hidden, here and when shutting, so the
    // doorway is not left without either.
    if (_doorOpen) {
        _doorOpen->SetActive(true);
    }
    if (_doorClosed) {
        _doorClosed->SetActive(false);
    }
    // Suspends this routine alone; the lines below run once the wait is over.
    co_await Seconds(seconds);
    if (_doorClosed) {
        _doorClosed->SetActive(true);
    }
    if (_doorOpen) {
        _doorOpen->SetActive(false);
    }
}
