/*
 * Flies one star in a straight line while its picture alone hops, swells and flips through
 * sprites. Setup starts a linear tween on the object and resets the clock; OnUpdate then places
 * the picture relative to the object on each update. When the tween ends, Land destroys the
 * object, which is the sign the level-select menu waits for.
 */
#include "game/frontend/levelselect/LevelSelectFlyingStar.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/foundation/utilities/Mathfx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

REGISTER_COMPONENT(LevelSelectFlyingStar);

void LevelSelectFlyingStar::Describe(Schema<LevelSelectFlyingStar>& schema) {
    schema.Required("starImage", &LevelSelectFlyingStar::_starImage);
    schema.Field("animationCurve", &LevelSelectFlyingStar::_animationCurve);
    schema.Field("starSpriteFrames", &LevelSelectFlyingStar::_starSpriteFrames);
}

void LevelSelectFlyingStar::Setup(Vec3 endPosition) {
    Object& star = GetObject();
    _sequence =
        Sequence(*this)
            .Append(Tween::Move(star, Vec3(endPosition.x, endPosition.y, 0), FlightSeconds).SetEase(Ease::Linear))
            .AppendCall({this, &LevelSelectFlyingStar::Land});
    _starImage->GetObject().SetLocalScale(Vec2(0));
    _isMoving = true;
    _elapsed = 0;
    _lastUpdateTime = 0;
}

void LevelSelectFlyingStar::OnUpdate() {
    if (!_isMoving) {
        return;
    }
    _elapsed += Time::Delta();
    const float t = std::min(_elapsed / FlightSeconds, 1.0f);
    const float hop = Mathfx::KeyedCurve(_animationCurve, t) * HopLift;
    Object& picture = _starImage->GetObject();
    picture.SetPosition(Vec2(GetObject().Position()) + Vec2(0, hop));
    // The picture grows from nothing and shrinks back: 0.75 s into the flight t is 0.5, the sine
    // is 1 and the scale is 2.
    const float swell = std::sin(t * std::numbers::pi_v<float>);
    picture.SetLocalScale(Vec2(2 * swell));
    if (!_starSpriteFrames.empty() && _elapsed - _lastUpdateTime >= SecondsPerFrame) {
        _lastUpdateTime = _elapsed;
        // Wraps to 0 after the last sprite; with a single sprite it stays at 0.
        _currentFrame = (_currentFrame + 1) % static_cast<int>(_starSpriteFrames.size());
        _starImage->SetSprite(_starSpriteFrames[_currentFrame]);
    }
}

void LevelSelectFlyingStar::Land() {
    _isMoving = false;
    GetObject().Destroy();
}
