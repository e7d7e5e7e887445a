#pragma once

#include "engine/core/Statics.h"
#include "game/data/config/LevelInfo.h"

#include <vector>

namespace GameConfig {
class Config;
}

namespace Utilities {

/// Every sublevel of the ordinary houses with an estimate of how hard it is, from the easiest to the hardest.
/// Events pick levels from it.
class DifficultyMap {
public:
    struct Entry {
        LevelInfo level;
        float difficulty = 0;
    };

    struct Range {
        float min = 0;
        float max = 0;

        float Mean() const { return (min + max) / 2; }
        bool operator==(const Range&) const = default;
    };

    /// The map is empty until this is called.
    static void CreateDifficultyMap();

    static bool HasNoPlayableLevels() { return _difficultyMap->empty(); }
    /// The next level that the player has to win; none after the last.
    static std::optional<LevelInfo> FindLastUnfinishedLevel();
    /// A level from that part of the map, where 0 is its easy end and 1 its hard one; none when it is empty.
    static std::optional<LevelInfo> GetRandomLevelInDifficultyRange(float min, float max);

    /// These two roll dice, as the round itself does.
    static float GetEstimateDifficulty(const GameConfig::Restaurant& restaurant, const GameConfig::Sublevel& subLevel,
                                       const GameConfig::Config& config);
    static int GetNumCustomers(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config,
                               const GameConfig::Restaurant& restaurant);
    /// Dishes per order.
    static Range GetEstimateDensity(const GameConfig::Sublevel& subLevel);
    /// The time between customers and their patience, in milliseconds.
    static Range GetEstimateSpawn(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config);
    static Range GetEstimateWait(const GameConfig::Sublevel& subLevel, const GameConfig::Config& config);

    /// Logs the entry in a colour from green for easy to yellow for hard.
    static void PrintDifficulty(const Entry& info);

private:
    static inline UntilQuit<std::vector<Entry>> _difficultyMap;
};

} // namespace Utilities
