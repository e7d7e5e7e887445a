#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class ParticleSystem;

/// An icon that pops in, flies to a counter with a trail, flipping ever faster, and hands its amount over on arrival.
/// It lives in a pool and goes back to it by deactivating itself.
class CurrencyFlyEffect final : public Component {
public:
    static void Describe(Schema<CurrencyFlyEffect>& schema);

    /// Starts a flight between two world positions. `arrived` hears `amount` once, when the flight ends; `flipFrames`
    /// may be empty, and the icon then keeps `icon`.
    void Setup(Asset<Sprite> icon, std::vector<Asset<Sprite>> flipFrames, float iconScale, Vec3 start, Vec3 end,
               float startDelay, int amount, Callback<int> arrived);

    bool IsMoving() const { return _isMoving; }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void StartMove();
    void Arrive();
    void FlipFrame();

    Ref<Image> _coinImage;
    Ref<ParticleSystem> _particleSystem;
    /// How large the icon's holder grows when it pops in.
    float _popScale = 1;

    std::vector<Asset<Sprite>> _coinFrames;
    Callback<int> _arrived;
    Vec3 _start{0};
    Vec3 _end{0};
    int _currencyAmount = 0;
    int _currentFrame = 0;
    Time::Ticks _startTime = 0;
    Time::Ticks _lastAnimUpdateTime = 0;
    float _duration = BaseDuration;
    bool _isMoving = false;
    bool _hasArrived = false;

    static constexpr float BaseDuration = 1.1f;
};
