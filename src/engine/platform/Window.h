#pragma once

#include "engine/core/Math.h"

#include <string>

struct SDL_Window;

/// A resizable window and its OpenGL ES 3 context, which is current on the main thread for as long as the window
/// exists. There is one at a time.
class Window {
public:
    /// Opens a window of about this size, or smaller where the desktop is. Throws when there is no display.
    Window(const std::string& title, Int2 size);
    /// A context that needs no display, for drawing into textures only. Throws when there is no driver for it.
    Window();
    ~Window();

    /// Shows an error over the desktop, with one button, and returns once it has been closed. Without a display it
    /// shows nothing and returns at once. Needs no window.
    static void ShowError(const std::string& title, const std::string& message);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a scaled display has more than the points that its events are measured in.
    Int2 PixelSize() const;
    Int2 PointSize() const;
    bool IsMinimized() const;

    /// Shows what has been drawn.
    void Present();

private:
    void Open(const char* title, Int2 size, unsigned flags);
    void Close();
    [[noreturn]] void Fail(const std::string& problem);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoStarted = false;
};
