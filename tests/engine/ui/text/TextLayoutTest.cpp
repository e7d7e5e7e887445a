/*
 * Checks how text is shaped and then placed in a box: line breaks, shrinking, alignment and the
 * choice of font face. A test sets the shared style first, because Shape reads it, and then
 * arranges the text and examines the placed glyphs. The boxes are mostly sized by measuring a
 * sample text, so the tests don't depend on the font's exact widths.
 */
#include "engine/ui/text/TextLayout.h"

#include "support/EngineTest.h"

namespace {

class TextLayoutTest : public EngineTest {
protected:
    void Arrange(std::string_view text, Vec2 room) {
        layout.Shape(text, style);
        layout.Arrange({{0, 0}, room});
    }

    // Reshapes the shared layout, so it must run before the text under test is shaped. As an
    // argument to Arrange it does, since arguments are evaluated before the body runs. The huge
    // width keeps the sample from wrapping.
    float WidthOf(std::string_view text) {
        layout.Shape(text, style);
        return layout.Measure(1e6f).x;
    }

    /// The number of visible glyphs on each line.
    std::vector<int> Lines() const {
        // Y grows upwards, so the negated height sorts the top line first. Glyphs of a line must
        // share exactly the same y, and a line without visible glyphs is not counted.
        std::map<float, int> glyphsAtDepth;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            ++glyphsAtDepth[-glyph.position.y];
        }
        std::vector<int> lines;
        lines.reserve(glyphsAtDepth.size());
        for (const auto& [depth, count] : glyphsAtDepth) {
            lines.push_back(count);
        }
        return lines;
    }

    TextStyle style;
    TextLayout layout;
};

} // namespace

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* widest;
        std::vector<int> lines;
    } cases[] = {
        {"feed the hungry cat", "hungry cat", {7, 9}}, {"a\nb c\r\nd", "a b c d", {1, 2, 1}},
        {"well-done steak", "well-don", {5, 4, 5}},    {"go 10\u00A0km", "go 10 k", {2, 4}},
        {"𝔸𝔸 кот и пёс", "𝔸𝔸 кот и", {6, 3}},          {"<b>cat</b> dog", "<b>cat</b> dog", {6}},
    };
    for (const auto& [text, widest, lines] : cases) {
        Arrange(text, {WidthOf(widest), 500});
        EXPECT_EQ(Lines(), lines) << text;
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

TEST_F(TextLayoutTest, SplitsAWordOnlyAsALastResortAndSaysSo) {
    Arrange("mmmmm", {WidthOf("mmm"), 500});
    EXPECT_EQ(Lines(), (std::vector{3, 2}));
    EXPECT_TRUE(layout.Overflows());

    // Even without any width a line takes one glyph, so the arranging always moves on.
    Arrange("ab", {0, 0});
    EXPECT_EQ(Lines(), (std::vector{1, 1}));
}

TEST_F(TextLayoutTest, ShrinksJustEnoughButNotBelowItsMinimum) {
    style.minFontSize = 20;
    const float width = WidthOf("Einstellungen");
    // Three quarters of the width leaves a font size of 30 out of 40. The word shrinks before it
    // would be split.
    Arrange("Einstellungen", {width * 0.75f, 500});
    EXPECT_NEAR(layout.FontSize(), 30, 0.2f);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.Overflows());

    // Arranges the text already shaped again. A height of 10 cannot hold the minimum size of 20,
    // so the size stops there and the text overflows.
    layout.Arrange({{0, 0}, {width, 10}});
    EXPECT_EQ(layout.FontSize(), 20);
    EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, AlignsTheInkAndNotTheSpacesAfterIt) {
    // Measured without the trailing spaces: if they counted, the first glyph would lie further
    // left than this.
    const float spare = 400 - WidthOf("cat");
    style.align = Alignment::TopRight;
    Arrange("cat  ", {400, 200});
    EXPECT_NEAR(layout.Glyphs()[0].position.x, spare, 1);
    EXPECT_GT(layout.Glyphs()[0].position.y, 200 - style.fontSize);

    style.align = Alignment::Bottom;
    Arrange("cat  ", {400, 200});
    EXPECT_NEAR(layout.Glyphs()[0].position.x, spare / 2, 1);
    EXPECT_LT(layout.Glyphs()[0].position.y, style.fontSize / 2);
}

TEST_F(TextLayoutTest, TakesMissingLettersFromTheFallbackFace) {
    Arrange("aя", {400, 200});
    ASSERT_EQ(layout.Glyphs().size(), 2U);
    EXPECT_NE(layout.Glyphs()[1].id.face, layout.Glyphs()[0].id.face);
    // Index 0 is a font's glyph for missing characters, so the letter was really found in the
    // other face.
    EXPECT_NE(layout.Glyphs()[1].id.index, 0);
    EXPECT_TRUE(Font::Shared().Covers(U'я'));
    EXPECT_FALSE(Font::Shared().Covers(U'猫'));
}

TEST_F(TextLayoutTest, PlainTextShowsItsTags) {
    style.richText = false;
    Arrange("<b>a", {400, 200});
    EXPECT_EQ(layout.Glyphs().size(), 4U);
}
