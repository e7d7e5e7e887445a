#include "engine/core/Random.h"

#include "engine/core/Statics.h"

#include <cmath>
#include <limits>
#include <random>

namespace {

struct SharedSource {
    Random random{Random::UnpredictableSeed()};
};

UntilQuit<SharedSource> shared;

/// The top bits of a draw: as many as the type holds exactly.
template <class Real>
Real TopBits(std::uint64_t bits) {
    return static_cast<Real>(bits >> (64 - std::numeric_limits<Real>::digits));
}

} // namespace

Random& Random::Shared() {
    return shared->random;
}

std::uint64_t Random::UnpredictableSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The remainder favours low values by less than one part in four billion.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % choices));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    return TopBits<float>(Bits()) / TopBits<float>(UINT64_MAX);
}

double Random::Fraction() {
    return TopBits<double>(Bits()) / (TopBits<double>(UINT64_MAX) + 1);
}

std::uint64_t Random::Bits() {
    // SplitMix64: every seed is a good one, and neighbouring seeds give unrelated draws.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}
