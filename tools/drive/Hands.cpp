/*
 * Queues input events for each gesture and then runs a frame, so that one step is heard before the
 * next is queued. Tap and Drag are built from the single steps.
 */
#include "drive/Hands.h"

void Hands::Press(Vec2 position, int pointerId) {
    Input::QueuePress(pointerId, position);
    _runFrame();
}

void Hands::Move(Vec2 position, int pointerId) {
    Input::QueueMove(pointerId, position);
    _runFrame();
}

void Hands::Release(Vec2 position, int pointerId) {
    Input::QueueRelease(pointerId, position);
    _runFrame();
}

void Hands::Tap(Vec2 position, int pointerId) {
    Press(position, pointerId);
    Release(position, pointerId);
}

void Hands::Drag(Vec2 from, Vec2 to, int frames, int pointerId) {
    Press(from, pointerId);
    // Counts from 1, as the press was already at the start: from x 0 to 100 in 10 frames, the
    // moves go to 10, 20 and so on to 100.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), pointerId);
    }
    Release(to, pointerId);
}

void Hands::TurnWheel(Vec2 position, float notches) {
    Input::QueueMove(MousePointerId, position);
    Input::QueueWheel({0, notches});
    _runFrame();
}

void Hands::Type(std::string_view text) {
    Input::QueueText(std::string(text));
    _runFrame();
}

void Hands::Strike(Key key) {
    Input::QueueKeyDown(key);
    Input::QueueKeyUp(key);
    _runFrame();
}
