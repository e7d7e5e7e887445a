/*
 * Checks a nickname filter against a small word file of the test's own and, in the last test,
 * against the lists the game ships. The fixture boots the game and loads a scene holding one
 * filter, which picks its list by the current language on its first check and keeps it for the
 * run. Tests that need another list therefore launch, boot and load the scene again.
 */
#include "game/frontend/onboarding/ProfanityFilter.h"

#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/LocalizationManager.h"

namespace {

class Profanity : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        AddFile("words.json", R"({"RECORDS": [
            {"language": "English", "words": ["fuck", "Bad", "ass", "a.b"]},
            {"language": "Spanish", "words": ["mierda"]}]})");
        Boot();
        LoadScene(R"(<Object name="Filter"><ProfanityFilter badWordsJSON="words.json"/></Object>)");
    }

    static const ProfanityFilter& Filter() { return Find<ProfanityFilter>("Filter"); }
};

struct Nickname {
    const char* text;
    bool profane;
};

} // namespace

TEST_F(Profanity, AListedWordIsFoundInItsLookAlikesAndThroughBlanksAndSigns) {
    // Read with ph for f, v for u and the bracket for c, the fourth name is the first listed word;
    // "Ca55ie" holds the third with 5 for s.
    const Nickname nicknames[] = {
        {"fuck", true},     {"FUCK", true},     {"phuck", true}, // a form of two characters
        {"PHv(K", true},    {"xXfUcKXx", true},                  // anywhere in the name
        {"f u c k", true},                                       // blanks are taken out
        {"f.u-c_k!", true},                                      // and so is punctuation, but not "!"
        {"@$$", true},      {"Ca55ie", true},   {"Bad", true},
        {"B@D", true},      {"bad", false},                     // a capital in a listed word matches only itself
        {"8ad", false},     {"a.b", true},      {"axb", false}, // the word's own signs match only themselves
        {"fück", false},    {"Maple", false},   {"", false},
    };
    for (const auto& [text, profane] : nicknames) {
        EXPECT_EQ(Filter().IsProfane(text), profane) << text;
    }
}

TEST_F(Profanity, TheListOfTheFirstCheckStaysForTheRunAndALanguageWithoutOneAllowsEverything) {
    // Spanish must be set before the first check, since that check fixes the list: English
    // afterwards still finds the Spanish word and misses its own.
    LocalizationManager::Instance()->SetLanguage("Spanish");
    EXPECT_TRUE(Filter().IsProfane("m1erd@"));
    LocalizationManager::Instance()->SetLanguage("English");
    EXPECT_TRUE(Filter().IsProfane("mierda"));
    EXPECT_FALSE(Filter().IsProfane("fuck"));

    Launch();
    Boot();
    LoadScene(R"(<Object name="Filter"><ProfanityFilter badWordsJSON="words.json"/></Object>)");
    // The words file has no German record, so nothing is profane.
    LocalizationManager::Instance()->SetLanguage("German");
    EXPECT_FALSE(Filter().IsProfane("fuck"));
    EXPECT_FALSE(Filter().IsProfane("mierda"));
}

TEST_F(Profanity, TheShippedListsCatchTheirLanguagesWords) {
    const std::pair<const char*, const char*> words[] = {
        {"English", "5h1t"}, {"Spanish", "put@"}, {"German", "Arschl0ch"}};
    for (const auto& [language, word] : words) {
        // Without a new launch in each round, the English list of the first would stay in force
        // and the other words would be checked against it.
        Launch();
        Boot();
        LoadScene(
            R"(<Object name="Filter"><ProfanityFilter badWordsJSON="templates/onboarding/BadWords.json"/></Object>)");
        LocalizationManager::Instance()->SetLanguage(language);
        EXPECT_TRUE(Filter().IsProfane(word)) << language;
        EXPECT_FALSE(Filter().IsProfane("Sunny Paws")) << language;
    }
}
