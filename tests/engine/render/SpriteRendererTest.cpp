/*
 * Checks what sprite renderers put on the screen: tint, mirroring, blending, sorting, groups,
 * masks and filtering when shrunk. The tests describe objects in markup, load them with Show and
 * compare points of a Picture with expected colours. A Picture holds the frame as it was when
 * taken, so a test that changes an object takes another one afterwards. The expected points follow
 * from the drawing sprites being 100 units wide at scale 1.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawingTest.h"
#include "engine/render/Texture.h"

namespace {

using SpriteRendererTest = DrawingTest;

TEST_F(SpriteRendererTest, TintsMirrorsAndBlends) {
    Show(R"(
        <Object name="Plain" position="50 150"><SpriteRenderer sprite="drawing/Flag"/></Object>
        <Object name="Mirrored" position="150 150">
          <SpriteRenderer sprite="drawing/Flag" flipX="true" flipY="true"/>
        </Object>
        <Object name="Turned" position="250 150" rotation="90"><SpriteRenderer sprite="drawing/Flag"/></Object>
        <Object name="Floor" position="100 50" scale="2 1"><SpriteRenderer sprite="drawing/Green"/></Object>
        <Object name="Glass" position="50 50"><SpriteRenderer sprite="drawing/White" color="#ff000080"/></Object>
        <Object name="Glow" position="150 50">
          <SpriteRenderer sprite="drawing/White" color="#ff000080" blend="Additive"/>
        </Object>)");

    const Picture picture;
    // The flag's red quarter is its upper left. Flipped both ways it lands at the lower right, and
    // a quarter turn anticlockwise takes it from (-25, 25) off the centre to (-25, -25), the lower
    // left.
    EXPECT_TRUE(picture.Shows({25, 175}, Red));
    EXPECT_TRUE(picture.Shows({175, 125}, Red));
    EXPECT_TRUE(picture.Shows({225, 125}, Red));
    // An alpha of 80 hex is about one half, so ordinary blending halves the green beneath, while
    // the additive sprite next to it leaves the green at 1 and adds half red.
    EXPECT_TRUE(picture.Shows({50, 50}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(picture.Shows({150, 50}, {0.5f, 1, 0}));
}

TEST_F(SpriteRendererTest, SortsByLayerOrderDepthAndHeight) {
    struct Case {
        const char* frontPosition;
        const char* front;
        const char* back;
    };

    // The one in front is the older, and would otherwise be behind.
    for (const Case& test : std::initializer_list<Case>{
             {"200 110 5", R"(sortingOrder="-9")", R"(sortingLayer="Background")"},
             {"200 110 5", R"(sortingOrder="1")", ""},
             {"200 110 -0.1", "", ""},
             {"200 90 0", "", ""},
         }) {
        // Starts from an empty engine, so that the sprites of the previous case cannot cover the
        // point.
        Launch();
        Show(fmt::format(R"(<Object name="Front" position="{}"><SpriteRenderer sprite="drawing/Green" {}/></Object>
                            <Object name="Back" position="200 100"><SpriteRenderer sprite="drawing/White" {}/></Object>)",
                         test.frontPosition, test.front, test.back),
             R"(sortByY="true")");
        EXPECT_TRUE(Picture().Shows({200, 100}, Green)) << test.frontPosition << test.front;
    }
}

TEST_F(SpriteRendererTest, NothingComesBetweenTheMembersOfAGroup) {
    Show(R"(
        <Object name="Keeper">
          <SortingGroup sortingOrder="1"/>
          <Object name="Hand" position="150 100">
            <SortingGroup sortingOrder="50"/>
            <SpriteRenderer sprite="drawing/White" color="#ff0000" sortingOrder="-50"/>
          </Object>
          <Object name="Body" position="100 100"><SpriteRenderer sprite="drawing/Green" sortingOrder="10"/></Object>
          <Object name="Belt" position="60 101" scale="0.1">
            <SpriteRenderer sprite="drawing/White" color="#0000ff" sortingOrder="10"/>
          </Object>
        </Object>
        <Object name="Bush" position="100 150" scale="2 1">
          <SpriteRenderer sprite="drawing/White" sortingOrder="2"/>
        </Object>)",
         R"(sortByY="true")");

    const Picture grouped;
    // The hand's own group stands at 50 among the keeper's members and so beats the body's 10. The
    // -50 on its sprite counts only inside that inner group.
    EXPECT_TRUE(grouped.Shows({125, 75}, Red));
    // Belt and body have equal orders, and the belt is one unit higher, which sortByY would put
    // behind. It still shows, so height does not decide between members of a group.
    EXPECT_TRUE(grouped.Shows({60, 98}, Blue));
    // The bush's 2 is compared with the keeper's 1, not with the body's 10 or the hand's 50.
    EXPECT_TRUE(grouped.Shows({75, 125}, White));
    EXPECT_TRUE(grouped.Shows({125, 125}, White));

    // Without the group the body competes by its own order, and 10 beats the bush's 2.
    Find<Sortable>("Keeper").SetEnabled(false);
    EXPECT_TRUE(Picture().Shows({75, 125}, Green));
}

TEST_F(SpriteRendererTest, AMaskedSpriteShowsOnlyInsideTheMasks) {
    Show(R"(
        <Object name="Prize" position="200 100" scale="4 2"><SpriteRenderer sprite="drawing/Green" masked="true"/></Object>
        <Object name="Left" position="100 100"><SpriteMask sprite="drawing/Disc"/></Object>
        <Object name="Right" position="160 100"><SpriteMask sprite="drawing/Disc"/></Object>
        <Object name="Free" position="350 100"><SpriteRenderer sprite="drawing/White"/></Object>)");

    const Picture scratched;
    // 70 lies in the left disc only, 190 in the right only and 130 in both, so being inside one
    // mask is enough.
    for (const float x : {70.0f, 130.0f, 190.0f}) {
        EXPECT_TRUE(scratched.Shows({x, 100}, Green));
    }
    // This point is within the left sprite's square but outside its disc, so the mask follows the
    // picture and not the rectangle.
    EXPECT_TRUE(scratched.Shows({55, 145}, Black));
    EXPECT_TRUE(scratched.Shows({350, 100}, White));

    Find("Left").Destroy();
    Find("Right").Destroy();
    // With no masks left, a masked sprite shows nowhere rather than everywhere.
    EXPECT_TRUE(Picture().Shows({130, 100}, Black));
}

TEST_F(SpriteRendererTest, HasNoFringeAndDoesNotSparkleWhenSmall) {
    Show(R"(
        <Object name="Disc" position="100.3 100.4" scale="1.37"><SpriteRenderer sprite="drawing/Disc"/></Object>
        <Object name="Small" position="300.2 100" scale="0.23"><SpriteRenderer sprite="drawing/Stripes"/></Object>)",
         R"(background="#ffffff")");

    const Picture picture;
    // The row runs across both edges of the disc, where a dark or coloured rim would show against
    // the white. The odd scale and position keep texels from lining up with pixels.
    for (int x = 20; x < 180; ++x) {
        ASSERT_TRUE(picture.Shows({static_cast<float>(x), 130}, White));
    }
    // The sprite is 23 pixels wide here, so many stripes fall on one pixel. Picking single texels
    // would give uneven pixels instead of the same grey in each.
    for (int x = 293; x < 307; ++x) {
        ASSERT_TRUE(picture.Shows({static_cast<float>(x), 100}, {0.25f, 0.25f, 0.25f}));
    }
}

TEST_F(SpriteRendererTest, ShrunkTexturesShowTheMeanOfTheirTexelsHoweverTheyWereFirstDrawn) {
    // One-texel columns of red and green, so that each channel's share comes from a different neighbour, on a
    // height that does not halve evenly.
    Bitmap stripes = Bitmap::Filled({68, 65}, Red);
    for (int y = 0; y < stripes.size.y; ++y) {
        for (int x = 1; x < stripes.size.x; x += 2) {
            stripes.At(x, y) = ToTexel(Green);
        }
    }
    Show(R"(
        <Object name="Shrunk" position="100 100"><SpriteRenderer/></Object>
        <Object name="Large" position="300 100"><SpriteRenderer/></Object>)");
    const SpriteShape shape{.size = Vec2(68, 65), .trimmed = {Vec2(0), Vec2(68, 65)}, .uv = Texture::WholeUv};
    for (const char* name : {"Shrunk", "Large"}) {
        Find<SpriteRenderer>(name).SetSprite(
            std::make_shared<Sprite>(name, std::make_shared<Texture>(stripes.size, [=] { return stripes; }), shape));
    }
    Find("Shrunk").SetLocalScale(0.3f);
    Find("Large").SetLocalScale(2);
    // Nothing looks at this picture. It is taken so that the second texture is first drawn
    // enlarged, and only afterwards needs what drawing it shrunk requires.
    const Picture drawnLargeFirst;
    Find("Large").SetLocalScale(0.3f);

    const Picture picture;
    for (const float x : {100.0f, 300.0f}) {
        // At 0.3 the 68 columns cover about 20 pixels, so 8 to either side of the middle stays
        // clear of the edges.
        for (int dx = -8; dx <= 8; ++dx) {
            const float at = x + static_cast<float>(dx);
            ASSERT_TRUE(picture.Shows({at, 100}, {0.5f, 0.5f, 0})) << at;
        }
    }
}

} // namespace
