#include "bench/Frames.h"
#include "bench/Memory.h"
#include "bench/TripBenchmarks.h"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

/// What draws the drawn benchmarks' frames, as the graphics driver names itself.
std::string RendererName() {
    Engine engine({.display = {.mode = DisplayMode::Offscreen}});
    // The graphics start with the first frame drawn.
    engine.Step(Time::FixedFrame);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

/// Mesa's software rasterisers, one of which the figures are held to.
bool IsSoftware(std::string_view renderer) {
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

bool HeldPeakMemory() {
    const std::size_t peak = PeakResidentBytes();
    fmt::print("Peak resident memory: {:.1f} MB, where {:.0f} MB are allowed\n", Megabytes(peak),
               Megabytes(MostPeakBytes));
    return peak <= MostPeakBytes;
}

/// Takes the program's own options out of the arguments before the benchmark library sees them.
void TakeOwnOptions(int& argc, char** argv) {
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--untimed") {
            Frames::OnlyReportTimes();
        } else if (option == "--long") {
            RegisterDrawnTrips();
        } else {
            argv[kept++] = argv[index];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // The figures are held to what the software rasteriser manages, whatever graphics the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    TakeOwnOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    const std::string renderer = RendererName();
    benchmark::AddCustomContext("renderer", renderer);
    if (!IsSoftware(renderer)) {
        fmt::print(stderr, "Drawn by {}, where the figures hold for software GL\n", renderer);
        return EXIT_FAILURE;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool heldPeakMemory = HeldPeakMemory();
    return Frames::AllLimitsHeld() && heldPeakMemory ? EXIT_SUCCESS : EXIT_FAILURE;
}
