/*
 * Renders a template and a scene to bitmaps and checks single pixels, which shows how the preview
 * frames and times them.
 */
#include "content/preview/Preview.h"

#include "engine/assets/ContentError.h"
#include "support/EngineTest.h"

namespace {

using PreviewTest = EngineTest;

TEST_F(PreviewTest, FramesAWorldTemplateWhereverItStands) {
    // The dot stands far from the origin, so a fixed camera would miss it.
    AddFile("templates/Dot.xml", R"(<Object name="Dot" position="9000 40" scale="0.01">
                                      <SpriteRenderer sprite="particles/Dot" color="#ff0000"/>
                                    </Object>)");
    const Bitmap picture = Preview::OfTemplate(*engine, {.name = "Dot", .size = Int2(100, 80)});

    ASSERT_EQ(picture.size, Int2(100, 80));
    EXPECT_EQ(ToColor(picture.At(35, 40)), Color::Rgb(0xff0000));
    // Left of the dot there must be background, so it doesn't fill the width.
    EXPECT_EQ(picture.At(15, 40), picture.At(0, 0));
}

TEST_F(PreviewTest, ShowsASceneAtSuccessiveTimes) {
    AddFile("scenes/Late.xml", R"(<Scene><Object name="Dot">
        <ParticleSystem sprites="particles/Dot" playOnEnable="true" delay="1.5" burst="1" size="900" colors="#ff0000"/>
        <ParticleRenderer/>
      </Object></Scene>)");
    const Bitmap sheet = Preview::OfScene(*engine, {.name = "Late", .size = Int2(100, 100), .time = 2, .frames = 2});

    // Frames lie side by side, so a quarter and three quarters of the width are their middles. The
    // burst comes at 1.5, between the first frame and the last, at 2.
    EXPECT_NE(ToColor(sheet.At(sheet.size.x / 4, 55)), Color::Rgb(0xff0000));
    EXPECT_EQ(ToColor(sheet.At(sheet.size.x * 3 / 4, 55)), Color::Rgb(0xff0000));
}

TEST_F(PreviewTest, RefusesWhatIsNotThere) {
    // The four functions share one signature, which lets a single list hold them.
    for (const auto preview : {Preview::OfScene, Preview::OfTemplate, Preview::OfRig, Preview::OfSprites}) {
        EXPECT_THROW(preview(*engine, {.name = "Nothing"}), ContentError);
    }
}

} // namespace
