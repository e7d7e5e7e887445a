/*
 * Turns pointer events into named handler calls on another object. Each event goes through
 * `Forward`, which checks its switch and the receiver. Press and hover are also remembered,
 * because `OnUpdate` repeats the over and drag calls from them in every frame.
 */
#include "game/foundation/widgets/OnMouseHandler.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(OnMouseHandler);

void OnMouseHandler::Describe(Schema<OnMouseHandler>& schema) {
    // Without a receiver nothing is forwarded, and all switches start off, so content must turn on
    // each event it wants.
    schema.Field("receivingObject", &OnMouseHandler::_receivingObject);
    schema.Field("onMouseUp", &OnMouseHandler::_onMouseUp);
    schema.Field("onMouseDown", &OnMouseHandler::_onMouseDown);
    schema.Field("onMouseEnter", &OnMouseHandler::_onMouseEnter);
    schema.Field("onMouseExit", &OnMouseHandler::_onMouseExit);
    schema.Field("onMouseOver", &OnMouseHandler::_onMouseOver);
    schema.Field("onMouseDrag", &OnMouseHandler::_onMouseDrag);
    schema.Field("onMouseUpAsButton", &OnMouseHandler::_onMouseUpAsButton);
}

void OnMouseHandler::OnPointerDown(const PointerEvent&) {
    // Recorded even when "OnMouseDown" is not wanted, since dragging depends on it.
    _isPressed = true;
    Forward(_onMouseDown, "OnMouseDown");
}

void OnMouseHandler::OnPointerUp(const PointerEvent&) {
    _isPressed = false;
    Forward(_onMouseUp, "OnMouseUp");
}

void OnMouseHandler::OnPointerClick(const PointerEvent&) {
    Forward(_onMouseUpAsButton, "OnMouseUpAsButton");
}

void OnMouseHandler::OnPointerEnter(const PointerEvent&) {
    _isHovered = true;
    Forward(_onMouseEnter, "OnMouseEnter");
}

void OnMouseHandler::OnPointerExit(const PointerEvent&) {
    _isHovered = false;
    Forward(_onMouseExit, "OnMouseExit");
}

void OnMouseHandler::OnUpdate() {
    // Over comes before drag within a frame. Drag needs only the press, so it goes on when the
    // pointer has left the object or does not move.
    Forward(_onMouseOver && _isHovered, "OnMouseOver");
    Forward(_onMouseDrag && _isPressed, "OnMouseDrag");
}

void OnMouseHandler::Forward(bool wanted, std::string_view handler) const {
    if (wanted && _receivingObject) {
        _receivingObject->CallHandler(handler);
    }
}
