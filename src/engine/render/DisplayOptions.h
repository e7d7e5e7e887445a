#pragma once

#include "engine/core/Math.h"

#include <string>

enum class DisplayMode {
    /// Frames are not drawn. A capture still works, and a frame's draw list can still be built.
    None,
    /// Every frame is drawn, but not shown.
    Offscreen,
    Window,
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::None;
    Int2 size{1280, 720};
    std::string title;
};
