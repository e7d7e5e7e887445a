#pragma once

#include "engine/core/Event.h"

#include <string>

/// Where pets that went unfed end up, and whence the player brings them back. Feeding and the graveyard itself are
/// not in the game yet: no pet dies, so nothing raises these events.
class AnimalGraveyard {
public:
    /// With the pet's id.
    static inline Event<const std::string&> AnimalKilledEvent;
    /// With the pet's id.
    static inline Event<const std::string&> AnimalRevivedEvent;
    static inline Event<> AllAnimalsRevivedEvent;
};
