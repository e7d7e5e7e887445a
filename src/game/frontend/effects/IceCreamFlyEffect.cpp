/*
 * Flies a pooled ice cream to its target and then has the customer show an effect. Setup starts
 * the delayed move and schedules StartMove for the same delay, so the trail begins with the
 * flight. Arrive hides the picture alone, which leaves the object active until OnUpdate sees that
 * the trail has ended and deactivates it.
 */
#include "game/frontend/effects/IceCreamFlyEffect.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/restaurant/customers/Customer.h"

REGISTER_COMPONENT(IceCreamFlyEffect);

namespace {

constexpr float MaxRotationSpeed = 40;
constexpr float EndScale = 0.8f;

} // namespace

void IceCreamFlyEffect::Describe(Schema<IceCreamFlyEffect>& schema) {
    schema.Required("iceCreamImage", &IceCreamFlyEffect::_iceCreamImage);
    schema.Required("particleSystem", &IceCreamFlyEffect::_particleSystem);
}

void IceCreamFlyEffect::Setup(Customer& customer, Vec3 start, Vec3 end, float startDelay) {
    // Stops what an earlier flight left running, so that its completion cannot call Arrive for the
    // new customer.
    Tween::KillAll(GetObject());
    _customer = &customer;
    _start = start;
    _end = end;
    _startTime = Time::Now() + startDelay;
    _rotationSpeed = Random::Shared().Range(-MaxRotationSpeed, MaxRotationSpeed);
    GetObject().SetPosition(start);
    // The last flight left the object shrunk and turned, so both are put back.
    GetObject().SetLocalScale(1);
    GetObject().SetLocalRotation(0);
    _iceCreamImage->GetObject().SetActive(true);
    _isMoving = false;
    _hasArrived = false;
    _particleSystem->SetDuration(Duration + startDelay);
    Tween::Move(GetObject(), end - start, Duration)
        .SetRelative()
        .SetEase(Ease::InQuad)
        .SetDelay(startDelay)
        .OnComplete({this, &IceCreamFlyEffect::Arrive});
    Routines::CallAfter(startDelay, {this, &IceCreamFlyEffect::StartMove});
    Tween::Scale(GetObject(), EndScale, Duration).SetEase(Ease::InOutQuad);
}

void IceCreamFlyEffect::StartMove() {
    _isMoving = true;
    _particleSystem->Play();
}

void IceCreamFlyEffect::Arrive() {
    _iceCreamImage->GetObject().SetActive(false);
    _hasArrived = true;
    if (_customer) {
        _customer->ShowIceCreamUsedEffect();
    }
}

void IceCreamFlyEffect::OnUpdate() {
    // The turning starts halfway through the flight, at a speed and direction drawn in Setup.
    if (Time::Now() >= _startTime + Duration / 2) {
        GetObject().SetLocalRotation(GetObject().LocalRotation() + _rotationSpeed * Time::Delta());
    }
    // The customer is cheered up before the effect goes back to its pool, however short its trail.
    if (_isMoving && _hasArrived && !_particleSystem->IsAlive()) {
        _particleSystem->Stop();
        GetObject().SetActive(false);
    }
}

void IceCreamFlyEffect::OnDestroy() {
    // Keeps the move's completion from calling Arrive on a destroyed component.
    Tween::KillAll(GetObject());
}
