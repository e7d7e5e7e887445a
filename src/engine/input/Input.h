#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

#include <span>
#include <string>

/// What the player's hands are doing in this frame. The window (or a test) queues raw events at any time, and
/// they take effect together when the next frame begins. Spans stay valid until then.
///
/// Polling works whether or not the `EventSystem` is on. To react to a tap on something, implement a handler
/// from PointerHandlers.h instead.
class Input {
public:
    /// The fingers on the screen, oldest first, with those that were lifted in this frame.
    static std::span<const Pointer> Touches();
    /// Null while the mouse is outside the window, and on a device that has none.
    static const Pointer* Mouse();

    /// Where the primary pointer (the mouse or finger 0, whichever was used last) is or last was.
    static Vec2 PointerPosition();
    /// True from the frame in which the primary pointer goes down until the frame before it comes up.
    static bool IsPointerHeld();
    static bool WasPointerPressed();

    /// Notches that the wheel turned in this frame; y is positive away from the player.
    static Vec2 Wheel();
    /// The vertical turn as an axis for zooming: 0.1 a notch.
    static float WheelAxis();

    /// True also for a key that went down and came up again within this frame.
    static bool IsKeyHeld(Key key);
    /// True in the frame the key goes down, but not when it repeats. False while another holds the presses.
    static bool WasKeyPressed(Key key);
    /// Keeps the key presses, the back key's above all, from everybody but `holder` until it lets go or ends: what
    /// is drawn over the game answers them alone. The last to take them holds them.
    static void HoldKeyPresses(const Owner& holder);
    static void ReleaseKeyPresses(const Owner& holder);
    static bool WasKeyPressedFor(const Owner& holder, Key key);
    /// What was typed in this frame, in order, with repeats.
    static std::span<const Keystroke> Keystrokes();
    /// Asks for the on-screen keyboard or input method, or dismisses it. Text arrives only while it is on.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();

    /// `pointerId` is `MousePointerId` or a finger's number. A press of a pointer that is down and a release of
    /// one that is up are ignored.
    static void QueuePress(int pointerId, Vec2 position);
    static void QueueMove(int pointerId, Vec2 position);
    static void QueueRelease(int pointerId, Vec2 position);
    static void QueueMouseLeave();
    static void QueueWheel(Vec2 notches);
    /// For a key that is already down this is a repeat.
    static void QueueKeyDown(Key key);
    static void QueueKeyUp(Key key);
    static void QueueText(std::string text);
    /// Cancels every press and lets go of every key, since their releases will not be reported.
    static void QueueFocusLoss();

    /// Applies queued events in order. It stops at one that would hide a press or release applied in this same
    /// frame, and leaves the rest for the next.
    static void BeginFrame();
};
