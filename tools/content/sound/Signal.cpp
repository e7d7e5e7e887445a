/*
 * Works on mono float samples: it converts them from and to raw bytes, measures their loudness,
 * mixes, repitches, fades and closes loops. Positions and lengths are counted in frames, which
 * `Frames` derives from seconds. Loudness is handled as weighted power, so that a measured power
 * and the one from `PowerOfLufs` can be compared directly. The functions that change a signal in
 * place may also change its length, which invalidates spans into it.
 */
#include "content/sound/Signal.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <cstring>
#include <numeric>

namespace {

constexpr float LoudnessWindow = 0.2f;
constexpr float LufsOffset = -0.691f;
// Decibels relative to the signal's own peak.
constexpr float InaudibleBelowPeak = -54;

struct Biquad {
    double b0, b1, b2, a1, a2;
};

static_assert(AudioClip::SampleRate == 48'000, "the weighting filters are those for 48 kHz");
constexpr Biquad HeadShelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
constexpr Biquad BassCut{1, -2, 1, -1.99004745483398, 0.99007225036621};

// A second-order filter in transposed direct form II, with a0 taken as 1. `first` must be updated
// before `second`, as it needs the value from the previous sample.
Signal Filtered(Signal signal, const Biquad& filter) {
    double first = 0;
    double second = 0;
    for (float& sample : signal) {
        const double out = filter.b0 * sample + first;
        first = filter.b1 * sample - filter.a1 * out + second;
        second = filter.b2 * sample - filter.a2 * out;
        sample = static_cast<float>(out);
    }
    return signal;
}

/// The weighted energy of the first n frames, for every n.
std::vector<double> RunningEnergy(const Signal& signal) {
    // Has one entry more than the signal, so the energy of frames a to b is `energy[b] -
    // energy[a]`. Doubles keep such differences exact enough late in a long sum.
    std::vector<double> energy{0};
    for (const double sample : Filtered(Filtered(signal, HeadShelf), BassCut)) {
        energy.push_back(energy.back() + sample * sample);
    }
    return energy;
}

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// From 0 to 1, without a corner at either end.
float Rise(float t) {
    return (1 - std::cos(Pi * t)) / 2;
}

/// Between frames, on a Catmull-Rom curve.
float SampleAt(const Signal& signal, double position) {
    // The position must not be negative. Frames beyond either end count as silence, and on a whole
    // position t is 0 and the frame comes out unchanged.
    const auto index = static_cast<std::size_t>(position);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    const auto frame = [&signal](std::size_t at) { return at < signal.size() ? signal[at] : 0; };
    const float a = index > 0 ? frame(index - 1) : 0;
    const float b = frame(index);
    const float c = frame(index + 1);
    const float d = frame(index + 2);
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// 1 for the same shape at any level, about 0 for unrelated noise, and 0 if either is silent, which
// avoids a division by zero. `b` must be at least as long as `a`.
float Correlation(std::span<const float> a, std::span<const float> b) {
    const auto dot = [](auto x, auto y) { return std::inner_product(x.begin(), x.end(), y.begin(), 0.0); };
    const double scale = std::sqrt(dot(a, a) * dot(b, b));
    return scale > 0 ? static_cast<float>(dot(a, b) / scale) : 0;
}

} // namespace

namespace Signals {

// Computed in double and rounded: 0.2 s is 9600 frames. Seconds must not be negative, as the
// result is unsigned.
std::size_t Frames(float seconds) {
    return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * AudioClip::SampleRate));
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// Samples are interleaved, so `i / channels` is the frame. Dividing each by the channel count
// makes an average: two equal channels keep their level. An incomplete frame at the end is
// dropped.
Signal FromBytes(std::string_view bytes, std::size_t channels) {
    Signal signal(bytes.size() / sizeof(float) / channels);
    for (std::size_t i = 0; i < signal.size() * channels; ++i) {
        float sample = 0;
        // Copied, since the bytes need not be aligned for a float.
        std::memcpy(&sample, bytes.data() + i * sizeof(float), sizeof(float));
        signal[i / channels] += sample / static_cast<float>(channels);
    }
    return signal;
}

// Interleaves the channels. There must be at least one, and none may be shorter than the first,
// which sets the length.
std::string ToBytes(std::span<const Signal> channels) {
    std::string bytes;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            bytes.append(reinterpret_cast<const char*>(&channel[i]), sizeof(float));
        }
    }
    return bytes;
}

float Peak(const Signal& signal) {
    return std::accumulate(signal.begin(), signal.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

// The signal must not be empty, as its length is the divisor.
float MeanPower(const Signal& signal) {
    return static_cast<float>(RunningEnergy(signal).back()) / static_cast<float>(signal.size());
}

float LoudestPower(const Signal& signal) {
    const std::vector<double> energy = RunningEnergy(signal);
    const std::size_t window = Frames(LoudnessWindow);
    double loudest = 0;
    for (std::size_t end = 0; end < energy.size(); ++end) {
        // Near the start the window is cut off at frame 0, yet the sum is still divided by a full
        // window. So a sound of 0.1 s with power 0.5 counts as 0.25.
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, window)]);
    }
    return static_cast<float>(loudest) / static_cast<float>(window);
}

float PowerOfLufs(float lufs) {
    // Solves the BS.1770 formula, loudness = -0.691 + 10 log10(power), for the power: -20 LUFS
    // gives about 0.0117.
    return std::pow(10.0f, (lufs - LufsOffset) / 10);
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

void Add(Signal& mix, const Signal& part, std::size_t at, float gain) {
    mix.resize(std::max(mix.size(), at + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) {
        mix[at + i] += part[i] * gain;
    }
}

Signal Repitched(const Signal& signal, float fromSemitones, float toSemitones, std::size_t glideFrames) {
    Signal result;
    for (double position = 0; position < static_cast<double>(signal.size());) {
        // The glide is counted in frames of the result, not of the source. Without one, progress
        // stays 0 and `fromSemitones` holds throughout.
        const float progress = glideFrames > 0 ? Fraction(result.size(), glideFrames) : 0;
        result.push_back(SampleAt(signal, position));
        // A shift of 12 steps two source frames at a time, which halves the length; -12 steps half
        // a frame and doubles it.
        position += std::exp2(Lerp(fromSemitones, toSemitones, progress) / 12);
    }
    return result;
}

void FadeIn(Signal& signal, std::size_t frames) {
    // With 0 frames the loop does not run, so nothing is divided by zero. A signal shorter than
    // the fade gets only the first part of the rise.
    for (std::size_t i = 0; i < std::min(frames, signal.size()); ++i) {
        signal[i] *= Rise(Fraction(i, frames));
    }
}

void FadeOut(Signal& signal, std::size_t frames) {
    std::ranges::reverse(signal);
    FadeIn(signal, frames);
    std::ranges::reverse(signal);
}

void Decay(Signal& signal, std::size_t from) {
    for (std::size_t i = from; i < signal.size(); ++i) {
        // Falls from 1 at `from` to an eighth halfway. Nothing happens if `from` is at or past the
        // end.
        const float left = Fraction(signal.size() - i, signal.size() - from);
        signal[i] *= left * left * left;
    }
}

std::size_t AudibleLength(const Signal& signal) {
    // -54 dB is a factor of about 0.002, so a peak of 0.5 gives 0.001. The comparison is strict,
    // so silence has length 0.
    const float threshold = Peak(signal) * FromDecibels(InaudibleBelowPeak);
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [=](float s) { return std::abs(s) > threshold; });
    return static_cast<std::size_t>(signal.rend() - last);
}

void WrapAround(Signal& signal, std::size_t loopFrames) {
    // A tail longer than the loop goes round again: with 100 loop frames, frame 250 lands on 50.
    // `loopFrames` must not be 0. A shorter signal is filled up with silence below.
    for (std::size_t i = loopFrames; i < signal.size(); ++i) {
        signal[i % loopFrames] += signal[i];
    }
    signal.resize(loopFrames);
}

void BlendEnds(Signal& signal, std::size_t loopFrames) {
    // At most one loop's length may lie past the end, so that the overhang fits over the
    // beginning. The span below must be taken after this resize.
    signal.resize(std::clamp(signal.size(), loopFrames, 2 * loopFrames));
    const std::span<const float> overhang = std::span(signal).subspan(loopFrames);
    // Two stretches of noise add up by their power and two of a tone by their amplitude; this says which we have.
    const float likeness = std::max(0.0f, Correlation(overhang, std::span(signal).first(overhang.size())));
    for (std::size_t i = 0; i < overhang.size(); ++i) {
        const float in = Rise(Fraction(i, overhang.size()));
        const float out = 1 - in;
        // The first frame is wholly overhang, which continues the loop's last frame without a
        // jump. Halfway, the divisor is 0.71 for unrelated noise and 1 for equal stretches. With a
        // negative likeness it could reach 0, hence the clamp above.
        signal[i] = (in * signal[i] + out * overhang[i]) / std::sqrt(in * in + out * out + 2 * likeness * in * out);
    }
    signal.resize(loopFrames);
}

} // namespace Signals
