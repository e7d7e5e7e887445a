#pragma once

/// The ad mediation's own screen, which lists its networks and tries each one. No mediation is connected, so there is
/// no such screen: it is not offered, and opening it does nothing.
class MediationDebugger {
public:
    static bool IsAvailable() { return false; }
    static void Show() {}
};
