#pragma once

#include <cstddef>

/// The most memory that the whole program may ever hold at once, in bytes.
constexpr std::size_t MostPeakBytes = 300'000'000;

/// What this process holds in memory now, in bytes, as the system counts it.
std::size_t ResidentBytes();
/// The most that it has held at once since it started.
std::size_t PeakResidentBytes();
/// Starts a second count of the peak from what the process holds now, so that a benchmark can tell its own.
void RestartPeak();
/// The most that it has held at once since the last `RestartPeak`.
std::size_t PeakSinceRestart();

constexpr double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / 1'000'000;
}
