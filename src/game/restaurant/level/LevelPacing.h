#pragma once

namespace GameConfig {
struct GeneralConfig;
struct Sublevel;
} // namespace GameConfig

/// How fast customers come, how long they wait and how much they order: a sublevel's own values, and the general ones
/// where it has none. Times are in milliseconds.
struct LevelPacing {
    template <class T>
    struct Window {
        T min{};
        T max{};

        bool operator==(const Window&) const = default;
    };

    LevelPacing(const GameConfig::Sublevel& sublevel, const GameConfig::GeneralConfig& general);

    int firstSpawn = 0;
    Window<int> spawnInterval;
    Window<int> waitTime;
    /// Dishes per order, from 1 to 3.
    Window<float> density{2, 2};
};
