/*
 * Builds small SVG pictures into an atlas and checks the sprites' shapes and single texels, then
 * tests page layout and page encoding on their own. The sprite tests write sources, call
 * BuildAndMount and read the result through Shape and TexelAt, which need the mounted output. The
 * layout and page tests use no folders: they pass sizes or bitmaps straight to AtlasLayout and
 * AtlasPage.
 */
#include "content/art/AtlasLayout.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPage.h"
#include "tools/content/ContentBuildTest.h"

#include <numeric>

using namespace testing;

namespace {

// The top byte is alpha, then come blue, green and red, so opaque red is 0xff0000ff.
constexpr std::uint32_t Red = 0xff0000ff;
constexpr std::uint32_t Green = 0xff00ff00;
constexpr std::uint32_t Blue = 0xffff0000;

class ArtTest : public ContentBuildTest {
protected:
    static SpriteShape Shape(const std::string& name) { return Assets::Load<Atlas>("kit")->sprites.at(name).shape; }

    /// The texel at a point of the sprite's box, found as a renderer finds it.
    static std::uint32_t TexelAt(const std::string& name, Vec2 pixel) {
        // The page number picks the file, and the shape tells where on that page the sprite lies.
        const auto [number, shape] = Assets::Load<Atlas>("kit")->sprites.at(name);
        const Bitmap page = AtlasPage::Decode(Files::Read(Atlas::PageFile("kit", number)), name);
        // The point becomes a fraction of the trimmed box, then of the page, then a texel. It
        // isn't clamped, so a point outside the box reads the padding around the sprite.
        const Int2 texel(shape.uv.PointAt((pixel - shape.trimmed.min) / shape.trimmed.Size()) * Vec2(page.size));
        return page.At(texel.x, texel.y);
    }
};

TEST_F(ArtTest, TrimsAndPremultipliesWithoutMovingThePicture) {
    // SVG counts y downwards and the sprite counts it upwards. The origin 20 60 is therefore the
    // bottom edge, which gives the pivot (20 / 100, 0).
    WriteSvg("kit/Flag", "viewBox='0 0 100 60' data-resolution='2' data-origin='20 60'",
             "<rect x='20' y='10' width='30' height='10' fill='red'/>"
             "<rect x='20' y='20' width='30' height='10' fill='blue' opacity='0.2'/>");
    BuildAndMount();

    EXPECT_EQ(Shape("Flag").size, Vec2(100, 60));
    EXPECT_EQ(Shape("Flag").pivot, Vec2(0.2f, 0));
    // The two bars cover x 20 to 50 and y 30 to 50 from the bottom. One unit more on each side is
    // two texels at this resolution.
    EXPECT_EQ(Shape("Flag").trimmed, (Rect{{19, 29}, {51, 51}}));
    EXPECT_FALSE(Shape("Flag").opaque);
    EXPECT_EQ(TexelAt("Flag", {20.2f, 49.8f}), Red);
    // An opacity of 0.2 gives alpha 0.2 * 255 = 51 = 0x33, and blue is multiplied by it to 0x33 as
    // well.
    EXPECT_EQ(TexelAt("Flag", {49.8f, 30.2f}), 0x33330000U);
    // Just left of the red bar lies the clear margin, so a picture shifted by a texel would fail
    // here.
    EXPECT_EQ(TexelAt("Flag", {19.8f, 49.8f}), 0U);
}

TEST_F(ArtTest, TilesAreOpaqueAndRepeatTheirEdgesIntoThePadding) {
    WriteSvg("kit/Grass", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='#00ff00'/>");
    WriteSvg("kit/Water", "viewBox='0 0 10 10'", "<rect width='10' height='10' fill='blue'/>");
    BuildAndMount();

    EXPECT_TRUE(Shape("Grass").opaque);
    // The boxes run from 0 to 10, so these points lie 3.5 beyond a corner, the right edge and the
    // top. With two colours in the atlas, a texel taken from the other tile would show.
    for (const Vec2 outside : {Vec2(-3.5f, -3.5f), Vec2(13.5f, 5), Vec2(5, 13.5f)}) {
        EXPECT_EQ(TexelAt("Grass", outside), Green);
        EXPECT_EQ(TexelAt("Water", outside), Blue);
    }
}

TEST_F(ArtTest, SheetsGiveEachVariantOfEachPartWithTheFoldersDefaults) {
    WriteSvg("_defaults", "data-pixels-per-unit='100'", "<defs><circle id='dot' r='4' fill='#FF0000'/></defs>");
    // Two variants of two parts make four sprites, the part's name taking the place of the braces.
    // For Bo the swap turns red into blue and the dot into the square.
    WriteSvg("kit/Parts", "viewBox='0 0 900 900' fill='#ff0000' data-origin='0 0'",
             "<variant name='Ann/{}'/><variant name='Bo/{}' swap='#ff0000=#0000ff #dot=#square'/>"
             "<defs><rect id='square' x='-10' y='-10' width='20' height='20'/></defs>"
             "<g data-sprite='Head' transform='translate(500 500)'><use href='#dot' y='-30'/></g>"
             "<g data-sprite='Arm' data-box='-10 0 20 40' data-border='2'><rect width='5' height='5'/></g>");
    BuildAndMount();

    EXPECT_THAT(Atlas::ListSprites("kit"), ElementsAre("kit/Ann/Arm", "kit/Ann/Head", "kit/Bo/Arm", "kit/Bo/Head"));
    const SpriteShape head = Shape("Bo/Head");
    EXPECT_EQ(&Assets::Load<Sprite>("kit/Bo/Head")->GetTexture(), &Assets::Load<Sprite>("kit/Ann/Arm")->GetTexture());
    // The square spans 20 units and sits 20 to 40 above the part's origin. With a margin of 2 that
    // is 18 to 42, or 0.18 to 0.42 at 100 pixels per unit; the translate on the sheet doesn't
    // count.
    EXPECT_EQ(Assets::Load<Sprite>("kit/Bo/Head")->Bounds(), (Rect{{-0.12f, 0.18f}, {0.12f, 0.42f}}));
    // A part is reached only through a variant, so its bare name finds nothing.
    EXPECT_THROW(Assets::Load<Sprite>("kit/Head"), ContentError);
    EXPECT_EQ(head.size, Vec2(24, 24));
    // The origin lies 18 below a box 24 high, and -18 / 24 = -0.75.
    EXPECT_EQ(head.pivot, Vec2(0.5f, -0.75f));
    EXPECT_EQ(head.pixelsPerUnit, 100);
    EXPECT_EQ(TexelAt("Bo/Head", {3, 3}), Blue);
    EXPECT_EQ(TexelAt("Ann/Head", Shape("Ann/Head").size / 2.0f), Red);
    // The drawing is only 5 by 5, yet the whole box of 20 by 40 is kept.
    EXPECT_EQ(Shape("Ann/Arm").trimmed, (Rect{{0, 0}, {20, 40}}));
    EXPECT_EQ(TexelAt("Ann/Arm", {12, 38}), Red);
}

TEST_F(ArtTest, FaultsNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>\n</h>", "Bad.svg:3: "},
        {"\n<use href='#nose'/>", "Bad.svg:3: nothing has the id \"nose\""},
        {"<g fill='url(#sky)'/>", "Bad.svg:2: nothing has the id \"sky\""},
        {"<g data-sprite='A' data-pivto='0 0'/>", "Bad.svg:2: unknown attribute \"data-pivto\""},
        {"<g data-sprite='A' data-border='1 2'/>", "Bad.svg:2: data-border must be"},
        {"<g data-sprite='A' data-box='0 0 9000 9'/>", "Bad.svg:2: sprite \"A\": 9000x9 texels is too big"},
        {"<g data-sprite='A'/>\n<g data-sprite='A'/>", "Bad.svg:2 makes a sprite \"A\" too"},
    };
    for (const auto& [body, fault] : cases) {
        WriteSvg("kit/Bad", "viewBox='0 0 10 10'", body);
        // Exactly one fault is allowed, so a slip may not bring on others. Each pass overwrites
        // the file of the one before.
        EXPECT_THAT(Builder::Build(folders).faults, ElementsAre(HasSubstr(fault)));
    }
}

TEST(AtlasLayoutTest, OverflowsToMorePagesWithoutOverlapAndKeepsBigPicturesApart) {
    std::vector<Int2> sizes{{1920, 1080}};
    for (int index = 0; index < 60; ++index) {
        // From 301x450 to 360x391 no two sizes are alike, so neat rows can't hide a mistake in the
        // packing.
        sizes.emplace_back(301 + index, 450 - index);
    }
    const AtlasLayout layout = AtlasLayout::Pack(sizes);

    // The big picture's page is exactly its own size, which leaves no room for another.
    EXPECT_EQ(layout.pages[layout.places[0].page].size, sizes[0]);
    EXPECT_THAT(layout.pages, SizeIs(AllOf(Ge(3U), Le(5U))));
    const auto padded = [&](std::size_t index) {
        const auto [page, corner] = layout.places[index];
        // Padding is added on all sides, so the checks below cover the texels that edges are
        // repeated into, not just the pictures.
        return Rect{corner - layout.pages[page].padding, corner + sizes[index] + layout.pages[page].padding};
    };
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const Rect page{Vec2(0), layout.pages[layout.places[index].page].size};
        // The union equals the page only if the padded box sticks out nowhere.
        EXPECT_EQ(page.Union(padded(index)), page);
        for (std::size_t other = 0; other < index; ++other) {
            // Places are compared only within a page, since the same corner on two pages is no
            // clash.
            EXPECT_FALSE(layout.places[index].page == layout.places[other].page &&
                         padded(index).Overlaps(padded(other)));
        }
    }
}

/// Larger than the bands it is decoded in, and hard to pack.
Bitmap Noise() {
    Bitmap noise = Bitmap::Filled({300, 700});
    std::uint32_t state = 1;
    for (Texel& texel : noise.texels) {
        // The unsigned product wraps round, and the fixed start gives the same texels on every
        // run.
        state = state * 1664525 + 1013904223;
        texel = state;
    }
    return noise;
}

TEST(AtlasPageTest, DecodesWhatWasEncodedInBandsOfWholeRows) {
    const Bitmap noise = Noise();
    const std::string bytes = AtlasPage::Encode(noise);
    EXPECT_EQ(AtlasPage::Decode(bytes, "a.page").texels, noise.texels);
    std::vector<std::size_t> bands;
    AtlasPage::DecodeRows(bytes, "a.page", [&](std::span<const Texel> rows) { bands.push_back(rows.size()); });
    EXPECT_GT(bands.size(), 1);
    // 300 is the width of the noise, so a band that ended within a row would leave a remainder.
    EXPECT_TRUE(std::ranges::all_of(bands, [](std::size_t texels) { return texels % 300 == 0; }));
    EXPECT_EQ(std::accumulate(bands.begin(), bands.end(), std::size_t(0)), noise.texels.size());
}

TEST(AtlasPageTest, RefusesDamagedBytes) {
    const std::string bytes = AtlasPage::Encode(Bitmap::Filled({8, 8}));
    const std::string large = AtlasPage::Encode(Noise());
    // In turn: nothing at all, a lost last byte, two other first bytes, one byte repeated
    // throughout, a byte too many, half of a page with several bands, and two pages end to end.
    for (const std::string& damaged :
         {std::string(), bytes.substr(0, bytes.size() - 1), "\x09" + bytes.substr(1), "\x07" + bytes.substr(1),
          std::string(bytes.size(), '\x7f'), bytes + '\0', large.substr(0, large.size() / 2), large + large}) {
        EXPECT_THROW(AtlasPage::Decode(damaged, "a.page"), ContentError);
    }
}

} // namespace
