/*
 * Tests the language menu through its rows, marks and scrollbar. One test uses the game's own list
 * and follows a change of language from the tap to the marks, the title and the change event. The
 * other swaps in a longer list to check where it opens. Both close the menu and show it again,
 * since the scroll position and first mark are judged on a newly opened menu.
 */
#include "game/frontend/options/LanguagesMenu.h"

#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/LocalizationManager.h"

namespace {

// Path in front of a row's name; rows are named after their language.
constexpr std::string_view Rows = "LanguagesMenu/Panel/List/Viewport/Content/";

class LanguagesMenuTest : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
    }

    void ShowAndSettle() {
        LanguagesMenu::Show();
        Wait(1);
        ASSERT_TRUE(LanguagesMenu::Instance() && LanguagesMenu::Instance()->IsFullyIn());
    }

    // Joins the names of the marked rows in the order asked. Two marks would give a text such as
    // EnglishSpanish, so comparing with one name also proves that the other rows asked about are
    // unmarked.
    static std::string Marked(const std::vector<std::string>& rows) {
        std::string marked;
        for (const std::string& row : rows) {
            if (Find<Toggle>(fmt::format("{}{}/Mark", Rows, row)).IsOn()) {
                marked += row;
            }
        }
        return marked;
    }

    // The value is 1 at the top of the list and falls towards 0 at the bottom.
    static float Bar() { return Find<Scrollbar>("LanguagesMenu/Panel/List/Bar").Value(); }

    /// A list of rows in these languages, in place of the game's own.
    void UseList(const std::vector<std::string>& languages) {
        // Rows and their paths are built side by side, because the menu finds its rows through the
        // paths in languageItems. French and Italian give two row objects and the text
        // "Panel/List/Viewport/Content/French, Panel/List/Viewport/Content/Italian".
        std::string rows;
        std::string items;
        for (const std::string& language : languages) {
            rows += fmt::format(R"(<Object name="{0}" parent="Viewport/Content" template="options/LanguageItem">
                                     <LanguagesMenuItem language="{0}"/></Object>)",
                                language);
            items += fmt::format("{}Panel/List/Viewport/Content/{}", items.empty() ? "" : ", ", language);
        }
        // Takes the place of the menu's template, so it has to be added before the menu is shown.
        AddFile("templates/menus/LanguagesMenu.xml", fmt::format(R"(
            <Object name="LanguagesMenu" template="ui/PopUp">
              <LanguagesMenu scrollbar="Panel/List/Bar" languageItems="{}"/>
              <Object name="List" parent="Panel" template="ui/ScrollView" size="700 400">{}</Object>
            </Object>)",
                                                                 items, rows));
    }
};

} // namespace

TEST_F(LanguagesMenuTest, ATapSpeaksThatLanguageAtOnceAndTheMarksFollow) {
    int changes = 0;
    LocalizationManager::LanguageChangedEvent.Subscribe(this, [&] { ++changes; });
    ShowAndSettle();
    EXPECT_EQ(Marked({"English", "Spanish", "German"}), "English");
    EXPECT_FLOAT_EQ(Bar(), 1);

    Tap(fmt::format("{}Spanish", Rows));
    EXPECT_EQ(LocalizationManager::Instance()->Language(), "Spanish");
    EXPECT_EQ(Marked({"English", "Spanish", "German"}), "Spanish");
    // The title changes while the menu stays open, so texts already on screen follow the new
    // language too.
    EXPECT_EQ(Find<Label>("LanguagesMenu/Panel/Ribbon/Title").Text(), "Idioma");
    EXPECT_EQ(changes, 1);

    // The language in use, tapped again, changes nothing.
    Tap(fmt::format("{}Spanish", Rows));
    EXPECT_EQ(Marked({"English", "Spanish", "German"}), "Spanish");
    EXPECT_EQ(changes, 1);

    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_FALSE(LanguagesMenu::Instance());

    // Here the language changes outside the menu, so the mark must come from the language in use
    // and not from a tap.
    LocalizationManager::Instance()->SetLanguage("German");
    ShowAndSettle();
    EXPECT_EQ(Marked({"English", "Spanish", "German"}), "German");
}

TEST_F(LanguagesMenuTest, TheListOpensScrolledToTheLanguageInUseOrAtTheTopWhenItListsItNot) {
    UseList({"French", "Italian", "Russian", "Japanese", "German", "Korean", "Dutch", "Polish"});
    LocalizationManager::Instance()->SetLanguage("German");
    ShowAndSettle();
    // German has index 4 among eight rows, whose last index is 7, so the bar stands 4/7 of the way
    // down from 1, at about 0.43.
    EXPECT_FLOAT_EQ(Bar(), 1 - 4.0f / 7);
    EXPECT_EQ(Marked({"French", "Japanese", "German", "Polish"}), "German");
    hands.Strike(Key::Escape);
    Wait(1);

    LocalizationManager::Instance()->SetLanguage("English");
    ShowAndSettle();
    EXPECT_FLOAT_EQ(Bar(), 1);
    // A language without a row leaves the asked rows unmarked instead of falling back to the
    // first.
    EXPECT_EQ(Marked({"French", "Japanese", "German", "Polish"}), "");
}
