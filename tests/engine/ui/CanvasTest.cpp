/*
 * Checks where canvases put their contents, what a pointer hits there and what colour is drawn.
 * HitsAt names the objects under a screen point, front to back, and Picture reads the pixels at
 * the same point, so input and drawing are held to the same order. The tests change a camera,
 * canvas, group or mask and then ask again.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/EngineTest.h"
#include "support/Hits.h"
#include "support/Picture.h"

namespace {

constexpr Vec2 Middle{640, 360};

using CanvasTest = EngineTest;

TEST_F(CanvasTest, CameraCanvasFollowsItsCameraUntilItIsLeftInTheWorld) {
    LoadScene(R"(
        <Object name="Eye" position="30 20"><Camera orthoSize="5.4" background="#000"/></Object>
        <Object name="Hud">
          <Canvas mode="Camera" camera="Eye"/><GraphicRaycaster blockingObjects="TwoD"/>
          <Object name="Badge" anchor="1 1" position="-60 -60" size="120"><Image color="#f00"/></Object>
        </Object>
        <Object name="Post" position="39 24.8 -1" active="false"><BoxCollider size="1 1"/></Object>)");
    // In pixels, 600 right and 320 above the middle. The camera shows 10.8 world units over 720
    // pixels, or 0.015 each, so the point lies at 30 + 9 = 39 and 20 + 4.8 = 24.8 in the world.
    constexpr Vec2 Corner{1240, 680};
    EXPECT_LT(glm::distance(Vec2(Find("Badge").Position()), Vec2(39, 24.8f)), 0.001f);
    // Post's collider stands at the same spot, and the raycaster lets 2D objects block it.
    Find("Post").SetActive(true);
    EXPECT_EQ(HitsAt(Corner), "");

    // Badge moves along with the camera to (9, 4.8), while Post stays behind and no longer covers
    // it.
    Find("Eye").SetPosition(Vec2(0));
    Step();
    EXPECT_EQ(HitsAt(Corner), "Badge");
    EXPECT_TRUE(Picture().Shows(Corner, Color::Rgb(0xff0000)));

    Find<Canvas>("Hud").SetMode(Canvas::Mode::World);
    Find<Canvas>("Hud").SetCamera(nullptr);
    // A world canvas stays where it was left, so moving the camera onto Badge brings it to the
    // middle of the screen.
    Find("Eye").SetPosition(Vec2(9, 4.8f));
    Step();
    EXPECT_EQ(HitsAt(Middle), "Badge");
    EXPECT_TRUE(Picture().Shows(Middle, Color::Rgb(0xff0000)));

    // A camera that draws no layer must not yield hits either.
    Find<Camera>("Eye").SetCullingMask(LayerMask::None());
    EXPECT_EQ(HitsAt(Middle), "");
}

TEST_F(CanvasTest, SafeAnchorsKeepAChildClearOfANotch) {
    Screen::Resize({2400, 1080});
    Screen::SetUnsafeMargins({120, 30}, {0, 0});
    LoadScene(R"(<Object name="Hud"><Canvas/><Object name="Safe"/></Object>)");
    // Anchors are fractions of the canvas: 120 / 2400 = 0.05 from the left and 30 / 1080 from the
    // bottom. The other two margins are zero, so the far corner stays at the screen's edge.
    Find("Safe").SetAnchors(Find<Canvas>("Hud").SafeAnchors());
    EXPECT_LT(glm::distance(Find("Safe").WorldRect().min, Vec2(120, 30)), 0.01f);
    EXPECT_LT(glm::distance(Find("Safe").WorldRect().max, Vec2(2400, 1080)), 0.01f);
}

TEST_F(CanvasTest, WhatIsDrawnOnTopIsHitFirst) {
    LoadScene(R"(
        <Object name="Screen" layer="UI">
          <Canvas/><GraphicRaycaster/>
          <Object name="Holder">
            <CanvasGroup alpha="0.5"/><Clip/>
            <Object name="Raised" size="100"><Canvas sortingOrder="1"/><Image color="#f00"/></Object>
          </Object>
          <Object name="Back" size="300" layer="Tutorial"><Image color="#0f0"/></Object>
          <Object name="Front" size="200"><Image color="#00f"/></Object>
          <Object name="Ghost" size="200"><Image color="#0000" raycastTarget="false"/></Object>
          <Object name="Flat" size="200" scale="0"><Image/></Object>
        </Object>)");
    // Raised wins over its later siblings through its sorting order. Ghost is no raycast target
    // and Flat has no area, so neither is listed.
    EXPECT_EQ(HitsAt(Middle), "Raised Front Back");
    // Holder's alpha reaches into the nested canvas: half red over the blue of Front.
    EXPECT_TRUE(Picture().Shows(Middle, {0.5f, 0, 0.5f}));

    auto& raycaster = Find<GraphicRaycaster>("Screen");
    // Back alone is on the Tutorial layer; the others take UI from Screen.
    raycaster.SetBlockingMask(LayerMask::Named("Tutorial"));
    EXPECT_EQ(HitsAt(Middle), "Back");
    raycaster.SetBlockingMask({});
    // This too reaches the nested canvas, so Raised drops out of the hits.
    Find<CanvasGroup>("Holder").SetBlocksRaycasts(false);
    EXPECT_EQ(HitsAt(Middle), "Front Back");

    Find<Canvas>("Screen").SetEnabled(false);
    EXPECT_EQ(HitsAt(Middle), "");
    // Raised at half alpha would give at least 0.5 red, so a value below 0.4 shows that it is
    // gone.
    EXPECT_LT(Picture().At(Middle).r, 0.4f) << "the nested canvas goes with it";
}

} // namespace
