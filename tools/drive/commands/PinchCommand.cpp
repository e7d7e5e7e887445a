#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/render/Screen.h"

namespace {

constexpr float DefaultPinchSeconds = 0.5f;
/// The fingers go down this far apart, side by side.
constexpr float StartApart = 300;

/// Two fingers down either side of a place, spreading apart (zooming in) or closing in by that many pixels each.
void Pinch(Driver& driver, Arguments& arguments) {
    const Vec2 point = arguments.Point();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) {
        throw DriveError("{} {} is off screen", point.x, point.y);
    }
    const Vec2 centre = Sight::FlipY(point);
    const float spread = arguments.Number();
    const int frames = Driver::FramesIn(arguments.NumberOr(DefaultPinchSeconds));
    const float half = StartApart / 2;
    if (half + std::min(spread, 0.0f) <= 0) {
        throw DriveError("The fingers would cross");
    }
    Hands& hands = driver.hands;
    hands.Press(centre - Vec2(half, 0), 0);
    hands.Press(centre + Vec2(half, 0), 1);
    Vec2 left = centre - Vec2(half, 0);
    Vec2 right = centre + Vec2(half, 0);
    for (int frame = 1; frame <= frames; ++frame) {
        const float apart = half + spread * static_cast<float>(frame) / static_cast<float>(frames);
        left = centre - Vec2(apart, 0);
        right = centre + Vec2(apart, 0);
        hands.Move(left, 0);
        hands.Move(right, 1);
    }
    hands.Release(left, 0);
    hands.Release(right, 1);
}

const Command pinch("pinch X Y PIXELS [SECONDS]",
                    "Two fingers either side of X Y move apart by PIXELS each (zooming in), or together when negative",
                    Pinch);

} // namespace
