#pragma once

#include "engine/core/Math.h"

#include <vector>

/// Curves, angles and a little geometry. Angles are in degrees.
namespace Mathfx {

using ::Lerp;
Rect Lerp(const Rect& a, const Rect& b, float t);

template <class T>
T ClamplessLerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, t);
}

/// Logs an error and answers 0 when the ends are equal.
float ClamplessInverseLerp(float a, float b, float t);

/// Does not clamp `t`.
float SmoothStep01(float t);
/// The cubic from `a` to `b` that has the given slopes at its ends.
float Cerp(float a, float b, float dadt, float dbdt, float t);
float Cerp01(float d0, float d1, float t);
/// Slows down toward the end; a value beyond 1 swings back.
float Sinerp(float start, float end, float value);
/// From 0 to 1, overshooting and settling back.
float Berp01(float value);

template <class T>
T Berp(const T& start, const T& end, float value) {
    return LerpUnclamped(start, end, Berp01(value));
}

/// Rebounds from the end, ever less far.
float MyBerp(float start, float end, float value, float bounces = 4, float modifier = 0.5f);
/// The height of a ball that bounces to rest as `x` goes from 0 to 1.
float Bounce(float x);
/// The height at a fraction of the way of a curve given by evenly spaced keys, the first at 0 and the last at 1;
/// 0 without keys.
float KeyedCurve(const std::vector<float>& keys, float fraction);
/// The density of the normal distribution.
float Gaussian(float x, float median, float variance);

Vec2 Bezier(Vec2 pt1, Vec2 pt2, Vec2 pt3, float t);
/// An arc from `pt1` to `pt3` that bulges to the left of the flight for a positive swing, and else to the right.
Vec2 Swing(Vec2 pt1, Vec2 pt3, float swing, float t);

/// Within -180..180.
float NormalizeAngle(float angle);
/// From 0 up to but not including 360.
float NormalizeAngle360(float angle);
/// The signed turn from `a` to `b`.
float ShortestAngle(float a, float b);
/// Limits the angle to the arc that runs counter-clockwise from `min` to `max`, and normalizes it.
float ClampAngle(float angle, float min, float max);

/// From 0 up to but not including the size of the modulus, which must not be 0.
int Repeat(int t, int modulus);

Vec3 Abs(Vec3 v);
Vec3 InverseScale(Vec3 v, Vec3 invScaler);
/// Allows no difference that a float can express.
bool Approximately(Vec3 a, Vec3 b);
float TriangleArea(Vec3 pt1, Vec3 pt2, Vec3 pt3);
/// The centre of the circle through the points; not finite when they lie on one line.
Vec2 Circle3Points(Vec2 a, Vec2 b, Vec2 c);

} // namespace Mathfx
