#pragma once

#include "engine/input/PointerEvent.h"

#include <vector>

struct Hit;

/// Follows one pointer from frame to frame for the `EventSystem`, and delivers what it does. It stops in mid-frame
/// when a handler switches the event system off, and keeps what `Cancel` will need to end.
class PointerTracker {
public:
    /// `top` is what lies under the pointer, with an empty object when nothing does.
    void Follow(const Pointer& pointer, const Hit& top);
    void TurnWheel(Vec2 notches);
    /// Ends the press, drag and hover, if there are any.
    void Cancel();

    bool HasBeenSeen() const { return _seen; }
    const PointerEvent& LastEvent() const { return _event; }
    Ref<Object> LastPressed() const { return _lastPressed; }

private:
    void Hover(Ref<Object> object);
    void Press(const Hit& top);
    void Drag();
    bool MayBeginDrag() const;
    void BeginDrag();
    void Release();
    void EndPress(bool cancelled);
    void EndDrag(bool cancelled);

    PointerEvent _event;
    bool _seen = false;
    Ref<Object> _lastPressed;
    Ref<Object> _clickTarget;
    Ref<Object> _dragTarget;
    /// The objects that were told of the pointer's arrival and not yet of its leaving.
    std::vector<Ref<Object>> _entered;
};
