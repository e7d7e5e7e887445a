#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace GameConfig {

/// One entry, with a chance in proportion to its `Weight`. Throws when the list is empty.
template <class Entry>
const Entry& DrawByWeight(const std::vector<Entry>& entries) {
    double total = 0;
    for (const Entry& entry : entries) {
        total += entry.Weight;
    }
    double rest = Random::Shared().Fraction() * total;
    for (const Entry& entry : entries) {
        rest -= entry.Weight;
        if (rest < 0) {
            return entry;
        }
    }
    return entries.at(0);
}

} // namespace GameConfig
