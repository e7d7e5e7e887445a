#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

constexpr Int2 SmallestSize{480, 270};
constexpr float LargestShareOfDesktop = 0.9f;

bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// Without a desktop the library falls back on a driver that shows nothing.
bool HasRealDisplay() {
    const bool chosenByUser = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return chosenByUser || !ShowsNothing();
}

Int2 FitToDesktop(Int2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (size.x <= desktop.w && size.y <= desktop.h)) {
        return size;
    }
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(size);
    return Vec2(size) * std::min(room.x, room.y) * LargestShareOfDesktop;
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // A software rasteriser takes none of its short cuts on a surface that has either of these.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

/// A graphics driver leaks its own globals whenever it is unloaded, which closing the last window would do.
void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

Window::Window(const std::string& title, Int2 size) {
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_videoStarted || !HasRealDisplay()) {
        Fail("there is no display");
    }
    Open(title.c_str(), FitToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);

    // Where the driver can, a late frame is shown at once rather than held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
}

Window::Window() {
    // Nobody reads this window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!_videoStarted) {
        Fail(SDL_GetError());
    }
    Open("", Int2(1), SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    Close();
}

void Window::ShowError(const std::string& title, const std::string& message) {
    // Looking for a desktop where there is none only adds complaints of its own to the terminal.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        return;
    }
    // An interrupt should end the program, not be turned into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!ShowsNothing()) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Int2 Window::PointSize() const {
    Int2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::Open(const char* title, Int2 size, unsigned flags) {
    AskForContext();
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail(SDL_GetError());
    }
}

void Window::Close() {
    KeepLibrariesLoaded();
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::Fail(const std::string& problem) {
    Close();
    throw std::runtime_error(fmt::format("Cannot open a window with OpenGL ES 3: {}", problem));
}
