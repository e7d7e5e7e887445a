#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One channel of sound, at the rate at which the game mixes.
using Signal = std::vector<float>;

/// The arithmetic of putting sounds together.
namespace Signals {

std::size_t Frames(float seconds);
float FromDecibels(float decibels);

/// To and from the raw floats that sound programs read and write. Reading mixes the channels down to one.
Signal FromBytes(std::string_view bytes, std::size_t channels);
std::string ToBytes(std::span<const Signal> channels);

float Peak(const Signal& signal);
/// How loud the signal seems, as mean square after weighting for the ear (ITU-R BS.1770): over all of it, and over
/// its loudest fifth of a second.
float MeanPower(const Signal& signal);
float LoudestPower(const Signal& signal);
/// The power, summed over both speakers, that has this loudness.
float PowerOfLufs(float lufs);

void Scale(Signal& signal, float gain);
/// `mix` grows as needed.
void Add(Signal& mix, const Signal& part, std::size_t at, float gain);
/// Played faster or slower, at a pitch that slides evenly from one shift to the other over `glideFrames`.
Signal Repitched(const Signal& signal, float fromSemitones, float toSemitones = 0, std::size_t glideFrames = 0);

void FadeIn(Signal& signal, std::size_t frames);
void FadeOut(Signal& signal, std::size_t frames);
/// Lets the signal die away from this frame to its end, as a struck thing does.
void Decay(Signal& signal, std::size_t from);
/// The length without the tail that is too soft to hear.
std::size_t AudibleLength(const Signal& signal);

/// Makes a loop of separate sounds: what rings on past the end is heard over the beginning.
void WrapAround(Signal& signal, std::size_t loopFrames);
/// Makes a loop of a steady sound: what lies past the end is blended into the beginning, at an even loudness.
void BlendEnds(Signal& signal, std::size_t loopFrames);

} // namespace Signals
