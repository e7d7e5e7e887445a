#pragma once

/// Passes what the window system reports on to `Input` and the `Engine`: pointers (in pixels, whatever the display's
/// scale), keys, text, focus, pause and the request to quit.
class EventPump {
public:
    /// Follows the window's size and takes everything that is waiting. For the engine's loop, when it has a window.
    static void Pump();
};
