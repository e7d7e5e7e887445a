#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

/// x is to the right, y is up, and z grows away from the viewer. A `Vec3` converts to a `Vec2` by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float ToDegrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes on past either end when `t` is outside 0..1, as overshooting eases need.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, within 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Steps at most `distance` toward the target and lands exactly on it. For `float`, `Vec2` and `Vec3`.
template <class T>
T MoveTowards(const T& from, const T& target, float distance) {
    const float remaining = glm::distance(from, target);
    return remaining <= distance || remaining == 0 ? target : from + (target - from) * (distance / remaining);
}

/// The shortest turn from one angle to another, within -180..180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// An axis-aligned rectangle from its bottom left to its top right corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// (0, 0) gives the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// A 2D transformation, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    /// The smallest rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const;

    /// Negative when the transformation mirrors, and 0 when it flattens.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A flattening transformation has no inverse; this one then takes every point to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};
