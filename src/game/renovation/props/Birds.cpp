/*
 * Moves the yard's birds: crows that a scare prop sends off, and an eagle that leaves its perch.
 * Each DoAction begins a reaction, and OnUpdate carries the flight until the bird destroys itself.
 * Crows start flying at once, while the eagle waits for an event from its animation. The scare
 * prop and the eagle also clear the action of their trigger when they are done.
 */
#include "game/renovation/props/Birds.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterStateController.h"

REGISTER_COMPONENT(Crow);
REGISTER_COMPONENT(ScareProp);
REGISTER_COMPONENT(Eagle);

namespace {

constexpr std::string_view GroundClip = "Crow@Ground";
constexpr std::string_view FlyTrigger = "Fly";
/// A crow takes off away from the way it faces, and a little downward, toward the viewer.
constexpr Vec2 TakeOff{0.4f, -0.2f};
constexpr float TakeOffSpeed = 0.25f;
constexpr float CrowsApart = 0.04f;

constexpr std::string_view TakeOffEvent = "DoAction";
/// How fast the eagle's flight bends to the left, in units per second per second.
constexpr float EagleTurn = 0.2f;
/// Past this x the eagle is far out of the picture.
constexpr float EagleGone = -14;

} // namespace

void Crow::Describe(Schema<Crow>& schema) {
    schema.Inherit<Prop>();
    schema.Field("flySpeed", &Crow::_flySpeed);
    schema.Field("animator", &Crow::_animator);
    schema.Field("aStar", &Crow::_aStar);
    schema.Field("destination", &Crow::_destination);
}

void Crow::OnStart() {
    // A crow stands among the cells without taking one up.
    _state = CrowState::OnGrid;
    if (_animator) {
        // A random start in the clip keeps the crows of a flock from pecking in step.
        _animator->Play(GroundClip, Random::Shared().Range(0.0f, 1.0f));
    }
    if (DepthControl() && MyNode) {
        DepthControl()->SetDepth(MyNode->Depth(), DepthController::DefaultOrder);
    }
}

void Crow::DoAction() {
    _state = CrowState::FlyOut;
    const bool mirrored = Sprite() && Sprite()->FlipX();
    _flight = Vec2(mirrored ? TakeOff.x : -TakeOff.x, TakeOff.y);
    _currentSpeed = TakeOffSpeed;
    if (_animator) {
        _animator->SetTrigger(FlyTrigger);
    }
    // Lets go of its cell, which the crow no longer stands on.
    MyNode = nullptr;
}

// One camera that draws the sprite's layer and overlaps its bounds is enough. A crow without a
// sprite counts as out of sight, so it is destroyed on its first frame of flight.
bool Crow::InSight() const {
    if (!Sprite()) {
        return false;
    }
    const Rect bounds = Sprite()->Bounds();
    const int layer = Sprite()->GetObject().Layer();
    for (const Camera* camera : Camera::All()) {
        if (camera->CullingMask().Contains(layer) && camera->WorldRect().Overlaps(bounds)) {
            return true;
        }
    }
    return false;
}

void Crow::OnUpdate() {
    if (_state != CrowState::FlyOut) {
        return;
    }
    // Doubles per frame, not per second: with a `_flySpeed` of 4 it goes 0.25, 0.5, 1, 2, 4 and
    // stops there. A limit of 3 would also end at 4, since the check comes before the doubling.
    if (_currentSpeed < _flySpeed) {
        _currentSpeed *= 2;
    }
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(_flight * Time::Delta() * _currentSpeed, 0));
    if (!InSight()) {
        GetObject().Destroy();
    }
}

void ScareProp::Describe(Schema<ScareProp>& schema) {
    schema.Inherit<Prop>();
    schema.Field("birds", &ScareProp::_birds);
}

void ScareProp::DoAction() {
    StartRoutine(CoScare());
}

// Five crows leave within 0.16 seconds, the first without a wait. An empty entry is skipped but
// still costs its pause. The trigger is cleared after the last take-off, not once the crows are
// out of sight.
Routine ScareProp::CoScare() {
    for (std::size_t i = 0; i < _birds.size(); ++i) {
        if (i > 0) {
            co_await Seconds(CrowsApart);
        }
        if (_birds[i]) {
            _birds[i]->DoAction();
        }
    }
    if (CharacterActionTrigger* trigger = GetTrigger()) {
        trigger->ClearAction();
    }
}

void Eagle::Describe(Schema<Eagle>& schema) {
    schema.Inherit<Prop>();
    schema.Field("direction", &Eagle::_direction);
    schema.Field("animationEventHandler", &Eagle::_animationEventHandler);
}

void Eagle::OnEnable() {
    if (_animationEventHandler) {
        _animationEventHandler->OnAnimationEvent.Subscribe(this, &Eagle::HandleAnimationEvent);
    }
}

void Eagle::OnDisable() {
    if (_animationEventHandler) {
        _animationEventHandler->OnAnimationEvent.Unsubscribe(this);
    }
}

void Eagle::HandleAnimationEvent(std::string_view event) {
    if (event == TakeOffEvent) {
        _flight = true;
    }
}

// Does not start the flight itself; `_flight` is set by HandleAnimationEvent, so that the eagle
// moves when its animation takes off.
void Eagle::DoAction() {
    if (EffectController()) {
        EffectController()->PlayEffect();
    }
    SetReady(false);
}

void Eagle::OnUpdate() {
    if (!_flight) {
        return;
    }
    const float dt = Time::Delta();
    GetObject().SetPosition(GetObject().Position() + Vec3(_direction * dt, 0));
    // The leftward speed keeps growing while the climb stays even. From x = 0 with the default
    // direction, the eagle passes -14 after about 5.5 seconds, by then moving at roughly 3.1 units
    // per second.
    _direction.x -= EagleTurn * dt;
    if (GetObject().Position().x < EagleGone) {
        // Cleared before Destroy, while the prop can still reach its trigger.
        if (CharacterActionTrigger* trigger = GetTrigger()) {
            trigger->ClearAction();
        }
        GetObject().Destroy();
    }
}
