/*
 * Drives one `PointerTracker` per pointer from the polled `Input`. `Update` takes the mouse first
 * and then the touches; `Follow` raycasts at the pointer and hands the topmost hit to its tracker.
 * The state is shared by all components of this type, and events flow while at least one is
 * enabled.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Statics.h"
#include "engine/input/Delivery.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"

#include <array>

REGISTER_COMPONENT(EventSystem);

namespace {

constexpr float MinDragThreshold = 10;
constexpr float DragThresholdPerScreenHeight = 1.0f / 72;

struct State {
    int enabledCount = 0;
    bool wasSwitchedOff = false;
    Ref<Object> selected;
    std::array<PointerTracker, 1 + MaxFingers> trackers;
    std::vector<Hit> hits;
    /// The mouse or finger 0, whichever went down last.
    int primaryId = MousePointerId;
};

UntilQuit<State> state;

PointerTracker& TrackerOf(int pointerId) {
    // The mouse (-1) has slot 0 and finger 9 has slot 10, the last. The id is not checked here, so
    // callers must pass one in range.
    return state->trackers[pointerId - MousePointerId];
}

void Follow(const Pointer& pointer) {
    // Asked again for each pointer, because a handler called for an earlier one may have switched
    // the system off.
    if (!EventSystem::IsOn()) {
        return;
    }
    if (pointer.id <= 0 && pointer.phase == Pointer::Phase::Pressed) {
        state->primaryId = pointer.id;
    }
    Raycaster::RaycastAll(pointer.position, state->hits);
    // With nothing under the pointer the tracker still gets an empty hit, so it keeps up with the
    // movement.
    TrackerOf(pointer.id).Follow(pointer, state->hits.empty() ? Hit() : state->hits.front());
}

void FollowMouse() {
    if (!Input::Mouse()) {
        TrackerOf(MousePointerId).Cancel();
        return;
    }
    Follow(*Input::Mouse());
    // `Follow` may have run a handler that switched the system off, hence the second check.
    if (EventSystem::IsOn() && Input::Wheel() != Vec2(0)) {
        TrackerOf(MousePointerId).TurnWheel(Input::Wheel());
    }
}

} // namespace

bool EventSystem::IsOn() {
    return state->enabledCount > 0;
}

Ref<Object> EventSystem::Selected() {
    // The selection is dropped lazily, when somebody asks, and without a call to `OnDeselect`.
    if (state->selected && !state->selected->IsActiveInTree()) {
        state->selected = nullptr;
    }
    return state->selected;
}

void EventSystem::Select(Ref<Object> object) {
    const Ref<Object> old = Selected();
    if (object == old) {
        return;
    }
    // Stored before anyone is told, so that handlers already see the new selection.
    state->selected = object;
    Deliver(old, &SelectionHandler::OnDeselect);
    // `OnDeselect` may itself select something else; that nested call has then done its own
    // telling, and this object is skipped.
    if (state->selected == object) {
        Deliver(object, &SelectionHandler::OnSelect);
    }
}

const PointerEvent* EventSystem::LastEvent(int pointerId) {
    const bool exists = pointerId >= MousePointerId && pointerId < MaxFingers;
    return exists && TrackerOf(pointerId).HasBeenSeen() ? &TrackerOf(pointerId).LastEvent() : nullptr;
}

Ref<Object> EventSystem::Pressed() {
    return TrackerOf(state->primaryId).LastEvent().pressed;
}

Ref<Object> EventSystem::LastPressed() {
    return TrackerOf(state->primaryId).LastPressed();
}

Ref<Object> EventSystem::Hovered() {
    const Ref<Object> touched = TrackerOf(0).LastEvent().hovered;
    return touched ? touched : TrackerOf(MousePointerId).LastEvent().hovered;
}

float EventSystem::DragThreshold() {
    // A screen 720 pixels high gives 10, one of 1440 gives 20, and smaller screens stay at 10.
    return std::max(MinDragThreshold, static_cast<float>(Screen::Size().y) * DragThresholdPerScreenHeight);
}

void EventSystem::Update() {
    // Not done in `OnDisable`, which may be running inside a handler or in the middle of a scene's teardown.
    if (std::exchange(state->wasSwitchedOff, false)) {
        // The flag outlives a quick switch back on, so presses from before the gap are cancelled
        // even then.
        std::ranges::for_each(state->trackers, &PointerTracker::Cancel);
    }
    FollowMouse();
    std::ranges::for_each(Input::Touches(), Follow);
}

void EventSystem::OnEnable() {
    ++state->enabledCount;
}

void EventSystem::OnDisable() {
    if (--state->enabledCount == 0) {
        state->wasSwitchedOff = true;
    }
}
