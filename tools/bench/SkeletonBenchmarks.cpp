/*
 * Measures the frames of a stage filled once with looping skeletons, drawn and undrawn; the set-up
 * comes before the measuring.
 */
#include "bench/Frames.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace {

/// Forty people and animals, between them in every skin and animation.
void Crowd(benchmark::State& state, DisplayMode mode) {
    constexpr int Columns = 10;
    constexpr int Rows = 4;
    constexpr std::array Rigs{"Human", "FourLegged"};

    Frames frames(mode);
    Scenes::LoadNow("bench/Empty");
    const Rect area = Rect::Around(Vec2(0, -80), Screen::ReferenceSize * 0.75f);
    for (int i = 0; i < Columns * Rows; ++i) {
        Object& object = *Scenes::Find("Stage")->CreateChild("Figure");
        // The division maps the grid to 0 to 1 in both directions: figure 23 is in column 3 of row
        // 2, so it stands at 3/9 and 2/3 of the area.
        object.SetPosition(area.PointAt(Vec2(i % Columns, i / Columns) / Vec2(Columns - 1, Rows - 1)));
        object.SetLocalScale(0.5f);

        const Asset<Rig> rig = Assets::Load<Rig>(Rigs[i % Rigs.size()]);
        // Rigs alternate, so the turn moves on once a pair: figures 6 and 7 both get turn 3. With
        // `i` itself, a rig with an even number of skins would show only half of them.
        const std::size_t turn = i / Rigs.size();
        Skeleton& skeleton = object.AddComponent<SkeletonRenderer>()->GetSkeleton();
        skeleton.SetRig(rig);
        skeleton.SetSkin(rig->skins[turn % rig->skins.size()].name);
        skeleton.Play(rig->animations[turn % rig->animations.size()].name, Playback::Loop);
    }
    frames.Measure(state, {.drawCalls = 10});
}

BENCHMARK_CAPTURE(Crowd, Drawn, DisplayMode::Offscreen)->Iterations(600)->UseRealTime();
BENCHMARK_CAPTURE(Crowd, NotDrawn, DisplayMode::None)->Iterations(600)->UseRealTime();

} // namespace
