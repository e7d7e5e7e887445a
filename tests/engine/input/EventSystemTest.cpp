/*
 * Drives the event system with simulated fingers and a mouse and compares the handler calls with
 * an expected sentence. HitArea decides what lies under a pointer, and the probes raise one shared
 * event for what they are told, which the fixture joins into a string. Heard returns that string
 * and empties it, so an expectation covers what happened since the last one. When hooks an action
 * into a chosen report, which lets a test switch off or destroy things in the middle of a
 * delivery.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/Delivery.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/Raycaster.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

namespace {

/// Is hit over its object's rectangle, taking the world for the screen.
class HitArea final : public Raycaster {
public:
    static void Describe(Schema<HitArea>& schema) { schema.Field("order", &HitArea::_order); }

    // Adds at most one hit and leaves those already in the list, so several areas can fill the
    // same one. With equal z, the order decides which is on top: Icon has 1 and its surrounding
    // List 0.
    void Raycast(Vec2 position, std::vector<Hit>& hits) override {
        if (GetObject().WorldRect().Contains(position)) {
            hits.push_back({.object = GetObject(), .sortingOrder = _order});
        }
    }

private:
    int _order = 0;
};

class Probe : public Component {
public:
    // Static, so one subscription hears the probes on all objects in the order of their calls,
    // including probes added later.
    static inline Event<std::string> HeardEvent;

protected:
    void Report(std::string_view what, const PointerEvent& event = {}) const {
        HeardEvent.Raise(fmt::format("{}.{}{}", GetObject().Name(), what, event.cancelled ? "(cancelled)" : ""));
    }
};

class PressProbe final : public Probe, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
    void OnPointerDown(const PointerEvent& event) override { Report("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Report("up", event); }
    // A click that follows a drag on the same object gets its own word, so that the expectations
    // can tell it from a plain tap.
    void OnPointerClick(const PointerEvent& event) override { Report(event.dragging ? "dragClick" : "click"); }
};

class DragProbe final : public Probe, public DragHandler, public WheelHandler {
    void OnBeginDrag(const PointerEvent& event) override { Report("begin", event); }
    void OnDrag(const PointerEvent& event) override { Report("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Report("end", event); }
    void OnWheel(const PointerEvent& event) override { Report(fmt::format("wheel{}", event.wheel.y)); }
};

class HoverProbe final : public Probe, public HoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Report("enter"); }
    void OnPointerExit(const PointerEvent&) override { Report("exit"); }
};

class SelectionProbe final : public Probe, public SelectionHandler {
    void OnSelect() override { Report("select"); }
    void OnDeselect() override { Report("deselect"); }
};

REGISTER_COMPONENT(HitArea);
REGISTER_COMPONENT(PressProbe);
REGISTER_COMPONENT(DragProbe);
REGISTER_COMPONENT(HoverProbe);
REGISTER_COMPONENT(SelectionProbe);

// Row has no area of its own: OnRow and OnRowEdge, 40 apart, hit its child Icon. OnList hits List
// beside the icon.
constexpr Vec2 OnRow{100, 100};
constexpr Vec2 OnRowEdge{140, 100};
constexpr Vec2 OnList{100, 250};
constexpr Vec2 OnPet{600, 100};
constexpr Vec2 OnNothing{900, 500};

class EventSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Events"><EventSystem/></Object>
            <Object name="List" position="100 100" size="400 400"><HitArea/><DragProbe/>
              <Object name="Row"><PressProbe/>
                <Object name="Icon" size="100 100"><HitArea order="1"/></Object>
              </Object>
            </Object>
            <Object name="Pet" position="600 100" size="200 200"><HitArea/><PressProbe/><DragProbe/></Object>)");
        // A space goes before each report, and Heard cuts off the first. Erasing from an empty
        // string is allowed, so silence comes out as "".
        Probe::HeardEvent.Subscribe(&_listener, [this](const std::string& what) { _heard += " " + what; });
    }

    /// What the probes heard since this was last asked.
    std::string Heard() { return std::exchange(_heard, {}).erase(0, 1); }

    // Runs the action inside the handler call that made the report. The text must match in full:
    // "Pet.up" does not fire on "Pet.up(cancelled)". The subscription belongs to the same owner as
    // the recorder's and is not removed between the steps of a test.
    void When(std::string heard, std::function<void()> act) {
        Probe::HeardEvent.Subscribe(&_listener, [=](const std::string& what) {
            if (what == heard) {
                act();
            }
        });
    }

    static void Switch(bool on) { Find<EventSystem>("Events").SetEnabled(on); }

private:
    Owner _listener;
    std::string _heard;
};

TEST_F(EventSystemTest, ATapGoesUpFromTheTopmostHitAndSurvivesAWobble) {
    for (const int id : {0, MousePointerId}) {
        hands.Press(OnRow, id);
        EXPECT_EQ(EventSystem::Pressed(), Ref(Find("Row")));
        EXPECT_EQ(EventSystem::Hovered(), Ref(Find("Icon")));
        // The pointer has moved by less than 6 units, which must not begin a drag although List
        // could take one.
        hands.Release(OnRow + Vec2(4, 4), id);

        EXPECT_EQ(Heard(), "Row.down Row.up Row.click");
        EXPECT_FALSE(EventSystem::Pressed());
        EXPECT_EQ(EventSystem::LastPressed(), Ref(Find("Row")));
    }

    // Without Icon's area the hit is List. The search for a press handler goes up from there, so
    // Row, a child, is never asked.
    Find<HitArea>("Icon").SetEnabled(false);
    hands.Tap(OnRow);
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, ADragTakesThePressFromAChildButNotFromItsOwnObject) {
    // The press belongs to Row and the drag to List above it, so Row's press is cancelled as the
    // drag begins and no click follows.
    hands.Drag(OnRow, OnRowEdge, 2);
    EXPECT_EQ(Heard(), "Row.down List.begin Row.up(cancelled) List.drag List.drag List.end");

    // Pet handles both press and drag, so it keeps its press and still gets a click, before the
    // drag ends.
    hands.Drag(OnPet, OnPet + Vec2(50, 0), 1);
    EXPECT_EQ(Heard(), "Pet.down Pet.begin Pet.drag Pet.up Pet.dragClick Pet.end");

    // The release comes over another object, so Pet gets its up but no click. The jump to the new
    // place still begins a drag first.
    hands.Press(OnPet);
    hands.Release(OnRow);
    EXPECT_EQ(Heard(), "Pet.down Pet.begin Pet.drag Pet.up Pet.end");
}

TEST_F(EventSystemTest, FingersAreFollowedApartAndAllEndWithTheFocus) {
    hands.Press(OnList, 0);
    hands.Press(OnPet, 1);
    // Finger 0 starts a drag on List while finger 1 holds Pet. List has no press handler, so its
    // press made no report.
    hands.Move(OnRow, 0);
    Engine::SetFocused(false);
    Step();
    EXPECT_EQ(Heard(), "Pet.down List.begin List.drag List.end(cancelled) Pet.up(cancelled)");

    // The loss of focus has already ended this finger's press, so lifting it later must not send a
    // second up.
    hands.Release(OnPet, 1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, SwitchingOffFromAnyHandlerLeavesNothingStuck) {
    std::string trigger;
    for (const char* hook : {"Pet.down", "Pet.begin", "Pet.up"}) {
        // All three hooks stay subscribed through the loop. The one that equals the current
        // trigger switches the system off, and the others switch on what is on already. The
        // trigger is captured by reference because it changes with each case.
        When(hook, [&trigger, hook] { Switch(trigger != hook); });
    }
    const std::pair<const char*, const char*> cases[] = {
        {"Pet.down", "Pet.down Pet.up(cancelled)"},
        {"Pet.begin", "Pet.down Pet.begin Pet.up(cancelled) Pet.end(cancelled)"},
        {"Pet.up", "Pet.down Pet.begin Pet.drag Pet.up Pet.end(cancelled)"},
    };
    for (const auto& [hook, expected] : cases) {
        trigger = hook;
        hands.Drag(OnPet, OnPet + Vec2(50, 0), 1);
        // The system is still off here, so this tap must add nothing to the report.
        hands.Tap(OnRow);
        EXPECT_EQ(Heard(), expected);
        // Must come before the next case, which would otherwise start switched off and hear
        // nothing.
        Switch(true);
    }
}

TEST_F(EventSystemTest, AFingerThatWentDownWhileOffDoesNothingAfterwards) {
    Switch(false);
    hands.Press(OnPet);
    Switch(true);
    // Neither an up nor a drag may come from a press that was never delivered, and the tap after
    // it must work as usual.
    hands.Release(OnPet + Vec2(50, 0));
    hands.Tap(OnRow);
    EXPECT_EQ(Heard(), "Row.down Row.up Row.click");
}

TEST_F(EventSystemTest, HandlersMayDestroyAnything) {
    // With two probes on Row, its down would be reported twice. Destroying List, the parent, from
    // the first call must keep the second from being made, and List gets no exit either.
    Find("Row").AddComponent<PressProbe>();
    Find("List").AddComponent<HoverProbe>();
    When("Row.down", [] { Find("List").Destroy(); });
    hands.Drag(OnRow, OnRowEdge);
    EXPECT_EQ(Heard(), "List.enter Row.down");

    // Closing the scenes takes away the event system itself while it delivers, so the drag, up and
    // end that would follow are not sent.
    When("Pet.begin", [] { Scenes::CloseAll(); });
    hands.Drag(OnPet, OnRow);
    EXPECT_EQ(Heard(), "Pet.down Pet.begin");
}

TEST_F(EventSystemTest, TheMouseHoversOverAnObjectAndItsAncestors) {
    Find("List").AddComponent<HoverProbe>();
    Find("Row").AddComponent<HoverProbe>();
    hands.Move(OnList, MousePointerId);
    // Moving on to Row enters it without leaving List, its ancestor. Row handles no wheel, so the
    // turn goes up to List.
    hands.TurnWheel(OnRow, -2);
    hands.Move(OnList, MousePointerId);
    // The mouse is gone from the window without having moved to another place, and List must still
    // be told that it left.
    Input::QueueMouseLeave();
    Step(2);
    EXPECT_EQ(Heard(), "List.enter Row.enter List.wheel-2 Row.exit List.exit");

    // A finger hovers just while it is down, so a tap makes an entry and an exit.
    hands.Tap(OnList);
    EXPECT_EQ(Heard(), "List.enter List.exit");
}

TEST_F(EventSystemTest, OnlyAPressOutsideTheSelectedObjectDeselectsIt) {
    Find("List").AddComponent<SelectionProbe>();
    EventSystem::Select(Find("List"));
    // Row lies inside the selected List, so pressing it keeps the selection.
    hands.Tap(OnRow);
    EXPECT_EQ(Heard(), "List.select Row.down Row.up Row.click");

    // Nothing is hit here, which counts as a press outside.
    hands.Tap(OnNothing);
    EXPECT_EQ(Heard(), "List.deselect");
    EXPECT_FALSE(EventSystem::Selected());
}

} // namespace
