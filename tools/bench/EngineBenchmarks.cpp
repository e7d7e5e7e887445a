/*
 * Measures what a frame costs when the scene is full of moving sprites, particles or widgets. A
 * benchmark first makes a `Frames`, which brings up the engine, then fills a scene and hands over
 * to `Frames::Measure`, which steps the engine once for each iteration. The components defined
 * here keep objects moving through settling and measuring alike. Two of the scenes run both drawn
 * and undrawn, which tells the cost of drawing from the rest.
 */
#include "bench/Frames.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Waits.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

namespace {

// One iteration is one frame, so this is ten seconds of play at 60 frames a second.
constexpr int MeasuredFrames = 600;

/// Circles the place where it starts.
class Circler final : public Component {
public:
    void OnStart() override { _centre = GetObject().Position(); }

    void OnUpdate() override {
        // The angle grows by 2 a second, so a round takes about 3.14 seconds. Adding the centre's
        // x puts objects in different columns out of step.
        const float angle = static_cast<float>(Time::Now()) * 2 + _centre.x;
        GetObject().SetLocalPosition(_centre + Radius * Vec2(std::cos(angle), std::sin(angle)));
    }

private:
    static constexpr float Radius = 30;

    Vec2 _centre{0};
};

/// Keeps a tween, a routine and an event busy.
class Pulser final : public Component {
public:
    void OnStart() override {
        Tween::Scale(GetObject(), 1.2f, 0.4f).SetLoops(Tween::Forever, LoopMode::YoYo);
        _beatEvent.Subscribe({this, [this] { _beat = !_beat; }});
        StartRoutine(CoBeat());
    }

private:
    Routine CoBeat() {
        while (true) {
            co_await Seconds(0.1f);
            _beatEvent.Raise();
            // This leans on the tween from `OnStart`: an object at scale 1 passes 1.1 on its way
            // to 1.2. Without the tween it would wait here for good.
            co_await Until([this] { return GetObject().LocalScale().x > 1.1f; });
            co_await NextFrame();
        }
    }

    Event<> _beatEvent;
    bool _beat = false;
};

REGISTER_COMPONENT(Circler);
REGISTER_COMPONENT(Pulser);

void MovingSprites(benchmark::State& state) {
    constexpr int Columns = 50;
    constexpr int Rows = 40;
    constexpr std::array Names{"drawing/Disc", "drawing/Flag", "drawing/Green"};

    Frames frames(DisplayMode::Offscreen);
    Scenes::LoadNow("bench/Empty");
    Object& stage = *Scenes::Find("Stage");
    const Rect area = Rect::Around(Vec2(0), Screen::ReferenceSize * 0.9f);
    for (int i = 0; i < Columns * Rows; ++i) {
        Object& object = *stage.CreateChild("Sprite");
        // Spreads the grid from edge to edge: `i` = 0 gives (0, 0), 50 gives (0, 1/39) and 1999
        // gives (1, 1). Dividing by one less than the count is what puts the last column and row
        // on the edge.
        object.SetPosition(area.PointAt(Vec2(i % Columns, i / Columns) / Vec2(Columns - 1, Rows - 1)));
        object.SetLocalScale(0.4f);
        object.AddComponent<SpriteRenderer>()->SetSprite(Assets::Load<Sprite>(Names[i % Names.size()]));
        object.AddComponent<Circler>();
    }
    // Neighbours show different sprites, yet one draw call is allowed, so all 2000 have to be
    // drawn together.
    frames.Measure(state, {.drawCalls = 1});
}

/// The yardstick for what drawing costs on this machine: three blended sprites that each cover the screen.
void ThreeScreensFilled(benchmark::State& state) {
    Frames frames(DisplayMode::Offscreen);
    frames.FillScreenThreeTimes();
    frames.Measure(state, {.drawCalls = 1});
}

/// Some of everything that the engine has, all in motion.
void BusyScene(benchmark::State& state, DisplayMode mode) {
    Frames frames(mode);
    Scenes::LoadNow("bench/Busy");
    for (const Ref<Object>& object : Scenes::Find("Stage")->Children()) {
        object->AddComponent<Circler>();
    }
    for (const Ref<Object>& object : Scenes::Find("Buttons")->Children()) {
        object->AddComponent<Pulser>();
    }
    frames.Measure(state, {.drawCalls = 25});
}

/// About a thousand particles, in the world and in the UI.
void Particles(benchmark::State& state) {
    Frames frames(DisplayMode::Offscreen);
    Scenes::LoadNow("bench/Particles");
    frames.Measure(state, {.drawCalls = 2});
}

/// Every widget, with a list that is always scrolling.
void Widgets(benchmark::State& state, DisplayMode mode) {
    Frames frames(mode);
    Scenes::LoadNow("Widgets");
    Scenes::Find("Cards")->AddComponent<Circler>();
    frames.Measure(state, {.drawCalls = 25});
}

// The fixed count makes each run measure the same stretch of its scene, and real time counts
// waiting as well as this thread's work.
BENCHMARK_CAPTURE(Widgets, Drawn, DisplayMode::Offscreen)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK_CAPTURE(Widgets, NotDrawn, DisplayMode::None)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK(Particles)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK(MovingSprites)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK(ThreeScreensFilled)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK_CAPTURE(BusyScene, Drawn, DisplayMode::Offscreen)->Iterations(MeasuredFrames)->UseRealTime();
BENCHMARK_CAPTURE(BusyScene, NotDrawn, DisplayMode::None)->Iterations(MeasuredFrames)->UseRealTime();

} // namespace
