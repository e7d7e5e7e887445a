#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The scratch-and-win ticket, opened as a gift. The scratch card itself is not in the game yet, so no scene holds
/// one, a ticket that is given opens nowhere, and nothing raises its event.
class ScratchAndWin final : public Component {
public:
    /// Null while no scene holds one.
    static Ref<ScratchAndWin> Instance() { return _instance; }

    /// A ticket has been scratched open and its prize awarded.
    static inline Event<> ScratchTicketCompletedEvent;

    /// Opens a ticket worth `amount` scratches.
    void Open(int amount);
    /// What the latest `Open` asked for; 0 before the first.
    int OpenedAmount() const { return _openedAmount; }

    void OnEnable() override { _instance = this; }
    void OnDisable() override;

private:
    static inline Ref<ScratchAndWin> _instance;

    int _openedAmount = 0;
};
