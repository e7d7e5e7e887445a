/*
 * Each pump first brings text entry and the screen size up to date, then drains the SDL queue and
 * turns each event into a call on `Input` or `Engine`. Mouse and touch both end up as pointers
 * with a number and a position: the mouse has a fixed number, while a finger takes a slot in a
 * shared table from touching down until it lifts or the window loses focus. Events of other kinds
 * are dropped.
 */
#include "engine/platform/EventPump.h"

#include "engine/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <array>
#include <optional>

namespace {

using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;

/// Which of the system's fingers has each of our numbers.
UntilQuit<std::array<std::optional<FingerKey>, MaxFingers>> fingers;

/// The middle of the point that the mouse is on.
template <class MouseEvent>
Vec2 MousePosition(const MouseEvent& event) {
    return Screen::FromWindowPoint(Vec2(event.x, event.y) + 0.5f);
}

/// A touch is reported a second time as the mouse, and must act only once.
template <class MouseEvent>
bool IsRealMouse(const MouseEvent& event) {
    return event.which != SDL_TOUCH_MOUSEID;
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // Only the left button acts as a pointer.
    if (IsRealMouse(event) && event.button == SDL_BUTTON_LEFT) {
        const auto queue = event.state == SDL_PRESSED ? Input::QueuePress : Input::QueueRelease;
        queue(MousePointerId, MousePosition(event));
    }
}

// Turns SDL's finger ids into small, steady pointer numbers: the index of the finger's slot in the
// table.
void HandleFinger(const SDL_TouchFingerEvent& event) {
    // Neither the mouse posing as a finger nor a touchpad, whose fingers are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const std::optional<FingerKey> key = FingerKey(event.touchId, event.fingerId);
    // A new finger takes the first empty slot, and any other event looks for the slot that holds
    // its finger. With fingers 0 and 1 down, lifting 0 and touching again gives the new one number
    // 0, while the other stays 1.
    const auto slot = std::ranges::find(*fingers, event.type == SDL_FINGERDOWN ? std::nullopt : key);
    // Either all slots are taken, or the finger never got one or lost it when the focus went. Its
    // events are ignored until it touches down anew.
    if (slot == fingers->end()) {
        return;
    }
    const int id = static_cast<int>(slot - fingers->begin());
    // SDL reports fingers as fractions from the top left, but positions here count up from the
    // bottom. On a screen of 1000 by 2000 pixels, (0.25, 0.25) becomes (250, 1500).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Screen::Size());
    if (event.type == SDL_FINGERDOWN) {
        *slot = key;
        Input::QueuePress(id, position);
    } else if (event.type == SDL_FINGERUP) {
        // Frees the number for the next finger. The release below still goes out under the number
        // worked out above.
        slot->reset();
        Input::QueueRelease(id, position);
    } else {
        Input::QueueMove(id, position);
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // Several keys may share one meaning, as the back key of a phone does with Escape. Keys that
    // are not in the table do nothing.
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LCTRL, Key::Control},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_c, Key::C},
    };
    const auto* found = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (found != std::end(Keys)) {
        (event.state == SDL_PRESSED ? Input::QueueKeyDown : Input::QueueKeyUp)(found->second);
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocused(true);
    // The lift of a finger may not be reported once the focus is gone, and its slot would then
    // stay taken. Clearing the table gives all numbers back.
    case SDL_WINDOWEVENT_FOCUS_LOST: *fingers = {}; return Engine::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Engine::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimized window can come back maximized, so this must end the pause too.
    case SDL_WINDOWEVENT_MAXIMIZED: return Engine::SetPaused(false);
    case SDL_WINDOWEVENT_LEAVE: return Input::QueueMouseLeave();
    default: return;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (IsRealMouse(event.motion)) {
            Input::QueueMove(MousePointerId, MousePosition(event.motion));
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    // Going to the background on a phone pauses the engine just as minimizing does on a desktop.
    case SDL_APP_WILLENTERBACKGROUND: return Engine::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return Engine::SetPaused(false);
    case SDL_QUIT: return Engine::RequestQuit();
    default: return;
    }
}

} // namespace

void EventPump::Pump() {
    // SDL is told only when its state differs from the wanted one, so text input is not started or
    // stopped afresh on every frame.
    if (const bool wanted = Input::IsTextEntryOn(); wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    // The window has its new size by the time that the events come, and their positions go by that.
    SDL_PumpEvents();
    Screen::FollowWindowSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
    }
}
