#pragma once

#include "engine/core/Event.h"

#include <string>

/// The recurring live events. None runs, whatever the schedule says.
class RecurringEvents {
public:
    static void TitleDataLoaded(const std::string& /*schedule*/) {}

    /// With the amount of event currency gained.
    static inline Event<int> OnCurrencyAdded;
};
