#pragma once

#include <span>

/// Keeps the mix from clipping when many sounds fall together: it turns the level down at once and lets it come back
/// slowly. A mix that stays below the ceiling passes unchanged.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    /// Each call carries on where the last one ended.
    void Apply(std::span<float> samples);

private:
    float _recentPeak = 0;
};
