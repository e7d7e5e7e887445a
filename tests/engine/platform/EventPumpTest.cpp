/*
 * Sends real input from another process through an X server to the engine's window and compares
 * what the scene hears. The display and the environment variables are set up as members, before
 * SetUp starts the engine. Xdotool then acts on the window from outside, InputRecorder writes
 * clicks, text, back and wheel into one string, and ExpectHeard steps frames until enough has come
 * and compares it. Touches are the exception: they are pushed into SDL's queue directly.
 */
#include "engine/input/PointerHandlers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

/// Sets an environment variable for as long as it exists.
class ScopedVariable {
public:
    // Keeps the name as a pointer, so it must outlive the object, as a literal does. The old value
    // is copied because setenv may overwrite it.
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        setenv(name, value.c_str(), 1);
    }

    // A variable that was not set before is removed again rather than left empty, which programs
    // can treat differently.
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

/// An X server of its own, on a display that is free.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("Cannot make a pipe");
        }
        // The server inherits this end of the pipe and is told its number as text. The string must
        // live until the spawn has copied the arguments.
        const std::string writeEnd = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",    "-displayfd", writeEnd.c_str(), "-noreset",
                                   "-screen", "0",          "1600x1200x24",   nullptr};
        const int error = posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ);
        // Our copy must be closed before reading. Otherwise the read would never see the end of
        // the pipe if the server stops without writing, and the loop would hang.
        close(ends[1]);
        // The server writes its number when it is ready.
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            _name += digit;
        }
        close(ends[0]);
        // A failed spawn and a server that ended early both leave the bare colon. After success
        // the name is, for example, ":1".
        if (error != 0 || _name == ":") {
            throw std::runtime_error("Xvfb did not start");
        }
    }

    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        // Waits for the server to end, so that no dead process is left behind.
        waitpid(_server, nullptr, 0);
    }

    const std::string& Name() const { return _name; }

private:
    pid_t _server = 0;
    std::string _name = ":";
};

class InputRecorder final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        heard += fmt::format("[{} at {} {}]", event.pointerId, int(event.position.x), int(event.position.y));
    }

    // Reads the state of each frame, so a key or wheel turn is noted in the frame that shows it,
    // while clicks arrive through the event system.
    void OnUpdate() override {
        for (const Keystroke& stroke : Input::Keystrokes()) {
            heard += stroke.text;
        }
        heard += Input::WasKeyPressed(Key::Escape) ? "[back]" : "";
        heard += Input::Wheel().y > 0 ? "[wheel]" : "";
    }

    std::string heard;
};

REGISTER_COMPONENT(InputRecorder);

class EventPumpTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One collider covers the whole window at any tested size, so a click anywhere reaches the
        // recorder.
        LoadScene(R"(<Object name="All">
            <EventSystem/><Camera/><ColliderRaycaster/><BoxCollider size="9999"/><InputRecorder/></Object>)");
    }

    EngineOptions Options() const override {
        EngineOptions options = EngineTest::Options();
        options.display = {.mode = DisplayMode::Window, .size = {640, 360}, .title = "Pumped"};
        return options;
    }

    /// In the commands, %1 is the window.
    static void Xdotool(std::string_view commands) {
        // NOLINTNEXTLINE(bugprone-command-processor): the test's own command
        ASSERT_EQ(std::system(fmt::format("timeout 60 xdotool search --sync --name Pumped {}", commands).c_str()), 0);
    }

    /// In real time, since the events come from another process.
    bool Eventually(const std::function<bool()>& condition) {
        // Sleeps before each look, so the frames do not race ahead of the process that sends the
        // events.
        const auto check = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return condition();
        };
        return StepUntil(check, 30);
    }

    void ExpectHeard(std::string_view expected) {
        std::string& heard = Find<InputRecorder>("All").heard;
        Eventually([&] { return heard.size() >= expected.size(); });
        // Goes on for a few frames after enough has been heard, so that a surplus event, such as a
        // touch heard twice, still makes the comparison fail.
        Step(3);
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }

    /// As a touch screen reports it: once as a finger, and once more as the mouse.
    static void PushTouch(bool down) {
        SDL_Event finger{
            .tfinger = {
                .type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .touchId = 7, .fingerId = 42, .x = 0.25f, .y = 0.25f}};
        SDL_Event mouse{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                   .which = SDL_TOUCH_MOUSEID,
                                   .button = SDL_BUTTON_LEFT,
                                   .state = down}};
        // The mouse copy goes first, so it cannot be dropped on the grounds that a finger is
        // already down.
        SDL_PushEvent(&mouse);
        SDL_PushEvent(&finger);
    }

private:
    // Order matters: the display must run before its name can be set, and in reverse the variables
    // are restored before the server is stopped.
    VirtualDisplay _display;
    ScopedVariable _displayName{"DISPLAY", _display.Name()};
    ScopedVariable _videoDriver{"SDL_VIDEODRIVER", "x11"};
};

TEST_F(EventPumpTest, TheRealWindowHearsClicksTouchesAndKeysAtAnySize) {
    // A failed command ends just the helper with its ASSERT, and the test goes on to the next
    // line.
    Xdotool("windowfocus --sync %1");
    // A click that comes along with the focus only activates the window.
    ASSERT_TRUE(Eventually([frames = 0]() mutable { return SDL_GetKeyboardFocus() && ++frames > 30; }));
    Xdotool("mousemove --window %1 100 59 click 1 click 3 click 4");
    // The window counts rows from the top and the engine from the bottom: 360 - 1 - 59 = 300. The
    // right button, 3, makes no click, and button 4 is the wheel turned up.
    ExpectHeard("[-1 at 100 300][wheel]");

    Xdotool("windowsize --sync %1 800 600");
    ASSERT_TRUE(Eventually([] { return Screen::Size() == Int2(800, 600); }));
    // The same place has to be right at the new height: 600 - 1 - 499 = 100.
    Xdotool("mousemove --window %1 700 499 click 1");
    ExpectHeard("[-1 at 700 100]");

    PushTouch(true);
    PushTouch(false);
    // A quarter of 800 is 200, and a quarter of 600 from the top is 450 from the bottom. The
    // finger is heard once, as pointer 0 and not by its device id 42.
    ExpectHeard("[0 at 200 450]");

    Input::SetTextEntry(true);
    Step();
    Xdotool("key --window 0 R e x Escape");
    // Escape gives no text but is heard as a key press, so both ways of reading the keyboard are
    // covered.
    ExpectHeard("Rex[back]");

    // A hidden window cannot keep the focus, and the engine must notice without any input.
    Xdotool("windowunmap --sync %1");
    EXPECT_TRUE(Eventually([] { return !Engine::IsFocused(); }));
}

} // namespace
