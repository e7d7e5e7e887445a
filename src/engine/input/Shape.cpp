/*
 * Holds a circle or polygon in world space and answers containment and overlap. No corners means a
 * circle, whose centre and radius are read back from `_bounds`. Queries first reject by bounds,
 * then test exactly, walking a polygon's edges with `AnyEdge`.
 */
#include "engine/input/Shape.h"

namespace {

/// Positive when the point lies to the left of the line.
float Side(Vec2 from, Vec2 to, Vec2 point) {
    // From (0, 0) to (2, 0), the point (1, 1) gives 2 * 1 - 0 * 1 = 2, so it is on the left.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool Straddles(Vec2 from, Vec2 to, Vec2 a, Vec2 b) {
    return (Side(from, to, a) > 0) != (Side(from, to, b) > 0);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = InverseLerp(0, glm::dot(along, along), glm::dot(point - from, along));
    return glm::distance(point, from + along * t);
}

} // namespace

template <class Test>
bool Shape::AnyEdge(Test test) const {
    // Starting at the last corner includes the closing edge. There must be corners, so callers
    // deal with circles first.
    Vec2 from = _corners.back();
    for (const Vec2 to : _corners) {
        if (test(from, to)) {
            return true;
        }
        from = to;
    }
    return false;
}

void Shape::SetCircle(Vec2 centre, float radius, const Affine& toWorld) {
    const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
    _corners.clear();
    _bounds = Rect::Around(toWorld.Point(centre), Vec2(2 * radius * scale));
}

void Shape::SetPolygon(std::span<const Vec2> corners, const Affine& toWorld) {
    _corners.clear();
    _bounds = {toWorld.origin, toWorld.origin};
    for (const Vec2 corner : corners) {
        const Vec2 point = toWorld.Point(corner);
        // The first corner replaces the placeholder, or the bounds would always stretch to the
        // origin.
        _bounds = _corners.empty() ? Rect{point, point} : _bounds.Union({point, point});
        _corners.push_back(point);
    }
}

bool Shape::Contains(Vec2 point) const {
    if (_bounds.IsEmpty() || !_bounds.Contains(point)) {
        return false;
    }
    if (IsCircle()) {
        return glm::distance(point, _bounds.Centre()) <= Radius();
    }
    // A ray from a point inside crosses the outline an odd number of times.
    bool inside = false;
    AnyEdge([&](Vec2 from, Vec2 to) {
        // The ray runs toward greater x. Comparing both ends with `>` counts a corner at the ray's
        // height once, not twice.
        if ((from.y > point.y) != (to.y > point.y) && (Side(from, to, point) > 0) == (to.y > from.y)) {
            inside = !inside;
        }
        return false;
    });
    return inside;
}

bool Shape::Overlaps(const Shape& other) const {
    if (_bounds.IsEmpty() || other._bounds.IsEmpty() || !_bounds.Overlaps(other._bounds)) {
        return false;
    }
    if (IsCircle()) {
        return other.ComesWithin(Radius(), _bounds.Centre());
    }
    if (other.IsCircle()) {
        // Circles were handled above, so the swapped call does not come back here.
        return other.Overlaps(*this);
    }
    // The two corner tests catch a polygon lying wholly inside the other, where no edges cross.
    return Contains(other._corners.front()) || other.Contains(_corners.front()) ||
           AnyEdge([&](Vec2 from, Vec2 to) { return other.OutlineCrosses(from, to); });
}

bool Shape::ComesWithin(float distance, Vec2 point) const {
    if (IsCircle()) {
        return glm::distance(point, _bounds.Centre()) <= distance + Radius();
    }
    return Contains(point) ||
           AnyEdge([&](Vec2 from, Vec2 to) { return DistanceToSegment(point, from, to) <= distance; });
}

bool Shape::OutlineCrosses(Vec2 from, Vec2 to) const {
    return AnyEdge([&](Vec2 a, Vec2 b) { return Straddles(from, to, a, b) && Straddles(a, b, from, to); });
}
