/*
 * Tests how the language is chosen, how texts are looked up and how remaining times are written. A
 * small narration table is added before the scene with the manager and one localized label is
 * loaded, so the lookups meet a line with German text and one without. The language depends on the
 * stored preference and the device locale, which must therefore be set before the load.
 */
#include "engine/assets/ContentError.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Localization : public EngineTest {
protected:
    LocalizationManager& Load() {
        // Tour2 stands before Tour1 on purpose: a narration keeps the order of the file and is not
        // sorted by key.
        AddFile("text/Narration/test.json", R"({
            "Tour2": {"English": "Look, {0}!", "German": "Schau, {0}!", "Character": "Janet", "Expression": "Happy"},
            "Tour1": {"English": "Only English", "Character": "Janet", "Expression": "Sad"}})");
        LoadScene(R"(
            <Object name="Texts"><LocalizationManager languages="English, German" tables="Localizations, Narration"/></Object>
            <Object name="Sign"><Label/><LocalizedText key="AP_Yes"/></Object>)");
        return *LocalizationManager::Instance();
    }
};

} // namespace

TEST_F(Localization, TheLanguageIsThePlayersElseTheDevicesElseEnglish) {
    struct Case {
        std::string preference, locale, language;
    };
    // The cases without a preference come first, so none stored by another case can reach them.
    // Elvish is not a loaded language and leads to English, even though the device asks for
    // German.
    for (const Case& each : std::vector<Case>{{"", "de_AT", "German"},
                                              {"", "fr_FR", "English"},
                                              {"English", "de_AT", "English"},
                                              {"Elvish", "de_AT", "English"}}) {
        Launch();
        Device::SetLocale(each.locale);
        if (!each.preference.empty()) {
            Preferences::SetString("PlayerLanguage", each.preference);
        }
        EXPECT_EQ(Load().Language(), each.language) << each.preference << each.locale;
    }
}

TEST_F(Localization, AChangeReachesHiddenLabelsAndIsRaisedOnce) {
    LocalizationManager& texts = Load();
    int changes = 0;
    LocalizationManager::LanguageChangedEvent.Subscribe(&texts, [&] { ++changes; });
    EXPECT_EQ(Find<Label>("Sign").Text(), "Yes");
    EXPECT_THAT(*texts.GetNarration("Tour", "Narration"), ElementsAre("Tour2", "Tour1"));

    Find("Sign").SetActive(false);
    texts.SetLanguage("German");
    // Setting the language that is already current must not raise the event again.
    texts.SetLanguage("German");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Find<Label>("Sign").Text(), "Ja");
    EXPECT_EQ(Utils::LocalizeDict("Tour2", "Narration", {"Mo"}), "Schau, Mo!");
    EXPECT_EQ(texts.GetLocalizedMood("Tour2"), "Happy");
    // Tour1 has no German text, so its character is withheld as well. Joining both strings checks
    // in one go that each is empty.
    EXPECT_EQ(texts.GetLocalization("Tour1", "Narration") + texts.GetLocalizedCharacter("Tour1"), "");
    EXPECT_EQ(Utils::Localize("Unheard"), "Unheard");
    // In code an unknown key comes back as its own text, but on a label in a scene it is a content
    // error.
    EXPECT_THROW(LoadScene(R"(<Object name="X"><Label/><LocalizedText key="Unheard"/></Object>)"), ContentError);
}

TEST_F(Localization, RemainingTimesShowTheirLargerUnits) {
    Load();
    // Units are cut, not rounded: 7199.9 seconds are just short of two hours and show 1h 59m.
    // Below an hour the form changes to minutes and seconds, so 3599 gives 59:59.
    for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
             {86400, "1d 00h 00m"}, {7199.9, "1h 59m"}, {3599, "59:59"}, {0, "00:00"}, {-65, "00:-05"}}) {
        EXPECT_EQ(TimeManager::FormatTime(TimeSpan::FromSeconds(seconds)), text);
    }
}
