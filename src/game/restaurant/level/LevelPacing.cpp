/*
 * Resolves a sublevel's optional pacing into complete windows, value by value. Sublevel times are
 * multiplied into milliseconds, while the general fallbacks are used as they are.
 */
#include "game/restaurant/level/LevelPacing.h"

#include "game/data/config/records/General.h"
#include "game/data/config/records/Level.h"

namespace {

int MillisecondsOr(float seconds, int fallback) {
    return seconds > 0 ? static_cast<int>(seconds * 1000.0f) : fallback;
}

// The maximum is settled first and caps the minimum. With only a max of 5 and a general 10000, the
// minimum falls back to 10000 and is cut to 5000, giving 5000 to 5000.
LevelPacing::Window<int> TimeWindow(int general, float both, float min, float max) {
    const int shared = MillisecondsOr(both, general);
    const int longest = MillisecondsOr(max, shared);
    return {std::min(MillisecondsOr(min, shared), longest), longest};
}

} // namespace

LevelPacing::LevelPacing(const GameConfig::Sublevel& sublevel, const GameConfig::GeneralConfig& general)
    : firstSpawn(MillisecondsOr(float(sublevel.FirstSpawn), general.FirstSpawn.Time)),
      spawnInterval(TimeWindow(general.Spawn.Time, sublevel.Spawn, sublevel.MinSpawn, sublevel.MaxSpawn)),
      waitTime(TimeWindow(general.Wait.Time, float(sublevel.Wait), float(sublevel.MinWait), float(sublevel.MaxWait))) {
    // An exact density beats the bounds, and a lone bound serves as both ends.
    if (sublevel.Density > 0) {
        density = {sublevel.Density, sublevel.Density};
    } else if (sublevel.MinDensity > 0) {
        density = {sublevel.MinDensity, sublevel.MaxDensity > 0 ? sublevel.MaxDensity : sublevel.MinDensity};
    } else if (sublevel.MaxDensity > 0) {
        density = {sublevel.MaxDensity, sublevel.MaxDensity};
    }
}
