#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <type_traits>
#include <vector>

/// How one value changes over an animation. Times are fractions of the animation's length, so the same keys serve a
/// slow animation and a quick one. Whole numbers jump at their keys; everything else is blended.
template <class T>
struct Timeline {
    struct Key {
        float time = 0;
        T value{};
        /// Of the way to this key from the one before.
        Ease ease = Ease::InOutSine;
    };

    /// In rising order of time. Without keys the animation leaves the value alone.
    std::vector<Key> keys;
    /// How often the keys are run through in one pass of the animation.
    int repeat = 1;
    /// How far the keys trail behind, as a fraction of one run; what falls off the end comes round to the start.
    float lag = 0;

    void Apply(float progress, T& value) const {
        if (keys.empty()) {
            return;
        }
        const float time = repeat == 1 && lag == 0 ? progress : glm::fract(progress * float(repeat) - lag);
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) {
            value = next->value;
            return;
        }
        const Key& last = *std::prev(next);
        value = last.value;
        if constexpr (!std::is_integral_v<T>) {
            if (next != keys.end()) {
                value =
                    LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
            }
        }
    }
};
