#include "bench/Frames.h"
#include "bench/Memory.h"

#include <GLES3/gl3.h>

#include <cstdlib>

namespace {

/// What draws the drawn benchmarks' frames, as the graphics driver names itself.
std::string RendererName() {
    Engine engine({.display = {.mode = DisplayMode::Offscreen}});
    // The graphics start with the first frame drawn.
    engine.Step(1.0f / 60);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

bool HeldPeakMemory() {
    const std::size_t peak = PeakResidentBytes();
    fmt::print("Peak resident memory: {:.1f} MB, where {:.0f} MB are allowed\n", Megabytes(peak),
               Megabytes(MostPeakBytes));
    return peak <= MostPeakBytes;
}

} // namespace

int main(int argc, char** argv) {
    // The figures are held to what the software rasteriser manages, whatever graphics the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    benchmark::AddCustomContext("renderer", RendererName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool heldPeakMemory = HeldPeakMemory();
    return Frames::AllLimitsHeld() && heldPeakMemory ? EXIT_SUCCESS : EXIT_FAILURE;
}
