#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace PlayerData {

/// How the features that keep records of their own get them from the load. Each subscribes as it is created, and the
/// load raises these in the order below. A feature writes its record back through `Profile::UpdateUserDataEvent`.
struct LoadHandlers {
    /// Raised only when the save has the record.
    using IfSaved = Event<const std::string&>;
    /// Raised by every load; with none when the save lacks the record.
    using Always = Event<const std::optional<std::string>&>;

    static inline IfSaved AdUpgrades;
    static inline IfSaved RecurringEvents;
    static inline Always SavedSaleData;
    static inline Always AnimalGraveyardData;
    /// Level and house progress are final, so the tasks can be checked against them.
    static inline Event<> ProgressLoaded;
    static inline IfSaved RotatingSaleData;
};

} // namespace PlayerData
