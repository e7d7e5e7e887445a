/*
 * Measures input handling while an object is dragged among 200 circle colliders. A component on
 * the dragged object queues the pointer events itself, and the drag events that come back move the
 * object. Nothing is drawn.
 */
#include "bench/Frames.h"
#include "engine/input/CircleCollider.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"

namespace {

/// Keeps a finger tapping and the mouse dragging it to and fro, through the colliders around.
class RestlessHand final : public Component, public DragHandler, public TriggerHandler {
public:
    // The mouse is pressed once and never released here, so the later moves continue one drag.
    void OnStart() override { Input::QueuePress(MousePointerId, Middle()); }

    // The mouse swings 400 to each side about three times a second. Pointer 0 is pressed on even
    // frames and released on odd ones, a whole tap every two frames.
    void OnUpdate() override {
        const Vec2 position = Middle() + Vec2(Reach * std::sin(static_cast<float>(Time::Now()) * Speed), 0);
        Input::QueueMove(MousePointerId, position);
        (Time::Frame() % 2 == 0 ? Input::QueuePress : Input::QueueRelease)(0, Middle());
    }

    void OnDrag(const PointerEvent& event) override { GetObject().SetPosition(event.position - Middle()); }
    void OnTriggerEnter(Collider&) override {}

private:
    static constexpr float Reach = 400;
    static constexpr float Speed = 20;

    static Vec2 Middle() { return Vec2(Screen::Size()) / 2.0f; }
};

REGISTER_COMPONENT(RestlessHand);

void DraggingAmongColliders(benchmark::State& state) {
    constexpr int Columns = 20;
    constexpr int Rows = 10;

    Frames frames(DisplayMode::None);
    Scenes::LoadNow("bench/Colliders");
    const Rect area = Rect::Around(Vec2(0), Screen::ReferenceSize);
    for (int i = 0; i < Columns * Rows; ++i) {
        Object& object = *Scenes::CreateObject("Target");
        object.SetPosition(area.PointAt(Vec2(i % Columns, i / Columns) / Vec2(Columns - 1, Rows - 1)));
        object.AddComponent<CircleCollider>()->SetRadius(70);
    }
    Scenes::Find("Dragged")->AddComponent<RestlessHand>();
    // No limit on draw calls, but any allocation still fails it.
    frames.Measure(state, {});
}

BENCHMARK(DraggingAmongColliders)->Iterations(600)->UseRealTime();

} // namespace
