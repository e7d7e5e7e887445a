#pragma once

namespace GameConfig {
struct SeasonalEventDefinition;
}

/// Celebrates a seasonal event that the player has completed. No seasonal event runs yet, so there is nothing to
/// celebrate and it never opens.
class SeasonalEventCompletePopUp {
public:
    static void Show(const GameConfig::SeasonalEventDefinition& /*event*/) {}
};
