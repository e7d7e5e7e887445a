#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <vector>

class Image;
class Sprite;

/// The star that a won level sends along the path: it hops from the level to its goal, spinning and swelling on the
/// way, and is gone when it lands.
class LevelSelectFlyingStar final : public Component {
public:
    static constexpr float FlightSeconds = 1.5f;
    static constexpr float SecondsPerFrame = 0.03f;
    /// How far a height of 1 on the hop's curve lifts the picture, in world units.
    static constexpr float HopLift = 1.5f;

    static void Describe(Schema<LevelSelectFlyingStar>& schema);

    /// Flies to that world position, and then destroys its object.
    void Setup(Vec3 endPosition);
    bool IsMoving() const { return _isMoving; }

    void OnUpdate() override;

private:
    void Land();

    Ref<Image> _starImage;
    /// The hop's heights over the flight, evenly spaced from take-off to landing.
    std::vector<float> _animationCurve{0, 1, 0};
    std::vector<Asset<Sprite>> _starSpriteFrames;

    Tween _sequence;
    bool _isMoving = false;
    float _elapsed = 0;
    float _lastUpdateTime = 0;
    int _currentFrame = 0;
};
