/*
 * Checks how long components, callbacks, events, routines, statics and scenes live, and in what
 * order their hooks run. A Tracer component writes its hooks to a shared trace and can run an
 * action that a test attached to one of them, which is how tests destroy, stop or throw in the
 * middle of things. The fixture loads A with child B, and an inactive C, and sets aside the trace
 * of loading. Tests then provoke something, step frames and compare what TakeTrace returns, which
 * also empties it for the next check.
 */
#include "engine/core/Statics.h"
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Has to outlast a reset, because one test clears the statics of that lifetime and then still
// reads the trace.
UntilQuit<std::vector<std::string>> trace;

std::vector<std::string> TakeTrace() {
    return std::exchange(*trace, {});
}

/// Writes down its hooks, and does what the test asks in one of them.
class Tracer final : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Act("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

    // Writes before acting, so the entry is there even if the action throws or destroys this
    // object.
    void Note(const std::string& what) {
        trace->push_back(GetObject().Name() + " " + what);
        Act(what);
    }

    void Hear() { Note("heard"); }

    // The text is taken by value because the routine goes on after its caller's string may be
    // gone. The second note shows whether the routine survived whatever the first one set off.
    Routine CoNoteAfter(float seconds, std::string what) {
        co_await Seconds(seconds);
        Note(what);
        co_await NextFrame();
        Note(what + " again");
    }

    // Takes over the inner routine and goes on once that has ended, even if it was cut short or
    // threw.
    Routine CoAwait(Routine inner) {
        co_await std::move(inner);
        Note("outer");
    }

    Routine CoEveryWait() {
        co_await Until([] { return true; });
        Note("at once");
        co_await EndOfFrame();
        Note("frame's end");
        co_await RealSeconds(1);
        Note("real second");
        co_await Seconds(1);
        Note("second");
    }

    std::map<std::string, std::function<void()>> actions;

private:
    void Act(const std::string& what) {
        // Looks first, because actions[what] would add an empty function for a missing key and
        // calling that throws. Updates come here without a note, so they do not fill the trace.
        if (actions.contains(what)) {
            actions[what]();
        }
    }
};

REGISTER_COMPONENT(Tracer);

class Lifetimes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(<Object name="A"><Tracer/><Object name="B"><Tracer/></Object></Object>
                     <Object name="C" active="false"><Tracer/></Object>)");
        a = Find<Tracer>("A");
        b = Find<Tracer>("B");
        c = Find<Tracer>("C");
        loadTrace = TakeTrace();
    }

    Ref<Tracer> a, b, c;
    std::vector<std::string> loadTrace;
};

} // namespace

TEST_F(Lifetimes, HooksRunInStagesAndWaitForTheFirstActivation) {
    EXPECT_THAT(loadTrace, ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start"));

    c->SetEnabled(false);
    c->GetObject().SetActive(true);
    Step();
    // A first activation creates even a disabled component, but enabling and starting wait until
    // it is enabled.
    EXPECT_THAT(TakeTrace(), ElementsAre("C create"));

    a->GetObject().SetActive(false);
    // B keeps its own flags while its parent is inactive; only the combined answer changes. On
    // return it is enabled again, but neither created nor started a second time.
    EXPECT_TRUE(b->GetObject().IsActive() && b->IsEnabled() && !b->IsActiveAndEnabled());
    a->GetObject().SetActive(true);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

    a->GetObject().Destroy();
    // Destroying acts at once and in two passes: everything is disabled before anything is
    // destroyed.
    EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(a || b);
    EXPECT_THROW(a->Hear(), std::logic_error);
}

TEST_F(Lifetimes, AnObjectMayDestroyItselfFromAnywhere) {
    Event<> event;
    const std::map<std::string, std::function<void(Tracer&)>> ways{
        {"update", [](Tracer&) {}},
        {"start", [](Tracer&) {}},
        {"disable", [](Tracer& tracer) { tracer.SetEnabled(false); }},
        {"destroy", [](Tracer& tracer) { tracer.Remove(); }},
        {"woke", [](Tracer& tracer) { tracer.StartRoutine(tracer.CoAwait(tracer.CoNoteAfter(0, "woke"))); }},
        {"heard",
         [&](Tracer& tracer) {
             event.Subscribe(&tracer, &Tracer::Hear);
             // Subscribed twice on purpose: the second call must not reach a receiver that the
             // first one destroyed, or "gone" would appear twice.
             event.Subscribe(&tracer, &Tracer::Hear);
             event.Raise();
         }},
    };
    for (const auto& [hook, provoke] : ways) {
        const Ref<Object> copy = a->GetObject().Clone(Scenes::Active()->Stage());
        Tracer& tracer = *copy->Find("B")->GetComponent<Tracer>();
        // The function being run belongs to the tracer that it destroys, and it uses the tracer's
        // object again afterwards. Both therefore have to stay in memory until the hook returns.
        tracer.actions[hook] = [&] {
            copy->Destroy();
            tracer.GetObject().SetPosition(Vec2(1));
            trace->push_back("gone");
        };
        provoke(tracer);
        Step(3);
        const std::vector<std::string> seen = TakeTrace();
        EXPECT_FALSE(copy) << hook;
        EXPECT_EQ(std::ranges::count(seen, "B destroy"), 1) << hook;
        EXPECT_EQ(std::ranges::count(seen, "gone"), 1) << hook;
        // Nothing may follow, neither "woke again" nor "outer", and the destroy hooks have run
        // before Destroy returns.
        EXPECT_EQ(seen.back(), "gone") << hook;
    }
}

TEST_F(Lifetimes, OnDestroyCanRescueAChild) {
    // A's destroy hook runs before B's, so B can still leave the tree. It had been disabled along
    // with A and ends up active again.
    a->actions["destroy"] = [&] { b->GetObject().Unparent(); };
    a->GetObject().Destroy();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->IsActiveAndEnabled());
    EXPECT_EQ(b->GetObject().Path(), "/B");
}

TEST_F(Lifetimes, ALateCallbackFindsNobodyEvenWhenTheSlotIsUsedAgain) {
    const Callback<> late{b.Get(), &Tracer::Hear};
    Routines::CallAfter(1, late);
    Routines::CallAfter(1, {c.Get(), &Tracer::Hear});
    b->GetObject().Destroy();
    Step();
    // A new object of the same name and kind may take the place of the old one, and the callback
    // must not mistake it for its target.
    a->GetObject().CreateChild("B")->AddComponent<Tracer>();
    Step();
    TakeTrace();

    late();
    Wait(1);
    EXPECT_FALSE(b);
    // C hears although its object is inactive, so a delayed call needs only a receiver that
    // exists.
    EXPECT_THAT(TakeTrace(), ElementsAre("C heard"));
}

TEST_F(Lifetimes, AnEventCallsASnapshotOfItsSubscribers) {
    auto event = std::make_unique<Event<int>>();
    event->Subscribe(a.Get(), &Tracer::Hear);
    event->Subscribe(b.Get(), &Tracer::Hear);
    event->Subscribe(b.Get(), &Tracer::Hear);
    // Changes the list while it is being called. The running raise still reaches both entries of B
    // and not C; the next one finds one entry of B, since naming the handler removed a single one,
    // and C.
    a->actions["heard"] = [&] {
        event->Unsubscribe(a.Get());
        event->Unsubscribe(b.Get(), &Tracer::Hear);
        event->Subscribe(c.Get(), &Tracer::Hear);
    };
    event->Raise(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("A heard", "B heard", "B heard"));

    // Destroys the event in the middle of its own raise, and C must still be called.
    b->actions["heard"] = [&] { event.reset(); };
    event->Raise(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("B heard", "C heard"));
}

TEST_F(Lifetimes, RoutinesWaitOnTheirOwnClocks) {
    // A second of game time now takes 120 frames of 1/60 s, a real second still 60.
    Time::SetScale(0.5f);
    const RoutineHandle routine = a->StartRoutine(a->CoEveryWait());
    EXPECT_THAT(TakeTrace(), ElementsAre("A at once"));
    Step(60);
    EXPECT_THAT(TakeTrace(), ElementsAre("A frame's end"));
    // The frame's end came in frame 1, so the real second is over in frame 61 and the scaled one
    // in 61 + 120 = 181. These steps end at 180, one short.
    Step(120);
    EXPECT_THAT(TakeTrace(), ElementsAre("A real second"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("A second"));
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(Lifetimes, ATimedWaitEndsInTheFirstFrameAtItsLengthNeverBefore) {
    // 18 frames are 0.3 s, and rounding must not add a nineteenth, nor one after 600 small
    // additions. 1.00001 s really is longer than 60 frames and takes 61.
    for (const auto& [seconds, frames] : {std::pair(0.3f, 18), {1.0f, 60}, {1.00001f, 61}, {10.0f, 600}}) {
        a->StartRoutine(a->CoNoteAfter(seconds, "over"));
        Step(frames - 1);
        EXPECT_THAT(TakeTrace(), IsEmpty()) << seconds << " s";
        Step();
        EXPECT_THAT(TakeTrace(), ElementsAre("A over")) << seconds << " s";
        // Lets the routine write its "again" and end, so that it does not disturb the next case.
        Step();
        TakeTrace();
    }
}

TEST_F(Lifetimes, RoutinesEndWhenStoppedOrDeactivatedButNotWhenDisabled) {
    RoutineHandle self = a->StartRoutine(a->CoNoteAfter(0, "self"));
    // Stops the routine from within itself, so "self again" must not follow.
    a->actions["self"] = [&] { self.Stop(); };
    a->StartRoutine(a->CoNoteAfter(0, "disabled"));
    b->StartRoutine(b->CoAwait(b->CoNoteAfter(0, "deactivated")));
    a->SetEnabled(false);
    b->GetObject().SetActive(false);
    // Becoming active again does not bring back the routines that deactivation ended.
    b->GetObject().SetActive(true);
    TakeTrace();

    Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("A self", "A disabled", "A disabled again"));

    // An inactive object cannot run routines: the handle is done from the start and an error is
    // logged.
    EXPECT_TRUE(c->StartRoutine(c->CoEveryWait()).IsDone());
    EXPECT_TRUE(log.TakeError("is inactive"));
}

TEST_F(Lifetimes, ABorrowedRoutineEndsWithTheOwnerItBelongsTo) {
    // A runs these routines, but the inner ones are B's members. When B goes, "hosted" ends
    // silently, and the routine of A that awaited B's goes on to "outer".
    a->StartRoutine(b->CoNoteAfter(1, "hosted"));
    a->StartRoutine(a->CoAwait(b->CoNoteAfter(1, "awaited")));
    b->GetObject().Destroy();
    TakeTrace();
    Wait(2);
    EXPECT_THAT(TakeTrace(), ElementsAre("A outer"));
}

TEST_F(Lifetimes, AnExceptionEndsOnlyWhatItCameFrom) {
    const auto fail = [] { throw std::runtime_error("burnt"); };
    a->actions = {{"update", fail}, {"heard", fail}, {"inner", fail}};
    b->actions["update"] = [&] { b->Note("updated"); };
    Event<> event;
    event.Subscribe(a.Get(), &Tracer::Hear);
    event.Subscribe(b.Get(), &Tracer::Hear);
    a->StartRoutine(a->CoAwait(a->CoNoteAfter(0, "inner")));

    event.Raise();
    Step();
    // Each failure stops only its own call: B still hears and updates, and the outer routine
    // continues after the inner one threw, which is why "inner again" is missing.
    EXPECT_THAT(TakeTrace(), ElementsAre("A heard", "B heard", "B updated", "A inner", "A outer"));
    EXPECT_TRUE(log.TakeError("a handler of Tracer: burnt"));
    EXPECT_TRUE(log.TakeError("Tracer::OnUpdate on \"/A\": burnt"));
    EXPECT_TRUE(log.TakeError("a routine of Tracer: burnt"));
}

TEST_F(Lifetimes, AResetWithEverythingInFlightLeavesNothingBehind) {
    struct Listener : Owner {
        Routine CoListen() {
            co_await Seconds(1);
            trace->push_back("listener woke");
        }
    };
    static UntilReset<Listener> listener;
    static UntilReset<int> perRun{5};
    static UntilQuit<int> perLaunch{5};
    static Event<> hub;
    *perRun = *perLaunch = 6;
    Time::SetScale(2);
    AddFile("scenes/Empty.xml", "<Scene/>");

    hub.Subscribe(&*listener, [] { trace->push_back("listener heard"); });
    hub.Subscribe(b.Get(), &Tracer::Hear);
    Routines::Start(*listener, listener->CoListen());
    Routines::CallAfter(1, {c.Get(), &Tracer::Hear});
    b->StartRoutine(b->CoAwait(b->CoNoteAfter(1, "late")));
    a->StartRoutine(a->CoNoteAfter(0, "reset"));
    // Runs inside a routine of A, so the scene and the statics are cleared while the code that
    // clears them is still under way.
    a->actions["reset"] = [] {
        Scenes::LoadNow("Empty", LoadMode::Single);
        Statics::Clear(Lifetime::UntilReset);
    };
    Step();
    TakeTrace();

    hub.Raise();
    Wait(2);
    // Neither the event, the delayed call nor any of the routines reaches anyone, though twice
    // their waiting time has passed.
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(*perRun, 5);
    // A reset leaves this value alone; only the new launch below restores it.
    EXPECT_EQ(*perLaunch, 6);
    Launch();
    EXPECT_EQ(*perLaunch, 5);
}

TEST_F(Lifetimes, QuittingCountsAsLosingFocus) {
    std::vector<std::string> seen;
    // B is the last to be destroyed, and the trace lasts only until the quit, so it is saved here.
    b->actions["destroy"] = [&] { seen = TakeTrace(); };
    Quit();
    EXPECT_THAT(seen, ElementsAre("A blur", "B blur", "A disable", "B disable", "A destroy", "B destroy"));
}

TEST_F(Lifetimes, ScenesLoadAndUnloadInTheOrderAsked) {
    AddFile("scenes/More.xml", R"(<Scene><Object name="M"><Tracer/></Object></Scene>)");
    const SceneOperation missing = Scenes::Load("Missing");
    const SceneOperation load = Scenes::Load("More");
    // Asked for before the scene is loaded. It waits its turn, so the load completes first, and
    // the failed load ahead of both does not hold them up.
    const SceneOperation unload = Scenes::Unload("More");
    EXPECT_EQ(load.Progress(), 0);

    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    EXPECT_TRUE(missing.Failed() && log.TakeError("scenes/Missing.xml"));
    EXPECT_THAT(TakeTrace(), ElementsAre("M create", "M enable", "M start"));
    Scenes::SetActive(*Scenes::Get("More"));
    // New objects belong to the active scene, so the guest goes when More is unloaded, and Test
    // becomes active again.
    const Ref<Object> guest = Scenes::CreateObject("Guest");

    ASSERT_TRUE(StepUntil([&] { return unload.IsDone(); }));
    EXPECT_FALSE(guest);
    EXPECT_EQ(Scenes::Active()->Name(), "Test");

    // B survives although its parent A goes with the old scene. What keeps it does not count as a
    // loaded scene, so only More is left.
    Scenes::MakePersistent(b->GetObject());
    Scenes::Load("More", LoadMode::Single);
    Step(2);
    EXPECT_TRUE(b && !a && !c);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}
