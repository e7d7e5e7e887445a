/*
 * Flies a pooled icon from one point to another and reports its amount on arrival. Setup clears
 * the previous flight and starts the pop; its end calls StartMove, whose tween in turn ends in
 * Arrive. OnUpdate flips the sprite meanwhile, and deactivates the object once the amount is
 * delivered and the trail has died out.
 */
#include "game/frontend/effects/CurrencyFlyEffect.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CurrencyFlyEffect);

namespace {

constexpr float PopSeconds = 0.6f;
constexpr float PopOvershoot = 2;
/// The flips speed up from this share of the flight toward the floor below it.
constexpr float SlowestFlip = 0.03f;
constexpr float FastestFlip = 0.005f;

} // namespace

void CurrencyFlyEffect::Describe(Schema<CurrencyFlyEffect>& schema) {
    schema.Required("coinImage", &CurrencyFlyEffect::_coinImage);
    schema.Field("particleSystem", &CurrencyFlyEffect::_particleSystem);
    schema.Field("popScale", &CurrencyFlyEffect::_popScale);
}

void CurrencyFlyEffect::Setup(Asset<Sprite> icon, std::vector<Asset<Sprite>> flipFrames, float iconScale, Vec3 start,
                              Vec3 end, float startDelay, int amount, Callback<int> arrived) {
    // A tween left from an earlier use could otherwise still complete and call StartMove or Arrive
    // in the middle of the new flight.
    Tween::KillAll(GetObject());
    _coinImage->SetSprite(std::move(icon));
    // Brings back the opacity that the last arrival set to 0.
    _coinImage->SetColor(Color::White());
    _coinImage->SetNativeSize();
    _coinImage->GetObject().SetLocalScale(iconScale);
    _coinFrames = std::move(flipFrames);
    _currentFrame = 0;
    _currencyAmount = amount;
    _arrived = std::move(arrived);
    _startTime = Time::NowTicks() + Time::ToTicks(startDelay);
    _lastAnimUpdateTime = _startTime;

    _start = start;
    _end = end;
    GetObject().SetPosition(start);
    GetObject().SetLocalScale(0);
    GetObject().SetLocalRotation(0);
    _isMoving = false;
    _hasArrived = false;
    // Gives 0.715 to 0.825 seconds, so icons set off together land slightly apart.
    _duration = Random::Shared().Range(0.65f, 0.75f) * BaseDuration;

    Tween::Scale(GetObject(), _popScale, PopSeconds)
        .SetEase(Ease::OutElastic, PopOvershoot)
        .SetDelay(startDelay)
        .OnComplete({this, &CurrencyFlyEffect::StartMove});
}

void CurrencyFlyEffect::StartMove() {
    _isMoving = true;
    _startTime = Time::NowTicks();
    _lastAnimUpdateTime = _startTime;
    // The target is an offset, which fits because Setup has already placed the object at the
    // start.
    Tween::Move(GetObject(), _end - _start, _duration)
        .SetRelative()
        .SetEase(Ease::InQuad)
        .OnComplete({this, &CurrencyFlyEffect::Arrive});
    if (_particleSystem) {
        _particleSystem->Play();
    }
}

void CurrencyFlyEffect::Arrive() {
    _coinImage->SetAlpha(0);
    _hasArrived = true;
    // The effect may be deactivated by the one who hears it, so it reads nothing of itself afterwards.
    const Callback<int> arrived = std::move(_arrived);
    // Cleared before the call, so that if the listener sets this effect up again, the new callback
    // is not wiped.
    _arrived = nullptr;
    arrived(_currencyAmount);
}

void CurrencyFlyEffect::OnUpdate() {
    if (!_isMoving) {
        return;
    }
    const float t = Time::SecondsSince(_startTime) / _duration;
    // Both sides are shares of the flight. The wait is 0.03 at the start, 0.015 halfway, and stays
    // at 0.005 from five sixths on; a frame flips once at most.
    if (Time::SecondsSince(_lastAnimUpdateTime) / _duration >= std::max((1 - t) * SlowestFlip, FastestFlip)) {
        _lastAnimUpdateTime = Time::NowTicks();
        FlipFrame();
    }
    const bool trailDone = !_particleSystem || !_particleSystem->IsAlive();
    if (t >= _duration && _particleSystem) {
        _particleSystem->Stop();
    }
    // Only after the amount has been handed over, so that a short trail cannot lose it.
    if (_hasArrived && trailDone) {
        _isMoving = false;
        GetObject().SetActive(false);
    }
}

void CurrencyFlyEffect::FlipFrame() {
    // Also keeps the modulo below from dividing by zero. The index advances first, so the first
    // flip shows frame 1, or frame 0 if there is just one.
    if (_coinFrames.empty()) {
        return;
    }
    _currentFrame = (_currentFrame + 1) % static_cast<int>(_coinFrames.size());
    _coinImage->SetSprite(_coinFrames[_currentFrame]);
}

void CurrencyFlyEffect::OnDestroy() {
    // The tweens' callbacks point at this component and must not outlive it.
    Tween::KillAll(GetObject());
}
