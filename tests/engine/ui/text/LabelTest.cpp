/*
 * Checks labels from their text to the quads they draw. Scenes supply the labels, and the
 * fixture's Draw records one label into a fresh draw list, whose batches and vertices the tests
 * then inspect. Glyphs come from an atlas texture that labels share, so some tests compare its
 * texels or follow its lifetime. The world label is judged by the pixels of a rendered picture
 * instead.
 */
#include "engine/ui/text/Label.h"

#include "engine/core/Unicode.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace {

class LabelTest : public EngineTest {
protected:
    void Draw(const Label& label, float scale = 1) {
        list.Begin({4000, 4000}, {});
        label.Draw(list, Affine::From({2000, 2000}, 0, Vec2(scale)), label.GetColor());
        list.Finish();
    }

    // Needs a preceding Draw that produced at least one quad, since an empty list has no front
    // batch.
    const Texture* DrawnTexture() const { return list.Batches().front().state.texture; }
    std::size_t QuadCount() const { return list.Vertices().size() / 4; }

    DrawList list;
};

} // namespace

TEST_F(LabelTest, FollowsChangesOfTextStyleAndBox) {
    LoadScene(R"(<Object name="A" size="300 50"><Label text="Good dog"/></Object>)");
    Label& label = Find<Label>("A");
    EXPECT_FALSE(label.Overflows());

    label.SetText("Who is a very good dog?");
    // No Step or Draw comes between a change and the question, so the label must bring its layout
    // up to date when asked.
    EXPECT_TRUE(label.Overflows());
    Find("A").SetSize({600, 50});
    EXPECT_FALSE(label.Overflows());
    label.SetStyle({.fontSize = 80});
    EXPECT_TRUE(label.Overflows());

    label.SetText("");
    Draw(label);
    EXPECT_EQ(QuadCount(), 0U);
}

TEST_F(LabelTest, AFittedLabelGrowsToItsLimitAndThenWraps) {
    LoadScene(R"(
        <Object name="A">
          <Label text="Woof"/>
          <LayoutElement max="300 -1"/>
          <ContentFitter horizontal="Preferred" vertical="Preferred"/>
        </Object>)");
    Label& label = Find<Label>("A");
    // The fitter resizes the object during a step, so sizes are compared only after one.
    Step();
    EXPECT_EQ(Find("A").Size(), label.PreferredSize());
    EXPECT_FALSE(label.Overflows());

    label.SetText("Who is a very good dog?");
    Step();
    // The width stops at 300, so the longer text wraps, and the height grows to hold both lines
    // without overflow.
    EXPECT_EQ(Find("A").Size().x, 300);
    EXPECT_EQ(label.Arranged().LineCount(), 2);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ScaleSizeAndOutlineAddNothingToTheAtlas) {
    LoadScene(R"(<Object name="A" size="900 300"><Label text="Paws"/></Object>)");
    Label& label = Find<Label>("A");
    Draw(label);
    // This is a copy, not a reference, so later changes to the atlas would show against it.
    const Bitmap before = DrawnTexture()->GetBitmap();

    label.SetStyle({.fontSize = 120, .outline = 0.1f, .shadow = {0, -0.1f}});
    Draw(label, 2.5f);
    // Shadow, outline and face each take one quad for each of the four letters, 12 in all, and
    // still share a single batch.
    EXPECT_EQ(QuadCount(), 3 * 4U);
    EXPECT_EQ(list.Batches().size(), 1U);
    EXPECT_TRUE(DrawnTexture()->GetBitmap().texels == before.texels);
}

TEST_F(LabelTest, AFullAtlasIsReplacedAndFreedWithItsLastText) {
    LoadScene(R"(<Object name="Old" size="900 300"><Label text="Paws"/></Object>
                 <Object name="New" size="3000 300"><Label/></Object>)");
    Draw(Find<Label>("Old"));
    // A weak pointer watches the atlas without keeping it alive, so at the end only the old
    // label's text can hold it.
    const std::weak_ptr<GlyphAtlas> first = GlyphAtlas::Current();

    constexpr char32_t Batch = 40;
    // Each round draws 40 letters not used before, until a new atlas becomes current. The
    // assertion ends the loop if that never happens, and the quad count shows that no letter is
    // lost in the round that changes atlas.
    for (char32_t start = U'Ā'; GlyphAtlas::Current() == first.lock(); start += Batch) {
        ASSERT_LT(start, U'ʰ');
        std::string letters;
        for (char32_t letter = start; letter < start + Batch; ++letter) {
            Unicode::Append(letters, letter);
        }
        Find<Label>("New").SetText(letters);
        Draw(Find<Label>("New"));
        EXPECT_EQ(QuadCount(), Batch);
    }

    Draw(Find<Label>("Old"));
    EXPECT_EQ(DrawnTexture(), &first.lock()->GetTexture());
    Find("Old").Destroy();
    Step();
    EXPECT_TRUE(first.expired());
}

TEST_F(LabelTest, AWorldLabelStaysSharpWhenGreatlyEnlarged) {
    Screen::Resize({400, 400});
    LoadScene(R"(
        <Object name="Camera"><Camera orthoSize="2" background="#0000ff"/></Object>
        <Object name="A" scale="10">
          <WorldLabel text="&lt;color=#ff0000>I" fontSize="0.4" wrap="false" outline="0.1" outlineColor="#00ff00"/>
        </Object>)");
    Step();
    const Picture picture;
    int outline = 0;
    int blurred = 0;
    for (int column = 0; column < 400; ++column) {
        const Color color = picture.At({static_cast<float>(column), 200});
        outline += color.g > 0.5f;
        blurred += std::max({color.r, color.g, color.b}) < 0.95f;
    }
    EXPECT_TRUE(picture.Shows({200, 200}, Color::Rgb(0xff0000)));
    // The view is 4 units high over 400 pixels, so a unit is 100 pixels. The outline is 0.1 of the
    // font size: 0.1 * 0.4 * 10 = 0.4 units, or 40 pixels on each side of the letter.
    EXPECT_NEAR(outline, 2 * 40, 4);
    // The row crosses four edges: blue to green, green to red, and back. A mixed pixel has no
    // channel near full, and each edge may have two of them.
    EXPECT_LE(blurred, 2 * 4);
}
