/*
 * Drives the controls of one scene through queued input and checks their values, events, sounds
 * and pixels. At turns an object's name and an offset in canvas units into a screen point; Press,
 * Move and Release play a finger there and step the engine after each queued event. The finger's
 * place is kept between calls, so Press has to come before Move and Release. Clicks of the buttons
 * given to CountClicks add up in one shared counter.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/text/InputField.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace {

constexpr Color Cream = Color::Rgb(0xfffaf0);
constexpr Color Gold = Color::Rgb(0xffb62e);
constexpr Color Green = Color::Rgb(0x6cc644);
constexpr Color Sky = Color::Rgb(0x8fd8f4);

/// Plays the scene "Widgets" with a finger. Its canvas is an overlay, so world positions are screen pixels.
class WidgetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scenes::LoadNow("Widgets");
        Step();
    }

    /// The point of the screen this many canvas units from the object's middle.
    static Vec2 At(std::string_view name, Vec2 offset = Vec2(0)) {
        // Goes through the object's own space, so the point follows its present position, scale
        // and rotation. Call it again after something has moved.
        return Find(name).ToWorld(Find(name).LocalRect().Centre() + offset);
    }

    void Press(Vec2 point) {
        // Stores the point as well, because Move and Release go on from it.
        Input::QueuePress(0, _finger = point);
        Step();
    }

    /// `distance` is in canvas units.
    void Move(Vec2 distance, int frames = 10) {
        for (int frame = 0; frame < frames; ++frame) {
            // Converts canvas units to pixels and splits the way evenly. On a 1280x720 screen the
            // scale is 2/3, so 300 units in ten frames are 20 pixels a frame. Fewer frames make a
            // faster finger, which matters for flings.
            Input::QueueMove(0, _finger += distance * Find("Widgets").LocalScale() / float(frames));
            Step();
        }
    }

    void Release() {
        Input::QueueRelease(0, _finger);
        Step();
    }

    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    void CountClicks(std::string_view button) {
        Find<Button>(button).Clicked.Subscribe(&listener, [this] { ++clicks; });
    }

    // Grows as the list scrolls towards its end: 0 at the top, negative when pulled past it.
    static float Scrolled() { return Find("Cards").AnchoredPosition().y; }

    Owner listener;
    int clicks = 0;

private:
    Vec2 _finger{0};
};

TEST_F(WidgetsTest, LooksRightOnEveryShapeOfScreen) {
    Bitmap halves = Bitmap::Filled({8, 8}, Green);
    // The sky half is pasted at row 0 and expected in the upper half of the image, so a texture
    // drawn upside down fails.
    halves.Paste(Bitmap::Filled({8, 4}, Sky), {0, 0});
    Find<RawImage>("Raw").SetTexture(std::make_shared<Texture>(halves));

    // Offsets are in canvas units with y upwards, which lets one table serve the three screen
    // sizes. The cream samples check places where the control must not be drawn.
    const struct {
        const char* object;
        Vec2 offset;
        Color color;
    } samples[] = {
        {"Play", {150, 0}, Green},
        {"High", {70, -6}, Gold},
        {"High", {100, -6}, Color::Rgb(0xdcc7a8)},
        {"Across", {-10, 0}, Gold},
        {"Across", {22, 0}, Cream},
        {"Rising", {-10, 0}, Gold},
        {"Rising", {3, 24}, Cream},
        {"Timer", {-25, 25}, Green},
        {"Timer", {25, 25}, Cream},
        {"Timer", {-25, -25}, Cream},
        {"Faded", {10, 10}, Lerp(Cream, Gold, 0.4f)},
        {"Portrait", {-26, 12}, Color::Rgb(0xf0b877)},
        {"Portrait", {-52, -52}, Cream},
        {"Tilted", {-68, 10}, Cream},
        {"Raw", {0, 40}, Sky},
        {"Raw", {0, -40}, Green},
        {"List", {-105, -262}, Cream},
    };
    // Pixels, then the canvas size expected. The scale is the smaller of width / 1920 and height /
    // 1080: for 1024x768 that is 0.533, which gives 1920x1440, so the canvas never gets less than
    // 1920x1080 units here.
    for (const auto [pixels, units] : {std::pair<Int2, Vec2>{{1280, 720}, {1920, 1080}},
                                       {{2400, 1080}, {2400, 1080}},
                                       {{1024, 768}, {1920, 1440}}}) {
        const std::string name = fmt::format("Widgets-{}x{}", pixels.x, pixels.y);
        Screen::Resize(pixels);
        Step();
        EXPECT_LT(glm::distance(Find("Widgets").Size(), units), 0.01f) << name;

        const Picture picture;
        picture.Save(name);
        for (const auto& sample : samples) {
            EXPECT_TRUE(picture.Shows(At(sample.object, sample.offset), sample.color)) << name << " " << sample.object;
        }
    }
}

TEST_F(WidgetsTest, ButtonSquashesAtOnceAndClicksWithASound) {
    CountClicks("Play");
    // Taken before the press and kept, as the test needs a fixed point of the screen that the
    // shrinking button uncovers.
    const Vec2 topEdge = At("Play", {0, 53});
    Press(topEdge);
    EXPECT_TRUE(Picture().Shows(topEdge, Cream, 0.1f));
    EXPECT_EQ(clicks, 0);

    // The squash has drawn the button away from under the finger, which must not cost the tap.
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Audio::IsPlaying("ButtonPress"));
    Wait(0.5f);
    EXPECT_TRUE(Picture().Shows(topEdge, Color::Rgb(0x5a3426), 0.1f));

    Press(At("Play"));
    // The finger leaves the button before it is lifted, which must cost the click.
    Move({0, 200});
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, DisabledControlsLookItAndDoNothing) {
    CountClicks("Locked");
    CountClicks("Play");
    // The group sits on the parent and switches off the controls below it, though their own
    // settings stay untouched.
    Find("Controls").AddComponent<CanvasGroup>()->SetInteractable(false);
    for (const char* name : {"Play", "Music"}) {
        Tap(At(name));
    }
    // Were the slider live, this tap would set it to 0.5 + 150 / 400 = 0.875.
    Tap(At("Volume", {150, 0}));
    EXPECT_TRUE(Find<Toggle>("Music").IsOn());
    EXPECT_EQ(Find<Slider>("Volume").Value(), 0.5f);

    // With the group on again, Locked has to refuse the tap by its own state.
    Find<CanvasGroup>("Controls").SetInteractable(true);
    Tap(At("Locked"));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Audio::IsPlaying("ButtonPress"));
    const Color drained = Picture().At(At("Locked", {150, 0}));
    // Red and green nearly equal: the button has lost its colour.
    EXPECT_NEAR(drained.g, drained.r, 0.1f);
}

TEST_F(WidgetsTest, TogglesFlipAndAGroupKeepsOneOn) {
    Tap(At("Music"));
    EXPECT_FALSE(Find("Music/Tick").IsActive());
    EXPECT_FALSE(Find("Corner").IsActive()) << "content binds it to the toggle";

    std::string heard;
    for (const char* name : {"Days", "Hours"}) {
        Find<Toggle>(name).ValueChanged.Subscribe(
            &listener, [&heard, name](bool on) { heard += fmt::format("{}={} ", name, on); });
    }
    Tap(At("Hours"));
    // A tap on the toggle already chosen changes nothing and raises no event. The string also
    // shows that the old choice goes off before the new one comes on.
    Tap(At("Hours"));
    EXPECT_EQ(heard, "Days=false Hours=true ");
    // Taps can't empty the group, but code can.
    Find<Toggle>("Hours").SetOn(false);
    EXPECT_FALSE(Find<ToggleGroup>("Choices").Chosen());
}

TEST_F(WidgetsTest, SliderJumpsToATapAndFollowsItsKnob) {
    const Slider& slider = Find<Slider>("Volume");
    // Gripping the knob off its middle must not make it jump; the drag counts from where it was
    // held.
    Press(At("Knob", {20, 0}));
    EXPECT_EQ(slider.Value(), 0.5f);
    Move({100, 300});
    // Height is ignored, and 100 units are a quarter of the 400 that make up the range. The next
    // move runs past the end and stops at 1.
    EXPECT_NEAR(slider.Value(), 0.75f, 0.001f);
    Move({500, 0});
    Release();
    EXPECT_EQ(slider.Value(), 1);

    Tap(At("Volume", {-100, 0}));
    EXPECT_NEAR(slider.Value(), 0.25f, 0.001f);
    EXPECT_NEAR(At("Knob").x, At("Volume", {-100, 0}).x, 0.5f);
}

TEST_F(WidgetsTest, FieldTakesTypingUntilAnotherControlIsTapped) {
    Tap(At("Name", {150, 0}));
    Input::QueueText("s");
    Step();
    // The tap takes the focus away from the field, so the "!" typed next is dropped.
    Tap(At("Music"));
    Input::QueueText("!");
    Step();
    EXPECT_EQ(Find<InputField>("Name").Text(), "Biscuits");
}

TEST_F(WidgetsTest, ListScrollsWithoutClickingAndClipsItsTaps) {
    CountClicks("Card1");
    CountClicks("Card5");
    // This part of the card lies beyond the list's visible area, so the tap must miss it. The
    // point 110 units higher is in view and counts.
    Tap(At("Card5", {0, -55}));
    EXPECT_EQ(clicks, 0);
    Tap(At("Card5", {0, 55}));
    EXPECT_EQ(clicks, 1);

    Press(At("Card1"));
    Move({0, 60}, 2);
    // The finger rests while still down, which lets the speed of the drag die away before the
    // release.
    Wait(0.6f);
    Release();
    Wait(0.5f);
    EXPECT_NEAR(Scrolled(), 60, 0.5f) << "a finger that came to rest does not fling";
    // The press began on Card1, but it became a drag and so gives no click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ListIsFlungStretchedAndComesToRestAtItsEnds) {
    // The furthest scroll, 1080 - 10 + 40 - 500 = 610.
    constexpr float End = 6 * 180 - 10 + 40 - 500;
    Press(At("List"));
    Move({0, -200});
    EXPECT_LT(Scrolled(), -40);
    // Past its start the list gives way less than the finger moves: under 120 for a pull of 200.
    EXPECT_GT(Scrolled(), -120);
    Release();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    Press(At("List"));
    Move({0, 200}, 5);
    Release();
    // The finger covered 200 units, so the rest of the way beyond 610 comes from the fling, which
    // has to overshoot before it settles back.
    EXPECT_TRUE(StepUntil([] { return Scrolled() > End + 5; }, 2));
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), End, 0.1f);
    EXPECT_EQ(Find<ScrollView>("List").Velocity(), Vec2(0));
    EXPECT_NEAR(Find<Scrollbar>("ListBar").Value(), 0, 0.001f);
}

TEST_F(WidgetsTest, BarsAndTheWheelScroll) {
    // The wheel acts on what the mouse is over, so the pointer is moved first. A turn of the
    // vertical wheel scrolls this sideways strip.
    Input::QueueMove(MousePointerId, At("Strip"));
    Input::QueueWheel({0, -1});
    Step();
    EXPECT_NEAR(Find("Pets").AnchoredPosition().x, -120, 0.1f);
    Press(At("StripBar/Lane/Handle"));
    // Drags far beyond the end of the lane, so the position must stop at 1.
    Move({900, 0});
    Release();
    EXPECT_NEAR(Find<ScrollView>("Strip").ScrollPosition().x, 1, 0.001f);

    // A list that was only just filled scrolls by its new length.
    Find("Card1").Clone(Find("Cards"));
    Find("Card1").Clone(Find("Cards"));
    Find<Scrollbar>("ListBar").SetValue(0.5f);
    // The two clones add one step of 180: 1260 - 10 + 40 - 500 = 790, and half of that is 395. No
    // frame has passed since they were added.
    EXPECT_NEAR(Scrolled(), (7 * 180 - 10 + 40 - 500) / 2.0f, 0.1f);

    // An empty list has nothing to scroll, so its bar hides and the content returns to the start.
    Find("Cards").DestroyChildren();
    Wait(1.5f);
    EXPECT_FALSE(Find("ListBar").IsActive());
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
}

} // namespace
