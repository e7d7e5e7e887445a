#pragma once

#include "engine/input/PointerHandlers.h"

#include <optional>
#include <vector>

/// The fingers that drag a view: the first two, and the mouse below them; any other pointer is ignored. One finger at a
/// time moves the view, and when it lifts while another is dragging, that one goes on from where it is, so that the
/// view does not jump.
class DragFingers {
public:
    /// The highest pointer id that counts.
    static constexpr int LastHandledPointer = 1;

    bool IsDragging() const { return _isDragging; }

    /// A finger's down: it is where it touched.
    bool Down(const PointerEvent& event);
    void Up(const PointerEvent& event);
    void BeginDrag(const PointerEvent& event);
    /// How far the view should move, in screen units, when this is the finger that moves it.
    std::optional<Vec2> Drag(const PointerEvent& event);
    /// True when the drag has ended with this finger: no other finger took it over.
    bool EndDrag(const PointerEvent& event);

private:
    struct FingerInfo {
        int PointerId = 0;
        bool IsDragging = false;
        Vec2 LastPosition{0};
    };

    /// Null for a pointer that does not count.
    FingerInfo* GetFinger(int pointerId);
    void RemoveFinger(int pointerId);

    bool _isDragging = false;
    int _draggingPointerId = 0;
    std::vector<FingerInfo> _fingers;
};
