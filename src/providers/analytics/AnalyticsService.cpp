/*
 * Holds a pointer to the analytics service in use, which Use must set before Current is called.
 */
#include "providers/analytics/AnalyticsService.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<AnalyticsService*> current;

} // namespace

AnalyticsService& AnalyticsService::Current() {
    if (!*current) {
        throw std::logic_error("No analytics service has been chosen");
    }
    return **current;
}

void AnalyticsService::Use(AnalyticsService& service) {
    *current = &service;
}
