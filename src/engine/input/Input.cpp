/*
 * Collects raw device events in a queue and turns them into one steady snapshot per frame. The
 * `Queue` functions merely append; `BeginFrame` ages the old snapshot and then applies events
 * until an `Apply` refuses one. The polling functions read the result, so answers about pointers
 * and keys pressed do not shift when new events are queued during the frame. Key presses can also
 * be reserved for one `Owner`, whose id is kept beside the devices.
 */
#include "engine/input/Input.h"

#include "engine/core/Statics.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <variant>
#include <vector>

namespace {

using Phase = Pointer::Phase;

constexpr float AxisPerNotch = 0.1f;

struct Press {
    int id;
    Vec2 position;
};
struct Move {
    int id;
    Vec2 position;
};
struct Release {
    int id;
    Vec2 position;
};
struct MouseLeave {};
struct WheelTurn {
    Vec2 notches;
};
struct KeyDown {
    Key key;
};
struct KeyUp {
    Key key;
};
struct Text {
    std::string text;
};
struct FocusLoss {};
using RawEvent = std::variant<Press, Move, Release, MouseLeave, WheelTurn, KeyDown, KeyUp, Text, FocusLoss>;

class KeySet {
public:
    bool Has(Key key) const { return _bits[static_cast<size_t>(key)]; }
    void Set(Key key, bool on) { _bits[static_cast<size_t>(key)] = on; }

private:
    // Indexed by the value of the `Key` without a check, so those values must stay below 64.
    std::bitset<64> _bits;
};

bool IsPrimary(int id) {
    return id == MousePointerId || id == 0;
}

bool ChangedThisFrame(const Pointer& pointer) {
    return pointer.phase == Phase::Pressed || pointer.HasEnded();
}

// Turns last frame's `Pressed` into `Held`, and a mouse button that was released or cancelled into
// `Hovering`.
void Age(Pointer& pointer) {
    pointer.delta = {};
    pointer.phase = pointer.IsDown() ? Phase::Held : Phase::Hovering;
}

/// The devices as they stand in this frame. Each `Apply` answers false when its event must wait for the next.
struct Devices {
    std::vector<RawEvent> queue;
    std::vector<Pointer> touches;
    std::optional<Pointer> mouse;
    // Only a note that the mouse went out: the pointer itself stays until a new frame begins with
    // its button up.
    bool mouseLeft = false;
    int primaryId = MousePointerId;
    Vec2 primaryPosition{};
    Vec2 wheel{};
    KeySet keysDown;
    KeySet keysPressed;
    std::vector<Keystroke> keystrokes;
    bool textEntry = false;

    // The result may point into `touches`, so adding or erasing a finger invalidates it.
    Pointer* Find(int id) {
        if (id == MousePointerId) {
            return mouse ? &*mouse : nullptr;
        }
        const auto found = std::ranges::find(touches, id, &Pointer::id);
        return found == touches.end() ? nullptr : &*found;
    }

    void ForgetLastFrame() {
        // Must come before `Age`, which would turn a lifted finger into a hovering one that is
        // never erased.
        std::erase_if(touches, [](const Pointer& touch) { return touch.HasEnded(); });
        std::ranges::for_each(touches, Age);
        if (mouse) {
            Age(*mouse);
        }
        // A button held outside the window is still reported, so that a drag can overshoot the edge.
        if (mouse && mouseLeft && !mouse->IsDown()) {
            mouse.reset();
        }
        wheel = {};
        keysPressed = {};
        keystrokes.clear();
    }

    void MoveTo(Pointer& pointer, Vec2 position) {
        // Adds up over the frame: from x 10, moves to 14 and 20 give a delta of 4 + 6 = 10.
        pointer.delta += position - pointer.position;
        pointer.position = position;
        const Pointer* primary = Find(primaryId);
        // A primary pointer that is down keeps its role, so finger 0 landing during a mouse drag
        // does not take it over. Fingers from 1 up never get it.
        if (IsPrimary(pointer.id) && (primary == &pointer || !primary || !primary->IsDown())) {
            primaryId = pointer.id;
            primaryPosition = position;
        }
    }

    // Starts a fresh pointer, so the jump from where the mouse was last seen does not count as
    // movement.
    Pointer& EnterMouse(Vec2 position) {
        mouseLeft = false;
        return mouse.emplace(Pointer{.position = position});
    }

    bool Apply(const Press& event) {
        Pointer* pointer = Find(event.id);
        // The same pointer ended in this frame; pressing it now would hide that end.
        if (pointer && pointer->HasEnded()) {
            return false;
        }
        // Answers true although nothing happens: the event is used up, where false would keep it
        // in the queue.
        if ((pointer && pointer->IsDown()) || event.id < MousePointerId || event.id >= MaxFingers) {
            return true;
        }
        pointer = event.id == MousePointerId ? &EnterMouse(event.position) : &touches.emplace_back();
        *pointer = {.id = event.id, .phase = Phase::Pressed, .position = event.position};
        // The position is already set, so the delta stays zero; the call is there to let the
        // pointer become primary.
        MoveTo(*pointer, event.position);
        return true;
    }

    bool Apply(const Move& event) {
        Pointer* pointer = Find(event.id);
        // Waits, so that a press or release keeps the position at which it happened for its whole
        // frame.
        if (pointer && ChangedThisFrame(*pointer)) {
            return false;
        }
        // A move with the button up means that the mouse has come back. While the button is held
        // outside, the old pointer goes on, and so does its drag.
        if (event.id == MousePointerId && (!pointer || (mouseLeft && !pointer->IsDown()))) {
            pointer = &EnterMouse(event.position);
        }
        if (pointer) {
            MoveTo(*pointer, event.position);
        }
        return true;
    }

    bool Apply(const Release& event) {
        Pointer* pointer = Find(event.id);
        if (!pointer || !pointer->IsDown()) {
            return true;
        }
        // A tap queued as press and release in one go thus shows as `Pressed` in one frame and
        // `Released` in the next.
        if (pointer->phase == Phase::Pressed) {
            return false;
        }
        // The last stretch of movement counts towards the delta of the release frame.
        MoveTo(*pointer, event.position);
        pointer->phase = Phase::Released;
        return true;
    }

    bool Apply(const MouseLeave&) {
        mouseLeft = true;
        return true;
    }

    bool Apply(const WheelTurn& event) {
        wheel += event.notches;
        return true;
    }

    bool Apply(const KeyDown& event) {
        // A repeat finds the key already down: it adds a keystroke but no new press.
        if (!keysDown.Has(event.key)) {
            keysPressed.Set(event.key, true);
        }
        keysDown.Set(event.key, true);
        keystrokes.push_back({.key = event.key, .text = {}});
        return true;
    }

    bool Apply(const KeyUp& event) {
        // `keysPressed` is left alone, so a key tapped within one frame is still noticed.
        keysDown.Set(event.key, false);
        return true;
    }

    bool Apply(const Text& event) {
        if (textEntry) {
            keystrokes.push_back({.key = Key::None, .text = event.text});
        }
        return true;
    }

    bool Apply(const FocusLoss&) {
        const auto isNew = [](const Pointer& pointer) { return pointer.phase == Phase::Pressed; };
        // Cancelling now would overwrite a press that nobody has seen yet, so the whole event
        // waits a frame.
        if (std::ranges::any_of(touches, isNew) || (mouse && isNew(*mouse))) {
            return false;
        }
        const auto cancel = [](Pointer& pointer) {
            if (pointer.IsDown()) {
                pointer.phase = Phase::Cancelled;
            }
        };
        std::ranges::for_each(touches, cancel);
        if (mouse) {
            cancel(*mouse);
        }
        keysDown = {};
        return true;
    }
};

UntilQuit<Devices> devices;
// An id and not a pointer: once the holder has ended, `Owner::Find` gives null and the presses are
// free again.
UntilQuit<OwnerId> keyHolder;

bool AreKeyPressesHeld() {
    return Owner::Find(*keyHolder) != nullptr;
}

} // namespace

std::span<const Pointer> Input::Touches() {
    return devices->touches;
}

const Pointer* Input::Mouse() {
    return devices->Find(MousePointerId);
}

Vec2 Input::PointerPosition() {
    return devices->primaryPosition;
}

bool Input::IsPointerHeld() {
    const Pointer* primary = devices->Find(devices->primaryId);
    return primary && primary->IsDown();
}

bool Input::WasPointerPressed() {
    const Pointer* primary = devices->Find(devices->primaryId);
    return primary && primary->phase == Phase::Pressed;
}

Vec2 Input::Wheel() {
    return devices->wheel;
}

float Input::WheelAxis() {
    return devices->wheel.y * AxisPerNotch;
}

bool Input::IsKeyHeld(Key key) {
    return devices->keysDown.Has(key) || WasKeyPressed(key);
}

bool Input::WasKeyPressed(Key key) {
    return !AreKeyPressesHeld() && devices->keysPressed.Has(key);
}

void Input::HoldKeyPresses(const Owner& holder) {
    *keyHolder = holder.GetOwnerId();
}

void Input::ReleaseKeyPresses(const Owner& holder) {
    // A former holder that lets go late must not take the presses from the one that replaced it.
    if (*keyHolder == holder.GetOwnerId()) {
        *keyHolder = OwnerId();
    }
}

bool Input::WasKeyPressedFor(const Owner& holder, Key key) {
    // Reads the set directly, since `WasKeyPressed` is false for everybody, the holder included,
    // while presses are held.
    return *keyHolder == holder.GetOwnerId() && devices->keysPressed.Has(key);
}

std::span<const Keystroke> Input::Keystrokes() {
    return devices->keystrokes;
}

void Input::SetTextEntry(bool on) {
    devices->textEntry = on;
}

bool Input::IsTextEntryOn() {
    return devices->textEntry;
}

// The id is not checked here; `Apply` discards a press whose id is out of range.
void Input::QueuePress(int pointerId, Vec2 position) {
    devices->queue.emplace_back(Press{pointerId, position});
}

void Input::QueueMove(int pointerId, Vec2 position) {
    devices->queue.emplace_back(Move{pointerId, position});
}

void Input::QueueRelease(int pointerId, Vec2 position) {
    devices->queue.emplace_back(Release{pointerId, position});
}

void Input::QueueMouseLeave() {
    devices->queue.emplace_back(MouseLeave{});
}

void Input::QueueWheel(Vec2 notches) {
    devices->queue.emplace_back(WheelTurn{notches});
}

void Input::QueueKeyDown(Key key) {
    devices->queue.emplace_back(KeyDown{key});
}

void Input::QueueKeyUp(Key key) {
    devices->queue.emplace_back(KeyUp{key});
}

void Input::QueueText(std::string text) {
    devices->queue.emplace_back(Text{std::move(text)});
}

void Input::QueueFocusLoss() {
    devices->queue.emplace_back(FocusLoss{});
}

void Input::BeginFrame() {
    // Has to run first: a refusal rests on a phase that lasts one frame, so the event refused last
    // time can now go through.
    devices->ForgetLastFrame();
    auto& queue = devices->queue;
    const auto apply = [](const auto& event) { return devices->Apply(event); };
    auto next = queue.begin();
    // Stops at the first refusal instead of skipping it, so later events cannot overtake the one
    // that waits.
    while (next != queue.end() && std::visit(apply, *next)) {
        ++next;
    }
    queue.erase(queue.begin(), next);
}
