/*
 * Scales samples by the ceiling over a slowly decaying peak, so a loud moment also turns down what
 * follows it.
 */
#include "engine/audio/Limiter.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float RecoverySeconds = 0.2f;
constexpr float DecayPerSample = 1 - 1 / (RecoverySeconds * AudioClip::SampleRate * AudioClip::Channels);

} // namespace

void Limiter::Apply(std::span<float> samples) {
    for (float& sample : samples) {
        // The ceiling is the least peak, so quiet input keeps a factor of 1; a peak of 1.9 gives
        // 0.5.
        _recentPeak = std::max({std::abs(sample), _recentPeak * DecayPerSample, Ceiling});
        sample *= Ceiling / _recentPeak;
    }
}
