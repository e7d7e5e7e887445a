/*
 * Keeps only the address of the chosen service, and throws when asked for one before any was
 * chosen.
 */
#include "providers/gameservices/GameServices.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<GameServices*> current;

} // namespace

GameServices& GameServices::Current() {
    if (!*current) {
        throw std::logic_error("No game services have been chosen");
    }
    return **current;
}

void GameServices::Use(GameServices& service) {
    *current = &service;
}
