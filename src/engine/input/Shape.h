#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

/// A filled circle or polygon in the world. Setting it again reuses its memory.
class Shape {
public:
    /// Under an uneven scale the circle stays round and takes the larger one.
    void SetCircle(Vec2 centre, float radius, const Affine& toWorld);
    /// The outline may be concave and may wind either way.
    void SetPolygon(std::span<const Vec2> corners, const Affine& toWorld);

    const Rect& Bounds() const { return _bounds; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;

private:
    bool IsCircle() const { return _corners.empty(); }
    float Radius() const { return _bounds.Width() / 2; }
    bool ComesWithin(float distance, Vec2 point) const;
    bool OutlineCrosses(Vec2 from, Vec2 to) const;
    template <class Test>
    bool AnyEdge(Test test) const;

    Rect _bounds;
    std::vector<Vec2> _corners;
};
