/*
 * Turns script commands for touch, wheel and keyboard into calls on the driver's hands. The
 * handlers take their words from one shared Arguments object, left to right, so the order of the
 * reads is the order of the syntax. Places end up as screen points, whether aimed at by name or
 * given as numbers, and the constants at the end tie each handler to its usage and help.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/core/Parse.h"
#include "engine/render/Screen.h"

namespace {

constexpr float DefaultDragSeconds = 0.5f;

/// A place to put a finger: an object's name, or "X Y" in a picture of the screen.
Vec2 ReadPlace(Driver& driver, Arguments& arguments) {
    if (!arguments.NextIsNumber()) {
        return driver.Aim(arguments.Word());
    }
    const Vec2 point = arguments.Point();
    // Checked before the flip, so the error repeats the numbers as the script gave them.
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) {
        throw DriveError("{} {} is off screen", point.x, point.y);
    }
    return Sight::FlipY(point);
}

void Tap(Driver& driver, Arguments& arguments) {
    if (arguments.NextIsNumber()) {
        driver.hands.Tap(ReadPlace(driver, arguments));
        return;
    }
    // The name is read in its own statement because C++ leaves the order of evaluating call
    // arguments open, and the optional seconds must be read after it.
    const std::string name = arguments.Word();
    driver.hands.Tap(driver.Aim(name, arguments.NumberOr(Driver::TapPatience)));
}

void Drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = ReadPlace(driver, arguments);
    // The place of a drop need not take taps.
    const Vec2 to = arguments.NextIsNumber() ? Sight::FlipY(arguments.Point())
                                             : Sight::AreaOf(driver.Until(arguments.Word(), 0))->Centre();
    // The duration in seconds becomes a count of frames, half a second's worth when none is given.
    driver.hands.Drag(from, to, Driver::FramesIn(arguments.NumberOr(DefaultDragSeconds)));
}

void Type(Driver& driver, Arguments& arguments) {
    // Refuses before any text is read, so keystrokes are not sent with no field to take them.
    if (!Input::IsTextEntryOn()) {
        throw DriveError("No text field is being edited");
    }
    driver.hands.Type(arguments.Rest());
}

void StrikeKey(Driver& driver, Arguments& arguments) {
    driver.hands.Strike(Parse<Key>(arguments.Word()));
}

void Back(Driver& driver, Arguments&) {
    driver.hands.Strike(Key::Escape);
}

void TurnWheel(Driver& driver, Arguments& arguments) {
    // Read ahead of the call for the same reason as the name in Tap: the notches follow the place.
    const Vec2 place = ReadPlace(driver, arguments);
    driver.hands.TurnWheel(place, arguments.Number());
}

const Command tap("tap PLACE [SECONDS]",
                  "Tap an object's NAME, waiting up to SECONDS (3) to reach it, or X Y as in a shot", Tap);
const Command drag("drag PLACE PLACE [SECONDS]", "Drag a finger from one place to another", Drag);
const Command wheel("wheel PLACE NOTCHES", "Turn the mouse wheel; positive is away from the player", TurnWheel);
const Command type("type TEXT", "Type the rest of the line into the field being edited", Type);
const Command key("key KEY", "Strike a key: Enter, Backspace, Left...", StrikeKey);
const Command back("back", "Press the back key", Back);

} // namespace
