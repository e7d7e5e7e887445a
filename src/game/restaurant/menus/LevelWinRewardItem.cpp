/*
 * Flies a won reward from a start object's position to its own resting place, growing on the way.
 * Show records both ends and starts CoFly, which marks the item shown on its first step.
 * LevelWinRewardStar polls that flag in OnUpdate and cycles its icon from then on, so its frames
 * already run during the flight.
 */
#include "game/restaurant/menus/LevelWinRewardItem.h"

#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/foundation/utilities/Mathfx.h"

REGISTER_COMPONENT(LevelWinRewardItem);
REGISTER_COMPONENT(LevelWinRewardStar);

namespace {

/// How far the arc bends to the side.
constexpr float FlightSwing = -4;
constexpr float StartScale = 0.25f;

} // namespace

void LevelWinRewardItem::Describe(Schema<LevelWinRewardItem>& schema) {
    schema.Required("startTransform", &LevelWinRewardItem::_startTransform);
    schema.Field("duration", &LevelWinRewardItem::_duration);
}

void LevelWinRewardItem::Show() {
    GetObject().SetActive(true);
    _startPosition = _startTransform->LocalPosition();
    // The resting place is read before CoFly starts moving the object.
    _endPosition = GetObject().LocalPosition();
    Hide();
    StartRoutine(CoFly(Time::NowTicks()));
}

Routine LevelWinRewardItem::CoFly(Time::Ticks startTime) {
    for (float t = 0; t < 1; co_await NextFrame()) {
        _shown = true;
        // Clamping makes the last pass use t = 1 exactly, so the item ends at full scale. Halfway
        // through, the scale is 0.25 + 0.5 * 0.75 = 0.625.
        t = std::min(Time::SecondsSince(startTime) / _duration, 1.0f);
        const Vec2 at = Mathfx::Swing(Vec2(_startPosition), Vec2(_endPosition), FlightSwing, t);
        GetObject().SetLocalPosition(Vec3(at, 0));
        GetObject().SetLocalScale(StartScale + t * (1 - StartScale));
    }
}

void LevelWinRewardStar::Describe(Schema<LevelWinRewardStar>& schema) {
    schema.Inherit<LevelWinRewardItem>();
    schema.Field("star", &LevelWinRewardStar::_star);
    schema.Field("starIcon", &LevelWinRewardStar::_starIcon);
    schema.Field("stars", &LevelWinRewardStar::_stars);
    schema.Field("divis", &LevelWinRewardStar::_divis);
}

void LevelWinRewardStar::OnUpdate() {
    if (!_star || !IsShown() || !_starIcon || _stars.empty() || _divis <= 0) {
        return;
    }
    // With _divis 5 the icon changes on updates 0, 5, 10 and so on. The index advances before it
    // is used, so three sprites run 1, 2, 0.
    if (_skip % _divis == 0) {
        _currentFrame = (_currentFrame + 1) % int(_stars.size());
        _starIcon->SetSprite(_stars[std::size_t(_currentFrame)]);
    }
    ++_skip;
}
