#pragma once

#include "bench/FrameTimes.h"
#include "drive/Driver.h"

#include <benchmark/benchmark.h>

/// What the game's frames have cost since `Driver::ResetCosts`, in the benchmark's counters. It fails the benchmark
/// when the frames undrawn ran fewer than `leastTimesRealTime` times faster than a device's, or drawn took more than
/// `mostDrawCalls` draw calls, or were not smooth.
void ReportPlayCosts(benchmark::State& state, Driver& game, const FrameTimes& times, DisplayMode mode,
                     double leastTimesRealTime, int mostDrawCalls);
