/*
 * Runs the short shows that follow a served customer: a tip that rises and flies, and a like that
 * flies. Each Init dresses the effect and starts one routine, which goes through its stages in
 * order and ends by destroying its own object. The stages are awaited, not started side by side,
 * because their callbacks refer to locals of the routine that waits. A tip is paid by that routine
 * too, after the flight.
 */
#include "game/restaurant/customers/CustomerReactions.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/WorldLabel.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/utilities/Mathfx.h"
#include "game/restaurant/level/RestaurantEvents.h"

REGISTER_COMPONENT(CustomerTipEffect);
REGISTER_COMPONENT(CustomerLikeEffect);

namespace {

constexpr float TipRiseSeconds = 0.3f;
constexpr Vec3 TipRise{0, 50, 0};
constexpr float TipPulse = 0.3f;
constexpr float TipFlightSeconds = 0.9f;
constexpr float LikeFlightSeconds = 1;

/// Calls `step` with 0 now, and every frame with more, up to 1.
Routine CoOver(float seconds, std::function<void(float)> step) {
    for (const Time::Ticks start = Time::NowTicks(); Time::Since(start) < Time::ToTicks(seconds);) {
        step(Time::SecondsSince(start) / seconds);
        co_await NextFrame();
    }
    // The loop may end on a frame short of the full time, so the final step makes sure that the
    // end state is reached. A duration of 0 skips the loop, and with it the division.
    step(1);
}

} // namespace

void CustomerReaction::Describe(Schema<CustomerReaction>& schema) {
    schema.Field("particleTrail", &CustomerReaction::_particleTrail);
}

// The goal is looked up once and its position is fixed for the flight. When it is not found, the
// routine finishes at once and never calls step, so callers must not rely on step for anything
// that has to happen.
Routine CustomerReaction::CoFlyToGoal(Ref<Object> flyer, float seconds, std::function<void(float)> step) {
    if (const Ref<Object> goal = Scenes::Find("RestaurantHUDCoinWorldPos")) {
        const Vec2 from = flyer->Position();
        const Vec2 to = goal->Position();
        co_await CoOver(seconds, [&](float t) {
            flyer->SetPosition(Vec3(Mathfx::Swing(from, to, 1, t), 0));
            step(t);
        });
    }
}

Routine CustomerReaction::CoVanish() {
    if (_particleTrail) {
        _particleTrail->Stop();
    }
    // Stopping the trail only ends new particles, so the object is kept until the last ones are
    // gone. Without a trail the wait is over immediately.
    co_await While([this] { return _particleTrail && _particleTrail->IsAlive(); });
    GetObject().Destroy();
}

void CustomerTipEffect::Describe(Schema<CustomerTipEffect>& schema) {
    schema.Inherit<CustomerReaction>();
    schema.Required("coin", &CustomerTipEffect::_coin);
    schema.Required("tipText", &CustomerTipEffect::_tipText);
}

void CustomerTipEffect::Init(Ref<Customer> customer, int tipAmount) {
    _tipText->SetText(Format("+{0} {1}", tipAmount, Utils::Localize("Tips")));
    StartRoutine(CoShow(customer, tipAmount));
}

Routine CustomerTipEffect::CoShow(Ref<Customer> customer, int tipAmount) {
    SoundPicker::PlaySound(Sounds::CoinCollected);
    const Vec3 start = GetObject().LocalPosition();
    const Vec2 scale = GetObject().LocalScale();
    co_await CoOver(TipRiseSeconds, [&](float t) {
        GetObject().SetLocalPosition(start + TipRise * t);
        // The sine gives a pulse that starts and ends at the normal size and peaks at 1.3 times
        // halfway, where the coin has risen 25 of its 50 units.
        GetObject().SetLocalScale(scale * (1 + TipPulse * std::sin(Pi * t)));
    });
    co_await CoFlyToGoal(_coin->GetObject(), TipFlightSeconds, [this](float t) {
        // The text stays opaque for the first two thirds of the flight and then fades: at five
        // sixths alpha is 0.5, at the end 0.
        _tipText->SetColor(_tipText->GetColor().WithAlpha(std::min(3 - 3 * t, 1.0f)));
    });
    // The coin has to disappear by colour here, because its object lives on while the trail fades.
    _coin->SetColor(Color::Clear());
    // Raised outside the flight's callback, so the tip is paid even when there was no goal to fly
    // to.
    RestaurantEvents::CustomerGiveTipEvent.Raise(customer, tipAmount);
    co_await CoVanish();
}

void CustomerLikeEffect::Describe(Schema<CustomerLikeEffect>& schema) {
    schema.Inherit<CustomerReaction>();
    schema.Required("likeIcon", &CustomerLikeEffect::_likeIcon);
    schema.Required("mr8Icon", &CustomerLikeEffect::_mr8Icon);
}

// Exactly one of the two icons is left active, whatever the prefab had set.
void CustomerLikeEffect::Init(bool mr8) {
    _likeIcon->SetActive(!mr8);
    _mr8Icon->SetActive(mr8);
    StartRoutine(CoShow());
}

Routine CustomerLikeEffect::CoShow() {
    SoundPicker::PlaySound(Sounds::CoinCollected);
    // The whole object flies, not a part of it as with the tip, and nothing else changes on the
    // way, hence the empty step.
    co_await CoFlyToGoal(GetObject(), LikeFlightSeconds, [](float) {});
    co_await CoVanish();
}
