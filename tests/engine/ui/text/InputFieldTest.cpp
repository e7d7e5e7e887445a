/*
 * Drives text fields as a player would: the fixture loads a canvas with three fields, and its
 * Hands tap and strike keys, stepping the engine through the callback they hold. A tap at a
 * field's centre starts its editing, so each test taps before it types. Results are read from the
 * field, its child objects or the global Input state.
 */
#include "engine/ui/text/InputField.h"

#include "drive/Hands.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"

namespace {

class InputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Canvas">
              <Canvas/><GraphicRaycaster/><EventSystem/>
              <Object name="Name" template="ui/InputField"><InputField characterLimit="5"/></Object>
              <Object name="Note" template="ui/InputField" position="0 200"><InputField characterLimit="0"/></Object>
              <Object name="Count" template="ui/InputField" position="0 -200"><InputField accepts="Integer"/></Object>
            </Object>)");
        Step();
    }

    InputField& Tap(std::string_view name) {
        hands.Tap(Find(name).WorldRect().Centre());
        return Find<InputField>(name);
    }

    Hands hands{[this] { Step(); }};
};

} // namespace

TEST_F(InputFieldTest, EditsByCodePointWithinItsLimit) {
    const InputField& field = Tap("Name");
    // The newline is dropped, and the limit counts code points, not bytes: Z, o, ë, 🐾 and ß fill
    // all five places, so xyz finds no room.
    hands.Type("Zoë\n🐾ßxyz");
    EXPECT_EQ(field.Text(), "Zoë🐾ß");

    // Left puts the caret before ß, Backspace takes 🐾 whole, the Backspace after Home finds
    // nothing to remove, Delete takes Z, and Right passes o. The invalid byte typed next lands
    // there as U+FFFD.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right}) {
        hands.Strike(key);
    }
    hands.Type("\xFF");
    EXPECT_EQ(field.Text(), "o\uFFFDëß");
}

TEST_F(InputFieldTest, EveryWayOfLeavingEndsTheEditingOnce) {
    std::vector<std::string> ended;
    InputField& field = Find<InputField>("Name");
    field.EditingEnded.Subscribe({&field, [&](std::string text) { ended.push_back(std::move(text)); }});
    // Switching the object off must come last, because each round begins by tapping the field. The
    // text stays between rounds, so a doubled event or a late "b" would show in the list.
    const std::function<void()> ways[] = {
        [&] { hands.Strike(Key::Enter); },
        [&] { hands.Strike(Key::Escape); },
        [&] { hands.Tap({5, 5}); },
        [&] { Find("Name").SetActive(false); },
    };
    for (const auto& leave : ways) {
        Tap("Name");
        hands.Type("a");
        leave();
        EXPECT_FALSE(Input::IsTextEntryOn());
        hands.Type("b");
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"a", "aa", "aaa", "aaaa"}));
}

TEST_F(InputFieldTest, TypingGoesToTheFieldTappedLast) {
    const InputField& name = Tap("Name");
    const InputField& count = Tap("Count");
    // The letter and the second minus are refused, which leaves -12. After Home, the 3 is refused
    // too, as no digit may stand before the sign.
    hands.Type("-1a-2");
    hands.Strike(Key::Home);
    hands.Type("3");
    EXPECT_EQ(count.Text(), "-12");
    EXPECT_EQ(name.Text(), "");
    EXPECT_TRUE(Find("Name").Find("Window/Placeholder")->IsActive());
    EXPECT_FALSE(Find("Count").Find("Window/Placeholder")->IsActive());
}

TEST_F(InputFieldTest, KeepsTheCaretInViewAndShowsTagsAsTyped) {
    const InputField& field = Tap("Note");
    const Rect window = Find("Note").Find("Window")->WorldRect();
    const Object& caret = *Find("Note").Find("Window/Text/Caret");
    hands.Type("<b>" + std::string(40, 'm'));
    EXPECT_EQ(caret.Parent()->GetComponent<Label>()->Arranged().Glyphs().size(), 43U);
    EXPECT_NEAR(caret.Position().x, window.max.x - 5, 5);

    hands.Strike(Key::Home);
    EXPECT_NEAR(caret.Position().x, window.min.x + 5, 5);

    hands.Strike(Key::Right);
    const Vec2 afterFirst = caret.Position();
    // Home moves the caret away again, so that only the tap can put it back behind the first
    // character.
    hands.Strike(Key::Home);
    hands.Tap(afterFirst);
    hands.Type("!");
    EXPECT_TRUE(field.Text().starts_with("<!b>"));
}
