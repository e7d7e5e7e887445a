/*
 * Checks how markup is parsed into styled characters, stripped to plain text and escaped. Parse is
 * tested for the style of each character, and the other tests compare the strings that Strip
 * returns.
 */
#include "engine/ui/text/Markup.h"

#include <gtest/gtest.h>

TEST(Markup, NestedTagsStyleTheirOwnSpan) {
    std::vector<StyledCharacter> shown;
    // The colour closes before the bold that was opened inside it, so the two end independently: d
    // returns to red, and e is bold without a colour.
    Markup::Parse("a<color=#f00>b<b><color=#00ff0080>c</color>d</color>e</b>f", shown);
    ASSERT_EQ(shown.size(), 6U);
    const Color red = Color::Rgb(0xff0000);
    const std::optional<Color> colors[] = {{}, red, Color::FromHex("#00ff0080"), red, {}, {}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].color, colors[i]) << i;
        EXPECT_EQ(shown[i].bold, i >= 2 && i <= 4) << i;
    }
}

TEST(Markup, TypingOutNeverShowsAPieceOfATag) {
    const std::string text = "Feed <color=#67D8FA><b>two</b></color> <color=red>pups</color>!";
    const std::string plain = "Feed two pups!";
    // Every cut is tried, even inside a tag: "Feed <col" must give "Feed ", so an unfinished tag
    // is held back.
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string shown = Markup::Strip(text.substr(0, length));
        EXPECT_TRUE(plain.starts_with(shown)) << shown;
    }
    EXPECT_EQ(Markup::Strip(text), plain);
}

TEST(Markup, WhatIsNoTagStaysText) {
    // An unknown name, a two-digit colour or a beginning that can no longer become a tag is kept
    // as text, while the stray closing tags below vanish.
    for (const char* text : {"I <3 cats", "1 < 2 > 0", "<big>a</big>", "<color=#12>a", "<color=red and more"}) {
        EXPECT_EQ(Markup::Strip(text), text);
    }
    EXPECT_EQ(Markup::Strip("</b>a</color>"), "a");
}

TEST(Markup, EscapedTextShowsAsTyped) {
    // The last name ends in a bare "<", which unescaped would be held back as the start of a tag.
    for (const std::string name : {"<b>Bo</b>", "<color=#0000>", "Bo<"}) {
        EXPECT_EQ(Markup::Strip("<b>Hi</b> " + Markup::Escape(name)), "Hi " + name);
    }
}
