#pragma once

/// Curves over 0..1, and remainders.
namespace Utils {

/// Starts fast and ends slowly for a pinch above 1.
float Pinch01(float t, float pinch = 1);
/// Starts slowly and ends fast for a pinch above 1.
float ReversePinch01(float t, float pinch = 1);
/// Flat at both ends and steep in the middle.
float Smooth01(float i);
/// A blend, from the straight line at `p` = 0 to that curve at 1.
float Smooth01(float i, float p);
/// Passes 1 a little before it ends there.
float Spring01(float i);
/// Dips below 0 a little before it rises.
float ReverseSpring01(float i);

// These rise to 1 in the middle and return to 0.
float PingPong01(float t);
float PingPongPinch01(float t, float pinch = 1);
float PingPongSmooth01(float t);
float PingPongBounce01(float t);

/// Wraps the value into 0..length.
double Repeat(double value, double length);
/// Never negative for a positive modulus. The modulus must not be 0.
int Mod(int value, int modulus);
double Abs(double value);

} // namespace Utils
