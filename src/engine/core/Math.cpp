/*
 * Builds, bounds and inverts 2D transformations held as two axes and an origin.
 */
#include "engine/core/Math.h"

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float sine = std::sin(ToRadians(degrees));
    const float cosine = std::cos(ToRadians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // A 2 by 1 rectangle turned by 90 degrees gets the size (0, 2) + (1, 0), so 1 by 2.
    return Rect::Around(Point(rect.Centre()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (!std::isnormal(determinant)) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Uses the inverted axes, so it has to come after them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}
