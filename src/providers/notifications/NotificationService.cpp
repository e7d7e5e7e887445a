/*
 * Holds a pointer, not owned, to the notification service in use; Use must set it before Current
 * is called, while IsChosen asks without throwing.
 */
#include "providers/notifications/NotificationService.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<NotificationService*> current;

} // namespace

NotificationService& NotificationService::Current() {
    if (!*current) {
        throw std::logic_error("No notification service has been chosen");
    }
    return **current;
}

bool NotificationService::IsChosen() {
    return *current != nullptr;
}

void NotificationService::Use(NotificationService& service) {
    *current = &service;
}
