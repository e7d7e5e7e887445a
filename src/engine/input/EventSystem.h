#pragma once

#include "engine/core/Ref.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

/// Turns the pointers of `Input` into calls of the handlers in PointerHandlers.h, on whatever the `Raycaster`s find
/// under them. Events flow only while one of these components is enabled.
///
/// It may be switched off at any time, even by a handler. Nothing more is then delivered, except that the next
/// frame ends every press, drag and hover as `cancelled`; a finger that stays down does nothing until it is lifted.
class EventSystem final : public Component {
public:
    static bool IsOn();

    /// The object that has the selection, if any. An object loses it when it is deactivated.
    static Ref<Object> Selected();
    /// Tells the old object and then the new one, which may be empty. Selecting the selected object does nothing.
    static void Select(Ref<Object> object);

    /// The latest record of a pointer; null until that pointer is first seen. Valid for this frame.
    static const PointerEvent* LastEvent(int pointerId);
    /// The object that the mouse or the first finger is pressing.
    static Ref<Object> Pressed();
    /// The object that took the latest press of the mouse or the first finger, even after that press has ended.
    static Ref<Object> LastPressed();
    /// The topmost object under the mouse or the first finger; its ancestors count as hovered too.
    static Ref<Object> Hovered();

    /// How many pixels a press must move to become a drag. It grows with the screen.
    static float DragThreshold();

    /// Delivers this frame's events. For the engine's loop.
    static void Update();

    void OnEnable() override;
    void OnDisable() override;
};
