/*
 * Gives the subclass's decision the first say on each pointer event and, when that declines,
 * raycasts at the event's position and hands the same event to the other objects hit. The entry
 * points share this walk, and one class-wide flag marks it as running.
 */
#include "game/renovation/InputHandler.h"

#include "engine/input/Delivery.h"
#include "engine/input/Raycaster.h"

void InputHandler::OnPointerClick(const PointerEvent& event) {
    // A drag that ends over the object is no tap, of this or of anything beneath.
    if (event.dragging || HandlePointerClick(event)) {
        return;
    }
    BubbleEvent(GetObject(), event, &PointerClickHandler::OnPointerClick);
}

void InputHandler::OnPointerDown(const PointerEvent& event) {
    if (!HandlePointerDown(event)) {
        BubbleEvent(GetObject(), event, &PointerDownHandler::OnPointerDown);
    }
}

void InputHandler::OnDrag(const PointerEvent& event) {
    if (!HandleDrag(event)) {
        BubbleEvent(GetObject(), event, &DragHandler::OnDrag);
    }
}

void InputHandler::OnBeginDrag(const PointerEvent& event) {
    if (!HandleBeginDrag(event)) {
        BubbleEvent(GetObject(), event, &DragHandler::OnBeginDrag);
    }
}

void InputHandler::OnEndDrag(const PointerEvent& event) {
    if (!HandleEndDrag(event)) {
        BubbleEvent(GetObject(), event, &DragHandler::OnEndDrag);
    }
}

Vec2 InputHandler::GetCameraFocalPoint() const {
    return Vec2(GetObject().Position());
}

template <class Handler>
void InputHandler::BubbleEvent(Object& source, const PointerEvent& event, void (Handler::*hook)(const PointerEvent&)) {
    // Delivery can reach another InputHandler, whose entry point would call this again. Without
    // the flag, two overlapping objects that both decline would hand the event back and forth
    // without end.
    if (*_bubbleEventInProgress) {
        return;
    }
    *_bubbleEventInProgress = true;
    std::vector<Hit> hits;
    Raycaster::RaycastAll(event.position, hits);
    for (const Hit& hit : hits) {
        // Every hit gets the event, even after one of them has taken it.
        if (hit.object && hit.object.Get() != &source) {
            DeliverUpward(hit.object, hook, event);
        }
    }
    *_bubbleEventInProgress = false;
}
