/*
 * Checks when textures are made, kept and released on the graphics card, and which textures a
 * scene could need. Most textures here are built from a function that supplies texels on request,
 * so a counter in that function shows how often the card asked. Tests attach such textures to
 * sprites by name, draw frames, and then release or look up what is resident. Since release goes
 * by what the last frame drew, the order of frames and releases is what is being tested. One test
 * uses a Gpu of its own with a storage limit, and the last one draws nothing and only collects
 * sprites.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/Gpu.h"
#include "engine/render/ShownSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

#include <set>

namespace {

/// Stands for a component that makes copies of templates.
class PictureMaker final : public Component {
public:
    static void Describe(Schema<PictureMaker>& schema) { schema.Field("made", &PictureMaker::_made); }

private:
    std::vector<Template> _made;
};

REGISTER_COMPONENT(PictureMaker);

class TextureResidenceTest : public DrawingTest {
protected:
    /// A square of one colour that counts how often the graphics card asks for its texels.
    static std::shared_ptr<Texture> Counted(Color color, int& made) {
        return std::make_shared<Texture>(Int2(16), [color, &made] {
            ++made;
            return Bitmap::Filled(Int2(16), color);
        });
    }

    static void ShowOn(std::string_view name, std::shared_ptr<const Texture> texture) {
        const SpriteShape shape{.size = Vec2(16), .trimmed = {Vec2(0), Vec2(16)}, .uv = Texture::WholeUv};
        Find<SpriteRenderer>(name).SetSprite(std::make_shared<Sprite>(std::string(name), std::move(texture), shape));
    }

    // Compares addresses, so an equal texture elsewhere does not count.
    static bool IsResident(const Texture& texture) {
        const std::vector<const Texture*> resident = Screen::ResidentTextures();
        return std::ranges::find(resident, &texture) != resident.end();
    }
};

TEST_F(TextureResidenceTest, WhatTheLastFrameDidNotDrawIsReleasedAndMadeAgainWhenDrawn) {
    Show(R"(
        <Object name="Kept" position="100 100" scale="4"><SpriteRenderer/></Object>
        <Object name="Dropped" position="300 100" scale="4"><SpriteRenderer/></Object>)");
    int keptMade = 0;
    int droppedMade = 0;
    const std::shared_ptr<Texture> kept = Counted(Red, keptMade);
    const std::shared_ptr<Texture> dropped = Counted(Green, droppedMade);
    ShowOn("Kept", kept);
    ShowOn("Dropped", dropped);
    const Picture both;
    Find("Dropped").SetActive(false);
    // Release looks at the last frame, so there has to be one without the dropped sprite before
    // it. The picture itself is not examined.
    const Picture withoutDropped;

    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*kept));
    EXPECT_FALSE(IsResident(*dropped));

    Find("Dropped").SetActive(true);
    const Picture again;
    EXPECT_TRUE(again.Shows({100, 100}, Red));
    EXPECT_TRUE(again.Shows({300, 100}, Green));
    // The kept texture was drawn in all three frames from one making. The dropped one was made for
    // the first frame and again for this one.
    EXPECT_EQ(keptMade, 1);
    EXPECT_EQ(droppedMade, 2);
}

TEST_F(TextureResidenceTest, APreparedTextureIsMadeOnceWithItsLevelsAndOutlastsOneReleaseThatKeepsIt) {
    Show(R"(<Object name="Small" position="100 100" scale="0.5" active="false"><SpriteRenderer/></Object>)");
    // Draws a frame before any texture is prepared, while the only sprite is inactive.
    const Picture started;
    int shownMade = 0;
    int unseenMade = 0;
    const std::shared_ptr<Texture> shown = Counted(Blue, shownMade);
    const std::shared_ptr<Texture> unseen = Counted(Green, unseenMade);
    ShowOn("Small", shown);
    int forgottenMade = 0;
    const std::shared_ptr<Texture> forgotten = Counted(Red, forgottenMade);
    EXPECT_TRUE(Screen::PrepareTexture(*forgotten));
    // With false, a texture that was prepared but not yet drawn goes too; with true, as below, it
    // is spared once.
    Screen::ReleaseUndrawnTextures(false);
    EXPECT_FALSE(IsResident(*forgotten));

    EXPECT_TRUE(Screen::PrepareTexture(*shown));
    EXPECT_TRUE(Screen::PrepareTexture(*unseen));
    // The result tells whether there was something to make, so a second request for the same
    // texture gives false.
    EXPECT_FALSE(Screen::PrepareTexture(*unseen));
    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*unseen));
    // The screen is smaller than content is made for, so the levels for drawing it shrunk are already there.
    Find("Small").SetActive(true);
    const Picture small;
    EXPECT_TRUE(small.Shows({100, 100}, Blue));
    // Still one making, although the sprite is drawn at half size: preparing it had already
    // provided what that needs.
    EXPECT_EQ(shownMade, 1);

    // The shown texture now stays because the last frame drew it. The unseen one has used up its
    // one reprieve and goes.
    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*shown));
    EXPECT_FALSE(IsResident(*unseen));
    EXPECT_EQ(unseenMade, 1);
}

TEST_F(TextureResidenceTest, TheSmallerLevelsKeepWhereEachPartIsHoweverTheRowsAreHandedOver) {
    // Four bands of colour and a column apart, so that a level halved over the wrong texels shows the wrong colour.
    Bitmap stripes = Bitmap::Filled(Int2(64));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Row 0 is the top one, so y / 16 gives Red, Green, Blue and Red from top to bottom,
            // and columns 48 to 63 are white.
            stripes.At(x, y) = ToTexel(x >= 48 ? White : std::array{Red, Green, Blue, Red}[y / 16]);
        }
    }
    // Whole, and in bands that split the pairs of rows that make one row of the next level.
    const std::array bandRows{64, 5, 1};
    Show(R"(
        <Object name="Whole" position="100 100"><SpriteRenderer/></Object>
        <Object name="Fives" position="200 100"><SpriteRenderer/></Object>
        <Object name="Ones" position="300 100"><SpriteRenderer/></Object>)");
    for (std::size_t index = 0; index < bandRows.size(); ++index) {
        const int rows = bandRows[index];
        ShowOn(std::array{"Whole", "Fives", "Ones"}[index],
               std::make_shared<Texture>(Int2(64), [rows, stripes](const Texture::RowSink& take) {
                   for (int first = 0; first < 64; first += rows) {
                       // Hands over whole rows of 64 texels, one band after another from the top.
                       // With bands of 5 the last starts at row 60 and has only 4 rows, hence the
                       // min.
                       take(std::span(stripes.texels)
                                .subspan(std::size_t(first) * 64, std::size_t(std::min(rows, 64 - first)) * 64));
                   }
               }));
    }
    const Picture small;
    const auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05f;
    };
    for (const float middle : {100.f, 200.f, 300.f}) {
        std::vector<Color> column;
        // The 64 rows are drawn 16 pixels high, from y 92 to 108, so each band is 4 pixels and
        // these are their middles.
        for (const float y : {94.f, 98.f, 102.f, 106.f}) {
            column.push_back(small.At({middle - 4, y}));
        }
        // 6 right of the middle is 14 of 16 pixels across, which is texel 56 and so in the white
        // column. The samples 4 to the left are at texel 16, among the bands.
        EXPECT_TRUE(small.Shows({middle + 6, 100}, White)) << middle;
        // Sorted by red, then green, then blue, a right column reads Blue, Green, Red, Red.
        std::ranges::sort(column, {}, [](const Color& color) { return std::tuple(color.r, color.g, color.b); });
        EXPECT_TRUE(std::ranges::all_of(column, [&](const Color& color) { return color.a > 0.98f; })) << middle;
        EXPECT_TRUE(near(column[0], Blue)) << middle;
        EXPECT_TRUE(near(column[1], Green)) << middle;
        EXPECT_TRUE(near(column[2], Red) && near(column[3], Red)) << middle;
    }
}

TEST_F(TextureResidenceTest, RowsThatAreNotHandedOverAreClear) {
    Show(R"(<Object name="Half" position="200 100" scale="4"><SpriteRenderer/></Object>)");
    ShowOn("Half", std::make_shared<Texture>(Int2(16), [](const Texture::RowSink& take) {
               const Bitmap top = Bitmap::Filled({16, 8}, Green);
               // Only 8 of 16 rows are handed over. They are the upper ones, so the lower half
               // lets the black background through.
               take(top.texels);
           }));
    const Picture half;
    EXPECT_TRUE(half.Shows({200, 120}, Green));
    EXPECT_TRUE(half.Shows({200, 80}, Black));
}

TEST_F(TextureResidenceTest, PastTheCeilingTheLeastRecentlyDrawnMakeRoomButNotWhatTheLastFrameDrew) {
    Show(R"(
        <Object name="Old" position="50 100" scale="4" active="false"><SpriteRenderer/></Object>
        <Object name="Older" position="150 100" scale="4" active="false"><SpriteRenderer/></Object>
        <Object name="Last" position="250 100" scale="4" active="false"><SpriteRenderer/></Object>
        <Object name="New" position="350 100" scale="4" active="false"><SpriteRenderer/></Object>)");
    const Picture started;
    std::array<int, 4> made{};
    const std::array<std::shared_ptr<Texture>, 4> textures{Counted(Red, made[0]), Counted(Green, made[1]),
                                                           Counted(Blue, made[2]), Counted(White, made[3])};
    const std::array names{"Old", "Older", "Last", "New"};
    for (std::size_t index = 0; index < names.size(); ++index) {
        ShowOn(names[index], textures[index]);
    }
    const auto gpu = std::make_shared<Gpu>();
    // The four textures have the same size, so the storage of one times three is room for exactly
    // three.
    gpu->SetMostUnchangingBytes(3 * Gpu::StorageOf(*textures[0], false));
    // Leaves just the named objects active and draws one frame on the separate Gpu. The screen's
    // own renderer draws none of these textures, so the counts in made come from this Gpu alone.
    const auto drawOnly = [&](std::vector<const char*> shown) {
        for (const char* name : names) {
            Find(name).SetActive(std::ranges::find(shown, std::string_view(name)) != shown.end());
        }
        gpu->DrawOffscreen(Screen::BuildDrawList());
    };
    drawOnly({"Older"});
    drawOnly({"Old"});
    drawOnly({"Last"});
    // Three fit, so the fourth needs one gone: the one drawn longest ago.
    drawOnly({"New"});
    // Older went, although Old comes before it in the list, because Older was drawn first.
    EXPECT_EQ(gpu->Resident(), (std::vector<const Texture*>{textures[0].get(), textures[2].get(), textures[3].get()}));
    // Even past it, what the last frame drew stays.
    drawOnly({"Older", "New"});
    // Old is made again and pushes out Last, the only one the previous frame did not draw. Last is
    // then needed too, but nothing may go for it, so four stay in room for three. That makes two
    // makings for each but New.
    drawOnly({"Old", "Older", "Last", "New"});
    EXPECT_EQ(gpu->Resident().size(), 4);
    EXPECT_EQ(made, (std::array{2, 2, 2, 1}));
}

TEST_F(TextureResidenceTest, ObjectsCanShowTheSpritesOfInactiveChildrenRigsAndTemplatesMadeInTurn) {
    AddFile("rigs/Hand.xml",
            R"(<Rig><Bone name="hand"/><Slot name="hand" show="Fist"/><Skin name="Red" art="puppet/Red"/></Rig>)");
    AddFile("templates/Outer.xml", R"(<Object name="Outer"><PictureMaker made="Inner"/></Object>)");
    AddFile("templates/Inner.xml",
            R"(<Object name="Inner"><PictureMaker made="Outer"/><SpriteRenderer sprite="puppet/Blue/Hat"/></Object>)");
    struct Case {
        const char* objects;
        std::vector<const char*> sprites;
    };
    const Case cases[] = {
        {R"(<Object name="A"><Object name="B" active="false"><SpriteRenderer sprite="drawing/Flag"/></Object>
              <SpriteRenderer sprite="drawing/Disc"/></Object>)",
         {"drawing/Flag"}},
        {R"(<Object name="A"><PictureMaker made="Outer"/></Object>)", {"puppet/Blue/Hat"}},
        {R"(<Object name="A" active="false"><SkeletonRenderer rig="Hand"/></Object>
            <Object name="C"><SpriteRenderer sprite="drawing/Flag"/></Object>)",
         {"puppet/Red/Fist", "drawing/Flag"}},
    };
    for (const Case& test : cases) {
        const Ref<Scene> scene = LoadScene(test.objects);
        std::set<const Texture*> expected;
        for (const char* name : test.sprites) {
            expected.insert(&Assets::Load<Sprite>(name)->GetTexture());
        }
        // A multiset keeps duplicates, so two sprites for the same texture would fail the
        // comparison with the expected set.
        std::multiset<const Texture*> found;
        for (const Asset<Sprite>& sprite : SpritesOnEachTexture(scene->Roots())) {
            found.insert(&sprite->GetTexture());
        }
        EXPECT_EQ(found, std::multiset(expected.begin(), expected.end())) << test.objects;
    }
}

} // namespace
