#include "bench/Frames.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"

namespace {

/// The whole UI kit on screen, with the scale of every label in motion.
void KitWithPulsingLabels(benchmark::State& state) {
    Frames frames(DisplayMode::Offscreen);
    Scenes::LoadNow("Kit");
    for (const Ref<Label>& label : Scenes::FindComponents<Label>()) {
        Tween::Scale(label->GetObject(), 1.3f, 0.4f).SetLoops(Tween::Forever, LoopMode::YoYo);
    }
    frames.Measure(state, {.drawCalls = 25});
}

/// What the first showing of a character costs.
void NewGlyphs(benchmark::State& state) {
    constexpr std::uint16_t Count = 100;
    const Frames frames(DisplayMode::None);
    for ([[maybe_unused]] const auto iteration : state) {
        GlyphAtlas atlas;
        for (std::uint16_t index = 0; index < Count; ++index) {
            benchmark::DoNotOptimize(atlas.Obtain({.index = index}));
        }
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

BENCHMARK(KitWithPulsingLabels)->Iterations(120)->UseRealTime();
BENCHMARK(NewGlyphs);

} // namespace
