/*
 * Records the amount a ticket is opened with and withdraws the shared instance on disabling.
 */
#include "game/events/scratch/ScratchAndWin.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ScratchAndWin);

void ScratchAndWin::Open(int amount) {
    _openedAmount = amount;
    Log::Info("Scratch ticket opened with {}", amount);
}

void ScratchAndWin::OnDisable() {
    // Another ticket enabled since then has replaced this one and must stay registered.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}
