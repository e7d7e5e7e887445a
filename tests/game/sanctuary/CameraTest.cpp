/*
 * Drives the sanctuary's camera with simulated fingers, the mouse wheel and direct calls, and
 * checks where the view ends up. Each test starts in the same small world, with the camera at x -5
 * over the garden and at size 4. The controller turns input and calls into moves and zooms of the
 * Camera, from which the tests read the result. A direct call takes effect over the following
 * frames, so a test steps or waits before it looks.
 */
#include "engine/render/Camera.h"

#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "game/foundation/input/CustomStandaloneInputModule.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/SanctuaryFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The garden left of the origin, open ground, then the lake shore; a box the view keeps inside.
constexpr std::string_view World = R"(
    <Object name="Main Camera" position="-5 0 -10">
      <Camera orthoSize="5" keepWidth="true"/>
      <ColliderRaycaster eventMask="All -HabitatZone"/>
      <BoxCollider size="400 400" backdrop="true"/>
      <SanctuaryCameraController camera="." bounds="/Box" topCharLimit="/Box" bottomCharLimit="/Box"
                                 rightCharLimit="/Box" leftCharLimit="/Box" orthoMin="2" orthoMax="6"
                                 orthoDefault="4"/>
    </Object>
    <Object name="Box"><BoxCollider size="80 20" enabled="false"/></Object>
    <Object name="Garden" layer="HabitatZone" position="-10 0">
      <BoxCollider size="20 20"/><HabitatZone houseId="FirstHouse"/>
    </Object>
    <Object name="Lake" layer="HabitatZone" position="15 0">
      <BoxCollider size="20 20"/><HabitatZone houseId="Lakeside"/>
    </Object>)";

// Keeps the announced ids in order, including the empty one for open ground.
struct Hovers final : Owner {
    Hovers() {
        SanctuaryEvents::HoveredHabitatChangedEvent.Subscribe(this,
                                                              [this](const std::string& id) { ids.push_back(id); });
    }
    std::vector<std::string> ids;
};

class CameraControl : public SanctuaryFixture {
protected:
    void SetUp() override {
        SanctuaryFixture::SetUp();
        LoadScene(World);
        // This frame announces the garden under the starting view before a test can subscribe, so
        // the list in Hovers begins with the first move away.
        Step();
    }

    static SanctuaryCameraController& Controller() { return Find<SanctuaryCameraController>("Main Camera"); }
    static Camera& View() { return Find<Camera>("Main Camera"); }
    static float X() { return Find("Main Camera").Position().x; }
    static Vec2 Middle() { return Vec2(Screen::Size()) / 2.0f; }
};

TEST_F(CameraControl, TheHabitatInTheMiddleOfTheScreenBecomesTheCurrentHouse) {
    Hovers hovers;
    // The garden spans x -20 to 0 and the lake 5 to 25, so 2.5 is open ground between them.
    Controller().WarpTo({2.5f, 0, 0});
    Step();
    // Neither house has this index, so the 1 found below must have been written on reaching the
    // lake.
    player->CurrentHouseIndex = 5;
    Controller().WarpTo({12, 0, 0});
    Step();
    EXPECT_EQ(player->CurrentHouseIndex, 1);
    Controller().WarpTo({2.5f, 0, 0});
    Step();
    EXPECT_EQ(player->CurrentHouseIndex, 1) << "open ground is no house";
    Controller().WarpTo({-8, 0, 0});
    Step(2);
    EXPECT_THAT(hovers.ids, ElementsAre("", "Lakeside", "", "FirstHouse"));
    EXPECT_EQ(player->CurrentHouseIndex, 0);
    EXPECT_EQ(Controller().HoveredHouseId(), "FirstHouse");
}

TEST_F(CameraControl, TheSceneFollowsADragAndGlidesOnUntilItSlowsToAStop) {
    const float start = X();
    hands.Drag(Middle(), Middle() - Vec2(Screen::Size().x / 4.0f, 0), 10);
    const float released = X();
    EXPECT_GT(released, start + 1) << "dragging to the left shows what lies to the right";
    EXPECT_TRUE(Controller().Gliding());
    Wait(0.5f);
    EXPECT_GT(X(), released);
    EXPECT_TRUE(StepUntil([] { return !Controller().Gliding(); }));

    hands.Drag(Middle(), Middle() - Vec2(100, 0), 1);
    EXPECT_FALSE(Controller().Gliding()) << "a drag of one frame leaves nothing to glide on";
    const float dropped = X();
    Wait(0.5f);
    EXPECT_EQ(X(), dropped);
}

TEST_F(CameraControl, TheViewStopsAtTheBoundsAndAReleaseThereDoesNotGlide) {
    // The box spans -40 to 40 across and -10 to 10 upwards, and the view's edge, not its middle,
    // must stay inside. The drag starts 0.5 short of the leftmost middle and asks for far more.
    // Upwards, the middle stops at 10 - 4 = 6.
    const float halfWidth = View().OrthoSize() * View().Aspect();
    Controller().WarpTo({-40 + halfWidth + 0.5f, 0, 0});
    Step();
    hands.Drag(Middle(), Middle() + Vec2(Screen::Size().x / 3.0f, 0), 10);
    EXPECT_FLOAT_EQ(X(), -40 + halfWidth);
    EXPECT_FALSE(Controller().Gliding());
    Controller().WarpTo({0, 30, 0});
    Step();
    EXPECT_FLOAT_EQ(Find("Main Camera").Position().y, 10 - View().OrthoSize());
}

TEST_F(CameraControl, TheWheelAndAPinchZoomWithinTheLimits) {
    EXPECT_EQ(View().OrthoSize(), 4) << "it starts at the default size";
    EXPECT_TRUE(View().SortsByY()) << "of two overlapping figures, the lower stands in front";
    // Each notch takes 0.1 off the size: 5 of them give 3.5, and 100 more would give -6.5 but stop
    // at orthoMin.
    hands.TurnWheel(Middle(), 5);
    EXPECT_NEAR(View().OrthoSize(), 3.5f, 1e-4);
    hands.TurnWheel(Middle(), 100);
    EXPECT_EQ(View().OrthoSize(), 2);

    Controller().ZoomTo(4, 0);
    Step(2);
    hands.Press(Middle() - Vec2(50, 0), 0);
    hands.Press(Middle() + Vec2(50, 0), 1);
    // The fingers go from 100 to 200 pixels apart, which takes 0.65 off the size and leaves 3.35.
    hands.Move(Middle() - Vec2(150, 0), 0);
    EXPECT_TRUE(Controller().Pinching());
    EXPECT_NEAR(View().OrthoSize(), 4 - 100 * 0.0065f, 1e-3) << "fingers apart come nearer";
    hands.Move(Middle() - Vec2(600, 0), 0);
    EXPECT_EQ(View().OrthoSize(), 2);
    // The change counts from the limited size. Reckoned from the start of the pinch, the size
    // would be 4 - 450 * 0.0065 = 1.075, and the view would stay stuck at 2 instead of opening to
    // 2.65.
    hands.Move(Middle() - Vec2(500, 0), 0);
    EXPECT_NEAR(View().OrthoSize(), 2 + 100 * 0.0065f, 1e-3) << "from the limit, pinching back zooms out at once";
    hands.Release(Middle() - Vec2(500, 0), 0);
    hands.Release(Middle() + Vec2(50, 0), 1);
    EXPECT_FALSE(Controller().Pinching());
}

TEST_F(CameraControl, PansAndZoomsEaseToTheirEndAndANewZoomReplacesTheOld) {
    bool arrived = false;
    Controller().PanTo({10, 2, 0}, 1, {&Controller(), [&] { arrived = true; }});
    Controller().ZoomTo(2, 1);
    Wait(0.5f);
    // The first zoom has half a second left. If it still ran, it would end after this one and
    // leave the size at 2.
    Controller().ZoomTo(5, 0.2f);
    Wait(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Vec2(Find("Main Camera").Position()), Vec2(10, 2));
    EXPECT_EQ(Find("Main Camera").Position().z, -10);
    EXPECT_EQ(View().OrthoSize(), 5);
}

TEST_F(CameraControl, AFollowedObjectKeepsTheViewUntilReleasedAndTheWheelWaitsMeanwhile) {
    LoadScene(R"(<Object name="Pet" position="-12 2"/>)");
    Object& pet = Find("Pet");
    Controller().FollowEntity(pet, 2.5f, 0.5f);
    Wait(0.6f);
    EXPECT_EQ(X(), -12);
    EXPECT_EQ(View().OrthoSize(), 2.5f);
    pet.SetPosition(Vec2(-14, 1));
    Wait(0.6f);
    EXPECT_EQ(Vec2(Find("Main Camera").Position()), Vec2(-14, 1)) << "the view goes after it";
    hands.TurnWheel(Middle(), 5);
    hands.Drag(Middle(), Middle() - Vec2(300, 0), 5);
    EXPECT_EQ(View().OrthoSize(), 2.5f);
    EXPECT_EQ(X(), -14);

    Controller().ClearFollowedEntity();
    Wait(0.4f);
    EXPECT_EQ(View().OrthoSize(), Controller().OrthoDefault());
    hands.TurnWheel(Middle(), 5);
    EXPECT_LT(View().OrthoSize(), Controller().OrthoDefault());
}

TEST_F(CameraControl, ADragThatOutlastsAFollowGoesOnFromWhereTheFingerIs) {
    LoadScene(R"(<Object name="Pet" position="-12 2"/>)");
    // Following at the default size keeps the scale unchanged on release, so ten pixels cover the
    // same distance throughout.
    Controller().FollowEntity(Find("Pet"), Controller().OrthoDefault(), 0.1f);
    Wait(0.3f);
    hands.Press(Middle());
    // The finger travels 300 pixels while the follow holds the view. If the drag made up for them
    // afterwards, the next move would jump by 310 pixels instead of 10.
    for (int step = 1; step <= 10; ++step) {
        hands.Move(Middle() - Vec2(30 * step, 0));
    }
    Controller().ClearFollowedEntity();
    Wait(0.3f);
    const float before = X();
    hands.Move(Middle() - Vec2(310, 0));
    EXPECT_NEAR(X(), before + View().ScreenToWorld(Vec2(10, 0)).x - View().ScreenToWorld(Vec2(0)).x, 1e-3f)
        << "ten pixels on, not the whole way dragged while following";
    hands.Release(Middle() - Vec2(310, 0));
}

TEST_F(CameraControl, AThirdFingerNeitherDragsNorEndsADrag) {
    const float start = X();
    hands.Press(Middle(), 0);
    hands.Move(Middle() - Vec2(100, 0), 0);
    hands.Move(Middle() - Vec2(200, 0), 0);
    const float dragged = X();
    EXPECT_GT(dragged, start);
    // The pointer is 2 because 0 and 1 together would pinch.
    hands.Press(Middle() + Vec2(0, 200), 2);
    hands.Move(Middle() + Vec2(200, 200), 2);
    hands.Move(Middle() + Vec2(400, 200), 2);
    EXPECT_EQ(X(), dragged);
    hands.Release(Middle() + Vec2(400, 200), 2);
    hands.Move(Middle() - Vec2(400, 0), 0);
    EXPECT_GT(X(), dragged) << "the first finger still drags";
    hands.Release(Middle() - Vec2(400, 0), 0);
}

TEST_F(CameraControl, WhatThePressTookIsKnownForTheMouseAsForAFinger) {
    for (const int pointer : {MousePointerId, 0}) {
        SCOPED_TRACE(pointer);
        hands.Press(Middle(), pointer);
        // The middle of the screen lies over the garden, but the raycaster's mask leaves out
        // HabitatZone. The press therefore reaches the backdrop collider, which sits on the
        // camera's own object.
        EXPECT_EQ(CustomStandaloneInputModule::GetPointerPress().Get(), &Find("Main Camera"));
        hands.Release(Middle(), pointer);
        EXPECT_FALSE(CustomStandaloneInputModule::GetPointerPress());
    }
}

} // namespace
