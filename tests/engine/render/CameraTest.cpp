/*
 * Checks how a camera maps between screen, viewport and world, and how several cameras share one
 * frame. The first test works on numbers, resizing the screen under one camera. The other two load
 * objects through Show, take a Picture and compare points of it with expected colours.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using CameraTest = DrawingTest;

TEST_F(CameraTest, WiderScreensSeeMoreAndNarrowerOnesKeepTheWidth) {
    LoadScene(R"(<Object name="Eye" position="100 50"><Camera keepWidth="true"/></Object>)");
    const Camera& camera = *Camera::Find("Eye");

    // Height leads on wide screens: 1280x720 shows 1080 units, so 1080 * 16 / 9 = 1920 across. At
    // 1024x768 that would leave only 1440 across, so keepWidth holds 1920 and the height grows to
    // 1440.
    const std::pair<Int2, Vec2> views[] = {
        {{1280, 720}, {1920, 1080}}, {{2400, 1080}, {2400, 1080}}, {{1024, 768}, {1920, 1440}}};
    for (const auto& [screen, view] : views) {
        Screen::Resize(screen);
        const Vec2 topRight = Vec2(100, 50) + view / 2.0f;
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), topRight), 0.01f);
        EXPECT_LT(glm::distance(camera.WorldToViewport(topRight), Vec2(1)), 0.0001f);
    }

    Find("Eye").SetRotation(30);
    EXPECT_LT(glm::distance(camera.WorldToScreen(camera.ScreenToWorld({10, 700})), Vec2(10, 700)), 0.01f);
}

TEST_F(CameraTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    Show(R"(
        <Object name="Behind" position="200 100">
          <Camera orthoSize="100" depth="-1" cullingMask="3" background="#0000ff"/>
        </Object>
        <Object name="Red" position="100 100" layer="3">
          <SpriteRenderer sprite="drawing/White" color="#ff0000" sortingOrder="9"/>
        </Object>
        <Object name="Green" position="150 100"><SpriteRenderer sprite="drawing/Green"/></Object>
        <Object name="Unseen" position="300 100" layer="4"><SpriteRenderer sprite="drawing/White"/></Object>)",
         R"(cullingMask="0")");

    // The main camera draws after the one at depth -1, so Green covers Red at (125, 100) despite
    // Red's higher sortingOrder.
    const Picture both;
    EXPECT_TRUE(both.Shows({75, 100}, Red));
    EXPECT_TRUE(both.Shows({125, 100}, Green));
    EXPECT_TRUE(both.Shows({300, 100}, Blue));

    Camera::Main()->SetBackground(White);
    EXPECT_TRUE(Picture().Shows({75, 100}, White));
}

TEST_F(CameraTest, DrawsUprightIntoATextureInPlaceOfTheScreen) {
    Show(R"(
        <Object name="Studio" position="5000 0">
          <Camera orthoSize="50" depth="5"/><SpriteRenderer sprite="drawing/Flag"/>
        </Object>
        <Object name="Print" position="200 100"><SpriteRenderer/></Object>)");
    const auto film = std::make_shared<Texture>(Int2(64, 32));
    Camera::Find("Studio")->SetTarget(film);
    // The view becomes 100 by 100 although the film is 64 by 32, so the flag fills it. At 2:1 the
    // view would be 200 wide and (155, 125) would miss the flag.
    Camera::Find("Studio")->SetAspect(1);
    const SpriteShape shape{.size = Vec2(100), .trimmed = {Vec2(0), Vec2(100)}, .uv = Texture::WholeUv};
    Find<SpriteRenderer>("Print").SetSprite(std::make_shared<Sprite>("Print", film, shape));

    const Picture picture;
    EXPECT_TRUE(picture.Shows({155, 125}, Red));
    EXPECT_TRUE(picture.Shows({155, 75}, Blue));
    EXPECT_TRUE(picture.Shows({245, 125}, Blue));
    EXPECT_TRUE(picture.Shows({140, 125}, Black));
}

} // namespace
