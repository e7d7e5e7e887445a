#pragma once

#include "engine/core/Event.h"

/// The scratch-and-win card. There is no card yet, so nothing raises its event.
class ScratchAndWin final {
public:
    /// A ticket has been scratched open and its prize awarded.
    static inline Event<> ScratchTicketCompletedEvent;
};
