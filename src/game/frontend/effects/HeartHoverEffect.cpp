/*
 * Plays a pooled picture through a chain of tweens: Setup resets it and starts the growth, whose
 * end calls Rise, and the end of the fade calls Finish.
 */
#include "game/frontend/effects/HeartHoverEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(HeartHoverEffect);

namespace {

constexpr float GrowSeconds = 1;
constexpr float GrowOvershoot = 2;
constexpr float RiseSeconds = 2;
constexpr float FadeSeconds = 1;

} // namespace

void HeartHoverEffect::Describe(Schema<HeartHoverEffect>& schema) {
    schema.Required("heartImage", &HeartHoverEffect::_heartImage);
    schema.Field("riseDistance", &HeartHoverEffect::_riseDistance);
}

void HeartHoverEffect::Setup(Asset<Sprite> sprite, float imageScale, Vec3 position) {
    Tween::KillAll(GetObject());
    // The fade runs on the image and not on the object, so each needs its own tweens stopped.
    Tween::KillAll(*_heartImage);
    _heartImage->SetSprite(std::move(sprite));
    _heartImage->SetColor(Color::White());
    _heartImage->SetNativeSize();
    _heartImage->GetObject().SetLocalScale(imageScale);
    GetObject().SetPosition(position);
    GetObject().SetLocalScale(0);
    GetObject().SetLocalRotation(0);
    Tween::Scale(GetObject(), 1, GrowSeconds)
        .SetEase(Ease::InOutElastic, GrowOvershoot)
        .OnComplete({this, &HeartHoverEffect::Rise});
}

void HeartHoverEffect::Rise() {
    Tween::Move(GetObject(), Vec2(0, _riseDistance), RiseSeconds).SetRelative().SetEase(Ease::InOutSine);
    // The fade decides when the effect ends. It takes one second of the rise's two, so the picture
    // is gone about halfway up, near 1.5 of the default 3 units.
    Tween::Tint(*_heartImage, Color::White().WithAlpha(0), FadeSeconds).OnComplete({this, &HeartHoverEffect::Finish});
}

void HeartHoverEffect::OnDestroy() {
    Tween::KillAll(GetObject());
    Tween::KillAll(*_heartImage);
}
