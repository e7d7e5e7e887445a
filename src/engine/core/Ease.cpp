/*
 * Computes eased progress from one "In" curve per family. Eased settles the ends, Linear and Step
 * first, then derives the family and the form from the enumerator's position, so the order of
 * `Ease` and of the table must stay in step.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace {

constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

/// Four parabolic hops, each a quarter as high as the one before.
float BounceOut(float t) {
    struct Hop {
        float end, middle, height;
    };
    constexpr std::array<Hop, 4> Hops{
        {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}}};
    const float x = t * Hops.back().end;
    // The search leaves out the last hop, which therefore also serves x = 2.75, where no end is
    // greater.
    const Hop& hop = *std::find_if(Hops.begin(), Hops.end() - 1, [x](const Hop& each) { return x < each.end; });
    return (x - hop.middle) * (x - hop.middle) + 1 - hop.height;
}

/// The "In" form of each family, in the order of `Ease`. The other two forms mirror it.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

} // namespace

float Eased(Ease ease, float t) {
    // The ends are pinned here because some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0;
    }
    // OutQuad has index 4: 4 / 3 picks family 1, and 4 % 3 = 1 its "Out" form.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
