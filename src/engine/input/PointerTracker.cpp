/*
 * Turns the samples of one pointer into handler calls. `Follow` copies each sample into the shared
 * `_event`, then runs hover, press or drag, and release, in that order. `Press` picks the click
 * and drag targets that `Drag` and `Release` use later. Handlers can switch the event system off,
 * so `IsOn` is asked again between deliveries.
 */
#include "engine/input/PointerTracker.h"

#include "engine/input/Delivery.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Raycaster.h"

void PointerTracker::Follow(const Pointer& pointer, const Hit& top) {
    _seen = true;
    _event.pointerId = pointer.id;
    _event.position = pointer.position;
    _event.delta = pointer.delta;
    if (pointer.phase == Pointer::Phase::Cancelled) {
        Cancel();
        return;
    }

    Hover(top.object);
    // A press that arrives with movement does not drag in that frame, while movement in the frame
    // of the release is still dragged before the release.
    if (pointer.phase == Pointer::Phase::Pressed) {
        Press(top);
    } else if (pointer.delta != Vec2(0)) {
        Drag();
    }
    if (pointer.phase == Pointer::Phase::Released) {
        Release();
    }
}

void PointerTracker::TurnWheel(Vec2 notches) {
    _event.wheel = notches;
    DeliverUpward(_event.hovered, &WheelHandler::OnWheel, _event);
    // The event is shared with later deliveries, which must not carry old notches.
    _event.wheel = {};
}

void PointerTracker::Cancel() {
    _clickTarget = nullptr;
    EndPress(true);
    EndDrag(true);
    Hover(nullptr);
}

void PointerTracker::Hover(Ref<Object> object) {
    _event.hovered = object;
    // Keeps the objects that still contain the new one. Moving from A/B to A/C, B is told of the
    // exit, A hears nothing and C is told of the entry.
    std::erase_if(_entered, [&](Ref<Object> entered) {
        if (entered && object && object->IsWithin(*entered)) {
            return false;
        }
        Deliver(entered, &HoverHandler::OnPointerExit, _event);
        return true;
    });
    // `each` is tested again after the delivery because it may be empty by then.
    for (Ref<Object> each = object; each; each = each ? each->Parent() : nullptr) {
        if (std::ranges::find(_entered, each) == _entered.end()) {
            _entered.push_back(each);
            Deliver(each, &HoverHandler::OnPointerEnter, _event);
        }
    }
}

void PointerTracker::Press(const Hit& top) {
    if (EventSystem::IsOn() && FindHandler<SelectionHandler>(top.object) != EventSystem::Selected()) {
        EventSystem::Select(nullptr);
    }
    if (!EventSystem::IsOn()) {
        return;
    }

    // `MayBeginDrag` measures from here.
    _event.pressPosition = _event.position;
    _event.pressCamera = top.camera;
    // The targets are stored before any handler runs, so that `Cancel` finds them if one switches
    // the system off.
    _event.pressed = _lastPressed = FindPressTarget(top.object);
    _clickTarget = FindHandler<PointerClickHandler>(top.object);
    _dragTarget = FindHandler<DragHandler>(top.object);

    Deliver(_event.pressed, &PointerDownHandler::OnPointerDown, _event);
    if (EventSystem::IsOn()) {
        Deliver(_dragTarget, &DragHandler::OnDragPossible, _event);
    }
}

void PointerTracker::Drag() {
    if (EventSystem::IsOn() && MayBeginDrag()) {
        BeginDrag();
    }
    if (EventSystem::IsOn() && _event.dragging) {
        Deliver(_dragTarget, &DragHandler::OnDrag, _event);
    }
}

bool PointerTracker::MayBeginDrag() const {
    if (_event.dragging) {
        return false;
    }
    const float moved = glm::distance(_event.position, _event.pressPosition);
    bool begins = false;
    // One handler that ignores the threshold is enough. With a threshold of 10, a press at (100,
    // 100) and a pointer at (106, 108) give a distance of exactly 10, which begins the drag.
    ForEachHandler<DragHandler>(_dragTarget, [&](DragHandler& handler) {
        begins = begins || !handler.UsesDragThreshold() || moved >= EventSystem::DragThreshold();
    });
    return begins;
}

void PointerTracker::BeginDrag() {
    // A list that scrolls takes the press away from the button on which it began.
    if (_clickTarget != _dragTarget) {
        _clickTarget = nullptr;
    }
    // Set before the delivery, so that a `Cancel` after it still sends `OnEndDrag`.
    _event.dragging = true;
    Deliver(_dragTarget, &DragHandler::OnBeginDrag, _event);
    if (_event.pressed != _dragTarget) {
        EndPress(true);
    }
}

void PointerTracker::Release() {
    if (EventSystem::IsOn()) {
        EndPress(false);
    }
    // Emptied even when no click follows, so a press yields one click at most.
    const Ref<Object> clickTarget = std::exchange(_clickTarget, nullptr);
    if (EventSystem::IsOn() && FindHandler<PointerClickHandler>(_event.hovered) == clickTarget) {
        Deliver(clickTarget, &PointerClickHandler::OnPointerClick, _event);
    }
    if (EventSystem::IsOn()) {
        EndDrag(false);
    }
    // The mouse goes on hovering after its button is up; other pointers leave what they were over.
    if (_event.pointerId != MousePointerId) {
        Hover(nullptr);
    }
}

void PointerTracker::EndPress(bool cancelled) {
    _event.cancelled = cancelled;
    Deliver(_event.pressed, &PointerUpHandler::OnPointerUp, _event);
    _event.cancelled = false;
    _event.pressed = nullptr;
}

void PointerTracker::EndDrag(bool cancelled) {
    // A press that never became a drag gets no `OnEndDrag`, but its target is dropped all the
    // same.
    if (_event.dragging) {
        _event.cancelled = cancelled;
        Deliver(_dragTarget, &DragHandler::OnEndDrag, _event);
        _event.cancelled = false;
    }
    _event.dragging = false;
    _dragTarget = nullptr;
}
