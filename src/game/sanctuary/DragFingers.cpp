/*
 * Tracks the touching pointers and lets one of them, the dragging pointer, move the view. Each
 * Drag call measures from that finger's last position, which is updated even for fingers that do
 * not lead, so a takeover starts without a jump.
 */
#include "game/sanctuary/DragFingers.h"

#include <algorithm>

DragFingers::FingerInfo* DragFingers::GetFinger(int pointerId) {
    if (pointerId > LastHandledPointer) {
        return nullptr;
    }
    const auto found = std::ranges::find(_fingers, pointerId, &FingerInfo::PointerId);
    // Adding an entry may move the vector's storage, so the pointer is good only until the next
    // change to the list.
    return found != _fingers.end() ? &*found : &_fingers.emplace_back(FingerInfo{.PointerId = pointerId});
}

void DragFingers::RemoveFinger(int pointerId) {
    std::erase_if(_fingers, [pointerId](const FingerInfo& finger) { return finger.PointerId == pointerId; });
}

bool DragFingers::Down(const PointerEvent& event) {
    FingerInfo* finger = GetFinger(event.pointerId);
    if (finger) {
        finger->LastPosition = event.position;
    }
    return finger != nullptr;
}

void DragFingers::Up(const PointerEvent& event) {
    RemoveFinger(event.pointerId);
}

void DragFingers::BeginDrag(const PointerEvent& event) {
    FingerInfo* finger = GetFinger(event.pointerId);
    if (!finger) {
        return;
    }
    if (!_isDragging) {
        _isDragging = true;
        _draggingPointerId = event.pointerId;
    }
    finger->IsDragging = true;
    finger->LastPosition = event.position;
}

std::optional<Vec2> DragFingers::Drag(const PointerEvent& event) {
    FingerInfo* finger = GetFinger(event.pointerId);
    if (!finger) {
        return std::nullopt;
    }
    // Old minus new: a finger going from x 100 to 130 gives -30, the opposite of its own motion.
    const Vec2 delta = finger->LastPosition - event.position;
    finger->LastPosition = event.position;
    if (_isDragging && event.pointerId == _draggingPointerId) {
        return delta;
    }
    return std::nullopt;
}

bool DragFingers::EndDrag(const PointerEvent& event) {
    if (event.pointerId > LastHandledPointer) {
        return false;
    }
    // Removed before the search below, so the lifted finger cannot be picked as its own successor.
    RemoveFinger(event.pointerId);
    if (!_isDragging || event.pointerId != _draggingPointerId) {
        return false;
    }
    const auto next = std::ranges::find(_fingers, true, &FingerInfo::IsDragging);
    if (next != _fingers.end()) {
        _draggingPointerId = next->PointerId;
        return false;
    }
    _isDragging = false;
    return true;
}
