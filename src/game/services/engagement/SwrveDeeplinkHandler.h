#pragma once

#include <string>

/// Runs the actions that a message's button or a push carries: "verb^field^field", several separated by ",". Neither
/// separator can occur inside a field.
class SwrveDeeplinkHandler {
public:
    /// An unknown verb, or one that lacks a field it needs, is skipped; the actions after it still run.
    static void HandleCustomAction(const std::string& customAction);
};
