#pragma once

#include <string>

/// The recurring live events. None runs, whatever the schedule says.
class RecurringEvents {
public:
    static void TitleDataLoaded(const std::string& /*schedule*/) {}
};
