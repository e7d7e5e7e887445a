#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

class Component;

namespace GameConfig {

class Config;
struct SpicyConfig;

/// Marks sublevels as spicy from a downloaded table, each column of which lists global level indices.
class SpicyLevelManager {
public:
    /// Downloads and applies the table in a routine of `caller`. A failed download changes nothing.
    static void ApplySpicyLevels(Component& caller, const SpicyConfig& settings);

    /// The cells of the column with this letter, without the header. Throws when any row is too short.
    static std::vector<std::string> IsolateCsvColumn(std::string_view csv, char letter);
    /// Skips entries that are not whole numbers. Throws at an index outside the level list; earlier marks stay.
    static void UpdateConfig(Config& config, const std::vector<std::string>& levelIndices);

    static std::string GetOnlinePath();

private:
    static Routine CoApplySpicyLevels(Ref<Component> caller, SpicyConfig settings);
};

} // namespace GameConfig
