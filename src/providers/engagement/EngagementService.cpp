/*
 * Holds the one engagement service that the application chooses; `Use` must come before `Current`,
 * which throws until then.
 */
#include "providers/engagement/EngagementService.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<EngagementService*> current;

} // namespace

EngagementService& EngagementService::Current() {
    if (!*current) {
        throw std::logic_error("No engagement service has been chosen");
    }
    return **current;
}

void EngagementService::Use(EngagementService& service) {
    *current = &service;
}
