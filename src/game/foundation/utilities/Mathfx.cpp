/*
 * Evaluates blends, angles and plane geometry from the arguments alone. Curves that overshoot
 * blend with LerpUnclamped, because a clamped blend would cut off the part beyond the end.
 * ShortestAngle and ClampAngle build on NormalizeAngle and so accept angles of several turns.
 */
#include "game/foundation/utilities/Mathfx.h"

#include "engine/core/Log.h"
#include "game/foundation/utilities/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mathfx {

namespace {

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

} // namespace

Rect Lerp(const Rect& a, const Rect& b, float t) {
    return {Lerp(a.min, b.min, t), Lerp(a.max, b.max, t)};
}

float ClamplessInverseLerp(float a, float b, float t) {
    if (a == b) {
        Log::Error("Can't inverse lerp between {} and {}", a, b);
        return 0;
    }
    return (t - a) / (b - a);
}

float SmoothStep01(float t) {
    return t * t * (3 - 2 * t);
}

float Cerp(float a, float b, float dadt, float dbdt, float t) {
    // The smooth step is flat at both ends, so the second term alone sets the slopes there; its
    // factor t * (t - 1) is 0 at both ends and leaves the end values untouched.
    return LerpUnclamped(a, b, SmoothStep01(t)) + t * (t - 1) * ((t - 1) * dadt + t * dbdt);
}

float Cerp01(float d0, float d1, float t) {
    return Cerp(0, 1, d0, d1, t);
}

float Sinerp(float start, float end, float value) {
    return Lerp(start, end, std::sin(value * Pi / 2));
}

float Berp01(float value) {
    const float v = Clamp01(value);
    // The wobble is 0 at v = 0 and at v = 1, so the curve still meets both ends.
    const float wobble = std::pow(1 - v, 2.2f) * std::sin(Pi * v * (0.2f + 2.5f * v * v * v));
    return (v + wobble) * (1 + 1.2f * (1 - v));
}

float MyBerp(float start, float end, float value, float bounces, float modifier) {
    const float v = Clamp01(value);
    // The cosine plus 1 is never negative, so a positive modifier keeps the value from passing the
    // end. A modifier of 0.5 makes it begin exactly at the start; with 4 bounces it touches the
    // end at 0.25, 0.75 and 1.
    return LerpUnclamped(start, end, 1 - (1 - v) * modifier * (std::cos(Pi * v * bounces) + 1));
}

float Bounce(float x) {
    return std::abs((1 - x) * std::sin(3.14f * (x + 1) * (x + 1)));
}

float KeyedCurve(const std::vector<float>& keys, float fraction) {
    if (keys.size() < 2) {
        return keys.empty() ? 0 : keys.front();
    }
    const float place = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // Held to the last pair, so that a fraction of 1 has a key to its right. For keys 0, 10, 20 a
    // fraction of 0.75 is place 1.5, between the last two, and gives 15.
    const auto key = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return std::lerp(keys[key], keys[key + 1], place - static_cast<float>(key));
}

float Gaussian(float x, float median, float variance) {
    return std::exp(-(x - median) * (x - median) / (2 * variance)) / std::sqrt(2 * Pi * variance);
}

Vec2 Bezier(Vec2 pt1, Vec2 pt2, Vec2 pt3, float t) {
    return (1 - t) * (1 - t) * pt1 + 2 * t * (1 - t) * pt2 + t * t * pt3;
}

Vec2 Swing(Vec2 pt1, Vec2 pt3, float swing, float t) {
    const Vec2 half = (pt3 - pt1) / 2.0f;
    // The control point is the middle of the chord, moved sideways by half its length times the
    // swing. The curve itself bulges half as far as that point.
    return Bezier(pt1, pt1 + half + swing * Vec2(-half.y, half.x), pt3, t);
}

float NormalizeAngle(float angle) {
    // Unlike DeltaAngle, half a turn always keeps its sign.
    const float rest = std::fmod(angle, FullTurn);
    // 270 becomes -90, while 180 and -180 stay as they are.
    return std::abs(rest) > HalfTurn ? rest - std::copysign(FullTurn, rest) : rest;
}

float NormalizeAngle360(float angle) {
    const float rest = std::fmod(angle, FullTurn);
    // A tiny negative rest plus 360 can round to 360 itself, which the second remainder turns into
    // 0.
    return rest < 0 ? std::fmod(rest + FullTurn, FullTurn) : rest;
}

float ShortestAngle(float a, float b) {
    return NormalizeAngle(b - a);
}

float ClampAngle(float angle, float min, float max) {
    const float low = NormalizeAngle(min);
    const float high = NormalizeAngle(max);
    // Measuring from the middle lets the arc cross 180. From 170 to -170 the half arc is 10 and
    // the middle 180, so an angle of 150 is limited to 170.
    const float halfArc = (high < low ? high + FullTurn - low : high - low) / 2;
    const float middle = low + halfArc;
    return NormalizeAngle(middle + std::clamp(ShortestAngle(middle, angle), -halfArc, halfArc));
}

int Repeat(int t, int modulus) {
    return Utils::Mod(t, std::abs(modulus));
}

Vec3 Abs(Vec3 v) {
    return glm::abs(v);
}

Vec3 InverseScale(Vec3 v, Vec3 invScaler) {
    return v / invScaler;
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < std::numeric_limits<float>::denorm_min();
}

float TriangleArea(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
    return glm::length(glm::cross(pt2 - pt1, pt3 - pt1)) / 2;
}

Vec2 Circle3Points(Vec2 a, Vec2 b, Vec2 c) {
    // Works without slopes, so that level and upright chords are no special case.
    const Vec2 u = b - a;
    const Vec2 v = c - a;
    const Vec2 weighted = glm::dot(u, u) * v - glm::dot(v, v) * u;
    // The divisor is 0 when the points lie on one line. For (0, 0), (2, 0) and (0, 2) this gives
    // (8, 8) / 8 = (1, 1).
    return a + Vec2(weighted.y, -weighted.x) / (2 * (u.x * v.y - u.y * v.x));
}

} // namespace Mathfx
