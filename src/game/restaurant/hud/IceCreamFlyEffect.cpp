/*
 * Flies an icon from start to end after an optional delay, then tells the customer and waits for
 * the particles to die before deactivating. Setup resets all flight state, so a pooled object can
 * be used again.
 */
#include "game/restaurant/hud/IceCreamFlyEffect.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Ease.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/restaurant/customers/Customer.h"

REGISTER_COMPONENT(IceCreamFlyEffect);

namespace {

constexpr float ArrivalScale = 0.8f;
/// Degrees a second, either way.
constexpr float MostSpin = 40;

} // namespace

void IceCreamFlyEffect::Describe(Schema<IceCreamFlyEffect>& schema) {
    schema.Required("iceCreamImage", &IceCreamFlyEffect::_iceCreamImage);
    schema.Required("particles", &IceCreamFlyEffect::_particles);
}

void IceCreamFlyEffect::Setup(Customer& customer, Vec3 start, Vec3 end, float delay) {
    _customer = &customer;
    _start = start;
    _end = end;
    _delay = delay;
    _age = 0;
    _spinRate = 0;
    _isFlying = false;
    _hasArrived = false;

    Object& icon = GetObject();
    icon.SetPosition(start);
    icon.SetLocalScale(1);
    icon.SetLocalRotation(0);
    _iceCreamImage->SetEnabled(true);
    _particles->SetDuration(Duration + delay);
}

void IceCreamFlyEffect::OnUpdate() {
    const float delta = Time::Delta();
    _age += Time::DeltaTicks();
    if (_hasArrived) {
        if (!_particles->IsAlive()) {
            GetObject().SetActive(false);
        }
        return;
    }
    // Negative while the delay lasts, which keeps the icon at its start.
    const Time::Ticks flown = _age - Time::ToTicks(_delay);
    if (flown < 0) {
        return;
    }
    if (!std::exchange(_isFlying, true)) {
        _particles->Play();
    }
    const float t = std::min(static_cast<float>(Time::ToSeconds(flown)) / Duration, 1.0f);
    Object& icon = GetObject();
    // The icon sets off slowly and speeds up: at half time it has covered a quarter of the way.
    icon.SetPosition(_start + (_end - _start) * Eased(Ease::InQuad, t));
    icon.SetLocalScale(1 + (ArrivalScale - 1) * Eased(Ease::InOutQuad, t));
    if (flown >= Time::ToTicks(Duration) / 2) {
        // Zero means that no spin has been drawn yet; the draw comes at half time, after 0.375
        // seconds.
        if (_spinRate == 0) {
            _spinRate = Random::Shared().Range(-MostSpin, MostSpin);
        }
        icon.SetLocalRotation(icon.LocalRotation() + _spinRate * delta);
    }
    if (t >= 1) {
        Arrive();
    }
}

void IceCreamFlyEffect::Arrive() {
    _hasArrived = true;
    // Only the image goes; the object stays active so that OnUpdate can wait for the particles.
    _iceCreamImage->SetEnabled(false);
    // Emptying the reference keeps an idle pooled effect from holding on to the customer.
    if (const Ref<Customer> customer = std::exchange(_customer, {})) {
        customer->ShowIceCreamUsedEffect();
    }
}
