#include "engine/animation/skeleton/Skeleton.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace {

constexpr std::string_view Puppet = R"(<Rig>
  <Bone name="arm" position="10 0"><Bone name="hand" position="100 0"/></Bone>
  <Slot name="hand" show="Fist"/>
  <Slot name="hat" bone="arm" show="Hat" optional="true"/>
  <Skin name="Red" art="puppet/Red"/>
  <Skin name="Blue" art="puppet/Blue"><Bone name="hand" position="50 0"/></Skin>
  <Animation name="Raise" duration="1">
    <Bone name="arm" rotation="0, 90 Linear"/>
    <Slot name="hand" show="Fist, Palm, 90% -" color="#fff, #fff0 Linear"/>
    <Event name="End" at="100%"/><Event name="Start" at="0%"/><Event name="Half" at="50%"/>
  </Animation>
  <Animation name="Low" duration="1"><Bone name="arm" y="-100"/></Animation>
  <Animation name="Bob" from="Low" duration="2"><Bone name="arm" x="0, 40 Linear, 0 Linear" repeat="2" lag="25%"/></Animation>
</Rig>)";

class SkeletonTest : public EngineTest, public Owner {
protected:
    using EngineTest::Find;

    void SetUp() override {
        EngineTest::SetUp();
        AddFile("rigs/Puppet.xml", std::string(Puppet));
        skeleton.SetRig(Assets::Load<Rig>("Puppet"));
        skeleton.AnimationEvent.Subscribe(this, [this](std::string_view name) { Note(name); });
    }

    void TearDown() override {
        skeleton.SetRig(nullptr);
        EngineTest::TearDown();
    }

    void Note(std::string_view what) { heard += fmt::format("{} ", what); }

    Int2 Hand() const { return glm::round(skeleton.BonePosition("hand")); }

    std::string Shown() const {
        std::string names;
        for (const SkeletonPart& part : skeleton.Parts()) {
            names += part.sprite->Name().substr(std::strlen("puppet/")) + " ";
        }
        return names;
    }

    Routine CoRaise(Ref<Skeleton> target) {
        co_await target->Play("Raise", Playback::Once);
        Note("Awaited");
    }

    Skeleton skeleton;
    std::string heard;
};

TEST_F(SkeletonTest, KeysMoveBonesAndChangeSlotsOnAnyBuild) {
    skeleton.Play("Raise", Playback::Once);
    skeleton.Advance(0.5f);
    EXPECT_EQ(Hand(), Int2(81, 71));
    EXPECT_EQ(Shown(), "Red/Palm ");
    EXPECT_FLOAT_EQ(skeleton.Parts()[0].color.a, 0.5f);

    skeleton.SetSkin("Blue");
    skeleton.SetFlipX(true);
    skeleton.Advance(5);
    EXPECT_EQ(Hand(), Int2(-10, 50)) << "holds its last pose";
    EXPECT_EQ(Shown(), "Blue/Hat ");

    skeleton.ClearTrack();
    EXPECT_EQ(Hand(), Int2(-60, 0));
    EXPECT_EQ(Shown(), "Blue/Fist Blue/Hat ");
}

TEST_F(SkeletonTest, ADerivedAnimationKeepsOtherKeysAndAHigherTrackAddsItsOwn) {
    skeleton.Play("Bob", Playback::Loop);
    skeleton.Advance(1.75f);
    EXPECT_EQ(Hand(), Int2(150, -100));

    skeleton.Play("Raise", Playback::Once, 1);
    skeleton.Advance(1);
    EXPECT_EQ(Hand(), Int2(50, 0));
}

TEST_F(SkeletonTest, EveryEventIsRaisedOncePerPassHoweverTimeIsCut) {
    for (const int steps : {1, 3, 5, 100}) {
        heard.clear();
        skeleton.Play("Raise", Playback::Loop).OnComplete({this, [this] { Note("Done"); }});
        for (int step = 0; step < steps; ++step) {
            skeleton.Advance(2.25f / float(steps));
        }
        EXPECT_EQ(heard, "Start Half End Done Start Half End Start ") << steps;
    }

    heard.clear();
    skeleton.Play("Raise", Playback::Once);
    skeleton.Advance(1);
    skeleton.Advance(1);
    EXPECT_EQ(heard, "Start Half End ");
}

TEST_F(SkeletonTest, AQueuedAnimationStartsWhenTheLoopComesRound) {
    skeleton.Queue("Low", Playback::Loop);
    skeleton.Advance(2.5f);
    const SkeletonEntry raise = skeleton.Queue("Raise", Playback::Once).SetSpeed(2);
    skeleton.Queue("Bob", Playback::Loop);

    skeleton.Advance(0.4f);
    EXPECT_EQ(skeleton.CurrentAnimation(), "Low");
    skeleton.Advance(0.35f);
    EXPECT_EQ(Hand(), Int2(81, 71)) << "the time left over went to the next one, at its speed";
    EXPECT_FALSE(raise.IsDone());

    skeleton.SetSpeed(0.5f);
    skeleton.Advance(0.4f);
    EXPECT_FALSE(raise.IsDone());
    skeleton.Advance(0.2f);
    EXPECT_TRUE(raise.IsDone());
    EXPECT_EQ(skeleton.CurrentAnimation(), "Bob");
}

TEST_F(SkeletonTest, CrossFadesNeverJumpEvenWhenInterrupted) {
    skeleton.Play("Low", Playback::Loop);
    EXPECT_EQ(Hand(), Int2(110, -100)) << "nothing to fade from";

    const SkeletonEntry cut = skeleton.Play("Raise", Playback::Once).OnComplete({this, [this] { Note("Done"); }});
    EXPECT_EQ(Hand(), Int2(110, -100));
    skeleton.Advance(Skeleton::CrossFadeSeconds / 2);
    const Int2 halfway = Hand();
    EXPECT_NEAR(halfway.y, -44, 2);

    skeleton.Play("Low", Playback::Loop);
    EXPECT_EQ(Hand(), halfway);
    EXPECT_TRUE(cut.IsDone());
    skeleton.Advance(2);
    EXPECT_EQ(Hand(), Int2(110, -100));
    EXPECT_EQ(heard, "Start ");
}

TEST_F(SkeletonTest, AHandlerMaySwapTheRigAndPlay) {
    AddFile("rigs/BluePuppet.xml", R"(<Rig base="Puppet"><Skin name="default" from="Blue"/></Rig>)");
    skeleton.Play("Low", Playback::Once).OnComplete({this, [this] {
                                                         skeleton.SetRig(Assets::Load<Rig>("BluePuppet"));
                                                         Assets::FreeUnused();
                                                         skeleton.Play("Low", Playback::Loop);
                                                     }});
    skeleton.Queue("Raise", Playback::Once);
    skeleton.Advance(1.1f);

    EXPECT_EQ(heard, "Start ");
    EXPECT_EQ(skeleton.SkinCount(), 1);
    EXPECT_EQ(skeleton.SkinName(0), "default");
    EXPECT_EQ(Hand(), Int2(60, -100));
}

TEST_F(SkeletonTest, SlotsCanBeHiddenOrBorrowedUntilTheSetupPose) {
    skeleton.Play("Raise", Playback::Loop);
    skeleton.HideSlot("hand");
    skeleton.SetSlotSkin("hat", "Blue");
    skeleton.Advance(0.5f);
    EXPECT_EQ(Shown(), "Blue/Hat ");

    skeleton.SetToSetupPose();
    EXPECT_EQ(Shown(), "Red/Palm ");
}

TEST_F(SkeletonTest, AnUnknownAnimationIsAnErrorThatHoldsNothingUp) {
    skeleton.Play("Low", Playback::Loop);
    EXPECT_TRUE(skeleton.Play("Fly", Playback::Once).IsDone());
    EXPECT_TRUE(log.TakeError("\"Puppet\" has no animation \"Fly\""));
    EXPECT_EQ(skeleton.CurrentAnimation(), "Low");
}

TEST_F(SkeletonTest, ComponentsStartFromTheirFieldsAndMoveOnlyWhileActive) {
    LoadScene(R"(
        <Object name="World"><SkeletonRenderer rig="Puppet" skin="Blue" animation="Low" flipX="true"/></Object>
        <Object name="Ui" active="false"><SkeletonGraphic rig="Puppet" animation="Low"/></Object>)");
    EXPECT_EQ(Find<SkeletonRenderer>("World").GetSkeleton().BonePosition("hand"), Vec2(-60, -100));

    Routines::Start(*this, CoRaise(Find<SkeletonGraphic>("Ui").GetSkeleton()));
    Wait(2);
    Find("Ui").SetActive(true);
    Wait(0.9f);
    EXPECT_EQ(heard, "");
    Wait(0.2f);
    EXPECT_EQ(heard, "Awaited ");
}

TEST_F(SkeletonTest, IsDrawnWhereItsBonesAreInTheUnitsOfItsScene) {
    Screen::Resize({400, 400});
    LoadScene(R"(
        <Object name="Camera" position="0 0 -10"><Camera orthoSize="2" background="#00ff00"/></Object>
        <Object name="Puppet" position="0.5 0">
          <SkeletonRenderer rig="Puppet" animation="Low" flipX="true" pixelsPerUnit="100"/>
        </Object>)");
    const Vec2 hand = Find<SkeletonRenderer>("Puppet").BoneWorldPosition("hand");
    EXPECT_LT(glm::distance(hand, Vec2(-0.6f, -1)), 0.001f);

    const Picture picture;
    EXPECT_TRUE(picture.Shows({140, 100}, Color::Rgb(0xff0000)));
    EXPECT_TRUE(picture.Shows({155, 100}, Color::Rgb(0x00ff00)));
}

TEST_F(SkeletonTest, FaultsInContentNameTheFileAndTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Slot name="x" bone="leg"/>)", "no bone \"leg\""},
        {R"(<Slot name="x" bone="arm" show="Hat"/>)", "no sprite \"Hat\" in the art of the skin \"Red\""},
        {R"(<Slot name="x" bone="arm" show="Cap" optional="true"/>)", "no sprite \"Cap\""},
        {R"(<Bone name="hand"/>)", "already"},
        {R"(<Skin name="x" from="Green"/>)", "no skin \"Green\""},
        {R"(<Skin name="x" from="Red"><Bone name="leg"/></Skin>)", "no bone \"leg\""},
        {R"(<Animation name="x" from="Fly"/>)", "no animation \"Fly\""},
        {R"(<Animation name="x" duration="0"/>)", "duration"},
        {R"(<Animation name="x" from="Low"><Slot name="shoe"/></Animation>)", "no slot \"shoe\""},
        {R"(<Animation name="x" from="Low"><Bone name="arm" x="60% 1, 30% 2"/></Animation>)", "order of time"},
        {R"(<Animation name="x" from="Low"><Bone name="arm" x="1,,2"/></Animation>)", "a key"},
        {R"(<Animation name="x" from="Low"><Bone name="arm" x="1, 2 Wobbly"/></Animation>)", "Wobbly"},
    };
    const auto faultOf = [](const auto& load) -> std::string {
        try {
            load();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no fault";
    };
    for (const auto& [element, problem] : cases) {
        AddFile("rigs/Bad.xml", "<Rig base=\"Puppet\">\n" + element + "</Rig>");
        const std::string fault = faultOf([] { Rig::Load("Bad"); });
        EXPECT_TRUE(fault.starts_with("rigs/Bad.xml:2: ") && fault.find(problem) != std::string::npos) << fault;
    }

    // Every fault is told at once, and one does not hide the next.
    AddFile("rigs/Bad.xml", "<Rig base=\"Puppet\">\n<Slot name=\"x\" bone=\"leg\"/>\n<Slot name=\"y\" bone=\"arm\" "
                            "show=\"Hat\"/>\n<Animation name=\"z\" from=\"Low\">\n<Slot name=\"x\" show=\"Cap\"/>\n"
                            "<Bone name=\"arm\" x=\"1, 2 Wobbly\"/></Animation></Rig>");
    EXPECT_EQ(faultOf([] { Rig::Load("Bad"); }),
              "rigs/Bad.xml:2: there is no bone \"leg\"\n"
              "rigs/Bad.xml:5: there is no slot \"x\"\n"
              "rigs/Bad.xml:6: x: expected a value of Ease, not \"Wobbly\"\n"
              "rigs/Bad.xml:3: there is no sprite \"Hat\" in the art of the skin \"Red\" (rigs/Puppet.xml:5)");

    AddFile("rigs/Bad.xml", R"(<Rig base="Bad"/>)");
    EXPECT_EQ(faultOf([] { Rig::Load("Bad"); }), "rigs/Bad.xml:1: the rig is based on itself");

    AddFile("scenes/Bad.xml",
            R"(<Scene><Object name="A"><SkeletonGraphic rig="Puppet" animation="Fly"/></Object></Scene>)");
    const std::string fault = faultOf([] { Scenes::Check("Bad"); });
    EXPECT_TRUE(fault.starts_with("scenes/Bad.xml:1: ") && fault.find("Fly") != std::string::npos) << fault;
}

} // namespace
