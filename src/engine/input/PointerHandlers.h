#pragma once

#include "engine/input/PointerEvent.h"

// A component hears the `EventSystem` by also deriving from these interfaces. An event starts at the topmost
// object under the pointer and goes up to the nearest object with an enabled handler of its kind, where every
// such handler gets it. A handler may destroy anything, itself included.

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Hears the end of a press that its object took, wherever the pointer is by then. See `PointerEvent::cancelled`.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Hears a press and release that were both over its object, unless another object's drag took the press over.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// Hears a press that moves, from when it has passed the drag threshold.
class DragHandler {
public:
    /// A pointer went down that may come to drag this object, even if a child took the press.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Called in each frame in which the pointer moved, the first included.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// False for a control that follows the very first pixel of movement.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~DragHandler() = default;
};

/// Hears a pointer arrive over its object or any descendant, and leave them all. A finger leaves when lifted.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hears its object gain and lose the selection (`EventSystem::Select`). A press clears the selection unless the
/// selected object is the nearest one under the pointer that has this handler.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() = 0;

protected:
    ~SelectionHandler() = default;
};
