#pragma once

#include "engine/core/Csv.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/config/LevelInfo.h"

#include <map>

class Component;
struct EngagementResource;

namespace GameConfig {

/// Patches sublevels from a downloaded table that holds, for a sublevel and a parameter, a value for each of the
/// difficulty sets "A" to "J". An engagement resource names the table and the player's set.
class DifficultyOverrides {
public:
    struct DifficultyOverridesEntry {
        /// Throws for a row that is too short or has a cell that is not a number.
        static DifficultyOverridesEntry CreateFromStringArray(const Csv::Row& fields);

        std::string ToString() const;

        Utilities::LevelInfo Address;
        std::string Parameter;
        /// By the letter of the set.
        std::map<char, float> Overrides;
    };

    /// What the general settings' paddings become.
    struct Paddings {
        int likesMin = 0;
        int likesMax = 0;
        int dishesMin = 0;
        int dishesMax = 0;
    };

    /// Downloads and applies the table in a routine of `caller`. A failed download changes nothing.
    static void ApplySwrveResource(Component& caller, const EngagementResource& resource);

    /// Throws, before it changes anything, when any row is malformed.
    static void UpdateConfig(Config& config, std::string_view csv, char difficultySet, const Paddings& paddings);
    static std::vector<DifficultyOverridesEntry> GetDifficultyOverridesEntries(std::string_view csv);

private:
    static Routine CoApplySwrveResource(Ref<Component> caller, EngagementResource resource);
};

} // namespace GameConfig
