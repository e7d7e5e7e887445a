/*
 * Computes each curve directly from its arguments and keeps no state; the pinch and smooth
 * ping-pongs fold the fraction about 0.5 and pass it to the one-way curve.
 */
#include "game/foundation/utilities/Easing.h"

#include "engine/core/Math.h"

namespace Utils {

float Pinch01(float t, float pinch) {
    return Clamp01(1 - std::pow(1 - t, pinch));
}

float ReversePinch01(float t, float pinch) {
    return Clamp01(std::pow(t, pinch));
}

float Smooth01(float i) {
    // Each half is a cubic measured from its own end, and both meet at 0.5: 0.25 gives 0.0625 and
    // 0.75 gives 0.9375.
    const float nearerEnd = i >= 0.5f ? 1 : 0;
    const float offset = i - nearerEnd;
    return nearerEnd + 4 * offset * offset * offset;
}

float Smooth01(float i, float p) {
    return LerpUnclamped(i, Smooth01(i), p);
}

float Spring01(float i) {
    // The parabola peaks at 1.2 near i = 0.71, which Smooth01 turns into about 1.03.
    const float fromPeak = 1.1f - 1.55f * i;
    return Smooth01(1.2f - fromPeak * fromPeak);
}

float ReverseSpring01(float i) {
    const float fromDip = 1.55f * i - 0.454f;
    return Smooth01(fromDip * fromDip - 0.2f);
}

float PingPong01(float t) {
    return 1 - std::abs(1 - 2 * t);
}

float PingPongPinch01(float t, float pinch) {
    return Pinch01(PingPong01(t), pinch);
}

float PingPongSmooth01(float t) {
    return Smooth01(PingPong01(t));
}

float PingPongBounce01(float t) {
    return std::abs(std::sin(Pi * t));
}

double Repeat(double value, double length) {
    return value - std::floor(value / length) * length;
}

int Mod(int value, int modulus) {
    // The remainder takes the sign of the value: -7 % 3 is -1, which becomes 2.
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

double Abs(double value) {
    return std::abs(value);
}

} // namespace Utils
