#include "bench/Frames.h"

#include <cstdlib>

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Frames::AllLimitsHeld() ? EXIT_SUCCESS : EXIT_FAILURE;
}
