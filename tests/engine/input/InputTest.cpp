/*
 * Checks how queued input turns into the state of a frame. Events are queued first, BeginFrame
 * then takes in as many as one frame may show, and the getters describe that frame until the next
 * call.
 */
#include "engine/input/Input.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

namespace {

class InputTest : public testing::Test {
protected:
    // Input's state is static and would reach into the next test: touch 1, for one, is still down
    // when its test ends.
    ~InputTest() override { Statics::Clear(Lifetime::UntilQuit); }
};

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeenWhereTheyHappened) {
    for (const int id : {MousePointerId, 0}) {
        for (const float x : {10.0f, 50.0f}) {
            Input::QueuePress(id, {x, 0});
            Input::QueueMove(id, {x + 1, 0});
            Input::QueueRelease(id, {x + 2, 0});
        }
        // Both taps were queued before the first frame, and each is spread over two. With x = 10,
        // the first frame shows the press at 10, holding back the move to 11, and the second shows
        // the release at 12. The tap at 50 has to wait for the third.
        for (const float x : {10.0f, 50.0f}) {
            Input::BeginFrame();
            EXPECT_TRUE(Input::WasPointerPressed());
            EXPECT_TRUE(Input::IsPointerHeld());
            EXPECT_EQ(Input::PointerPosition().x, x);
            Input::BeginFrame();
            EXPECT_FALSE(Input::IsPointerHeld());
            EXPECT_EQ(Input::PointerPosition().x, x + 2);
        }
    }
}

TEST_F(InputTest, TouchesReportTheirMovementAndStayForTheFrameOfTheirEnd) {
    Input::QueuePress(0, {100, 100});
    Input::QueuePress(1, {200, 100});
    Input::BeginFrame();
    Input::QueueMove(1, {210, 100});
    Input::QueueMove(1, {230, 100});
    Input::QueueRelease(0, {100, 100});
    Input::BeginFrame();

    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, Pointer::Phase::Released);
    // Both moves fall into one frame and add up: from 200 over 210 to 230 makes 30.
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 0));
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));

    // The lifted touch was listed for one frame as released and is now gone. The other has not
    // moved, so its delta falls back to zero.
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButIsPressedOnce) {
    Input::QueueKeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));

    // A second key down without a key up is a repeat: it gives a new keystroke but no new press.
    Input::QueueKeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);

    // No key up was queued. Losing the focus must let go of the key by itself.
    Input::QueueFocusLoss();
    Input::BeginFrame();
    EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));
}

} // namespace
