/*
 * Drives the settings menu through its own objects, tapping and sliding them by path, and checks
 * what reaches the preferences, the mixer, the save and the links that are opened. A test that
 * needs a save calls Load before it opens the menu; without that call there is no profile at all.
 * ShowAndSettle then brings the menu in, and parts are named by their path below its panel. What
 * the save announces is gathered in order, so a test can tell both what was stored and how often.
 * Tests close and reopen the menu, and wait for it to be gone before they look at what closing
 * stored.
 */
#include "game/frontend/options/OptionsMenu.h"

#include "drive/Sight.h"
#include "engine/assets/Json.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/sound/VolumeManager.h"
#include "game/frontend/options/CustomerSettingsButton.h"
#include "game/frontend/options/DecorationSettingsButton.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::Profile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Put in front of the paths given to Part and TapPart, so it needs its last slash: "PlayerId"
// becomes "OptionsMenu/Panel/PlayerId".
constexpr std::string_view Menu = "OptionsMenu/Panel/";

/// The settings over the init scene, with a configuration, and a save only where a test makes one.
class OptionsMenuTest : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    void SetUp() override {
        FoundationTest::SetUp();
        BootWithConfiguration();
    }

    /// A save of these values, whose writes by the settings the test keeps.
    Profile& Load(const PlayerData::UserData& data) {
        // A second Load in one test ends the earlier profile before it makes the new one, so a
        // reference kept from the first call must not be used again.
        Profile& loaded = profile.emplace("PLAYER1");
        EXPECT_THAT(loaded.SetUserDataFromDictionary(data), testing::IsEmpty());
        // Subscribed only after the values are read, so that the list holds what is written later
        // and not the reading itself.
        loaded.UpdateUserDataEvent.Subscribe(this, [this](const std::string& key, const std::string& text) {
            // The graveyard writes its own record as the save loads.
            if (key != "AnimalGraveyardData") {
                writes.emplace_back(key, text);
            }
        });
        return loaded;
    }

    // A failed ASSERT_TRUE leaves only this helper: the calling test still runs on.
    void ShowAndSettle() {
        OptionsMenu::Show();
        Wait(1);
        ASSERT_TRUE(OptionsMenu::Instance() && OptionsMenu::Instance()->IsFullyIn());
    }

    static Object& Part(std::string_view path) { return Find(fmt::format("{}{}", Menu, path)); }
    template <class T>
    static T& Part(std::string_view path) {
        // The component is dereferenced at once, so the path must name an object that has a T.
        return *Part(path).GetComponent<T>();
    }
    // Asks about the whole tree, so a part that is itself active does not count as shown while its
    // page is off.
    static bool Shows(std::string_view path) { return Part(path).IsActiveInTree(); }

    void TapPart(std::string_view path) { Tap(fmt::format("{}{}", Menu, path)); }

    /// What was written under one key, in order.
    std::vector<std::string> Written(std::string_view key) const {
        std::vector<std::string> texts;
        // Repeats are kept, because the tests use the number of texts to tell how often a key was
        // written.
        for (const auto& [written, text] : writes) {
            if (written == key) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    // Empty until Load is called, which lets a test open the menu before there is a player.
    std::optional<Profile> profile;
    std::vector<std::pair<std::string, std::string>> writes;
};

// Goes through the game's own settings type, so the text has the form that the save reads. The
// order of the braces matters: available guests first, chosen ones second.
std::string Customers(const std::vector<std::string>& available, const std::vector<std::string>& selected) {
    PlayerData::CustomerSettingsData settings{available, selected};
    return Json::ToText(settings);
}

} // namespace

TEST_F(OptionsMenuTest, OpenedBeforeThereIsASaveItOffersNothingUnlockedNoCheatsAndNoPlayerId) {
    ShowAndSettle();
    EXPECT_EQ(Part<Label>("PlayerId").Text(), "");
    EXPECT_TRUE(Shows("Pages/Decorations/None"));
    EXPECT_FALSE(Shows("Pages/Decorations/Sets"));
    EXPECT_FALSE(Part("DebugTab").IsActive());
    TapPart("Tabs/Customers");
    Step(2);
    EXPECT_TRUE(Shows("Pages/Customers/None"));
    EXPECT_FALSE(Shows("Pages/Customers/Guests"));

    // Nothing that would lead nowhere is offered.
    for (const char* button : {"Accounts/LogIn", "Accounts/LogOut", "Accounts/SignIn", "Accounts/Restore",
                               "Accounts/DeleteAccount", "Accounts/Tracking"}) {
        EXPECT_FALSE(Shows(button)) << button;
    }
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_FALSE(OptionsMenu::Instance());
}

TEST_F(OptionsMenuTest, SwitchesAndSlidersChangeWhatIsHeardAtOnceAndClosingKeepsThem) {
    // The stored values have to be there before SetPrefsVolume puts them into force and before the
    // menu opens, as its switches and sliders start from them.
    Preferences::SetInt("PlaySFX", 1);
    Preferences::SetFloat("SFXVolume", 1);
    Preferences::SetInt("PlayMusic", 0);
    Preferences::SetFloat("MusicVolume", 0.5f);
    VolumeManager::Instance()->SetPrefsVolume();
    ShowAndSettle();
    EXPECT_TRUE(Part<Toggle>("Sounds/Switch").IsOn());
    EXPECT_FALSE(Part<Toggle>("Music/Switch").IsOn());
    EXPECT_FLOAT_EQ(Part<Slider>("Music/Slider").Value(), 0.5f);

    Part<Slider>("Sounds/Slider").SetValue(0.25f);
    // The levels in this test fit (value - 1) * 80: a slider at 0.25 gives -60, and one at 0.75
    // gives -20.
    EXPECT_FLOAT_EQ(Mixer::Parameter("SFXVolume"), -60);
    TapPart("Sounds/Switch");
    EXPECT_FLOAT_EQ(Mixer::Parameter("SFXVolume"), Mixer::Silence);
    // While a sound is off its slider waits: switching it on again brings the slider's level.
    Part<Slider>("Music/Slider").SetValue(0.75f);
    EXPECT_FLOAT_EQ(Mixer::Parameter("MusicVolume"), Mixer::Silence);
    TapPart("Music/Switch");
    EXPECT_FLOAT_EQ(Mixer::Parameter("MusicVolume"), -20);

    TapPart("Okay");
    Wait(1);
    EXPECT_FALSE(OptionsMenu::Instance());
    // Switch and level are stored apart: the sound is kept as off together with its level of 0.25,
    // so switching it on later can bring that level back.
    EXPECT_EQ(Preferences::GetInt("PlaySFX"), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("SFXVolume"), 0.25f);
    EXPECT_EQ(Preferences::GetInt("PlayMusic"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("MusicVolume"), 0.75f);
    EXPECT_FLOAT_EQ(Mixer::Parameter("SFXVolume"), Mixer::Silence);
    EXPECT_FLOAT_EQ(Mixer::Parameter("MusicVolume"), -20);

    // The back key stores as well, and sets the mixer to what it stored.
    ShowAndSettle();
    EXPECT_FALSE(Part<Toggle>("Sounds/Switch").IsOn());
    // Turns the sound on again. The -60 expected below comes from the 0.25 stored at the first
    // closing, as the slider is not touched this time.
    TapPart("Sounds/Switch");
    hands.Strike(Key::Escape);
    Wait(1);
    EXPECT_EQ(Preferences::GetInt("PlaySFX"), 1);
    EXPECT_FLOAT_EQ(Mixer::Parameter("SFXVolume"), -60);
}

TEST_F(OptionsMenuTest, ASixthGuestTakesThePlaceOfTheFirstChosenAndClosingSavesTheChoiceOnce) {
    // Places count from zero, so Flo, the sixth guest, is Guest5. Five are already chosen, which
    // makes her the one too many.
    Profile& player = Load({{PlayerData::SaveKeys::CustomerSettings,
                             Customers({"Ann", "Bo", "Cy", "Di", "Ed", "Flo"}, {"Ann", "Bo", "Cy", "Di", "Ed"})}});
    ShowAndSettle();
    TapPart("Tabs/Customers");
    Step(2);
    EXPECT_TRUE(Shows("Pages/Customers/Guests"));
    EXPECT_FALSE(Shows("Pages/Customers/None"));
    EXPECT_TRUE(Find<CustomerSettingsButton>("Guest5").IsInitialized());
    EXPECT_FALSE(Find<CustomerSettingsButton>("Guest6").IsInitialized());
    EXPECT_TRUE(Shows("Pages/Customers/Guests/Guest0/Backing/Check"));

    // Ann stands first in the list of chosen guests, so she drops out, and Flo is added at its
    // end.
    TapPart("Pages/Customers/Guests/Guest5");
    EXPECT_THAT(player.CustomerSettings().SelectedCustomers, ElementsAre("Bo", "Cy", "Di", "Ed", "Flo"));
    EXPECT_FALSE(Shows("Pages/Customers/Guests/Guest0/Backing/Check"));
    EXPECT_TRUE(Shows("Pages/Customers/Guests/Guest5/Backing/Check"));
    // Bo is chosen, so this tap takes him out. Four remain, and Ann does not come back to fill the
    // gap.
    TapPart("Pages/Customers/Guests/Guest1");
    EXPECT_THAT(player.CustomerSettings().SelectedCustomers, ElementsAre("Cy", "Di", "Ed", "Flo"));
    // Empty places take no part.
    TapPart("Pages/Customers/Guests/Guest7");
    EXPECT_EQ(player.CustomerSettings().SelectedCustomers.size(), 4u);
    // The taps change the profile in memory at once, but nothing is written while the menu is
    // open.
    EXPECT_TRUE(Written("CustomerSettings").empty());

    TapPart("Okay");
    Wait(1);
    ASSERT_EQ(Written("CustomerSettings").size(), 1u);
    EXPECT_THAT(Written("CustomerSettings")[0], HasSubstr(R"(["Cy","Di","Ed","Flo"])"));

    // Unchanged, nothing is written.
    ShowAndSettle();
    hands.Strike(Key::Escape);
    Wait(1);
    // Still the one write from the first closing.
    EXPECT_EQ(Written("CustomerSettings").size(), 1u);
}

TEST_F(OptionsMenuTest, OnlyTheSetsUpToTheFirstLockedOneAreOfferedAndATapDressesTheHud) {
    // Set 2 is unlocked but set 1 is not, and the offer stops at that gap: only Set0 gets a button
    // that works.
    Profile& player = Load({{PlayerData::SaveKeys::UnlockedDecorationSets, "[0,2]"}});
    player.DecorationSets.resize(3);
    ShowAndSettle();
    EXPECT_TRUE(Shows("Pages/Decorations/Sets"));
    EXPECT_FALSE(Shows("Pages/Decorations/None"));
    EXPECT_TRUE(Find<DecorationSettingsButton>("Set0").IsInitialized());
    EXPECT_FALSE(Find<DecorationSettingsButton>("Set1").IsInitialized());
    EXPECT_FALSE(Find<DecorationSettingsButton>("Set2").IsInitialized());
    EXPECT_TRUE(Shows("Pages/Decorations/Sets/Row/Set0/Backing/Check"));

    // Puts another set in use first, so that the tap on Set0 is a real change. Both changes are
    // written at once, without waiting for the menu to close.
    player.SetCurrentDecorationSet(2);
    TapPart("Pages/Decorations/Sets/Row/Set0");
    EXPECT_EQ(player.CurrentDecorationSet(), 0);
    EXPECT_THAT(Written("currentDecorationSet"), ElementsAre("2", "0"));
    // Set1 is locked, so its tap leaves set 0 in use.
    TapPart("Pages/Decorations/Sets/Row/Set1");
    EXPECT_EQ(player.CurrentDecorationSet(), 0);
}

TEST_F(OptionsMenuTest, TheDebugToolsAreOnlyForSavesThatAllowCheatsAndTakeOnlyWholeNumbers) {
    std::vector<int> levels;
    SanctuaryEvents::CheatToLevelEvent.Subscribe(this, [&](int level) { levels.push_back(level); });
    std::vector<int> hats;
    // Called after each Load, because the event is reached through the profile and the second Load
    // makes a new one.
    const auto keepHats = [&](Profile& player) {
        player.AwardPremiumMoneyEvent.Subscribe(this,
                                                [&](int amount, Callback<>, Callback<>) { hats.push_back(amount); });
    };

    keepHats(Load({}));
    ShowAndSettle();
    EXPECT_FALSE(Shows("DebugTab"));
    hands.Strike(Key::Escape);
    Wait(1);

    keepHats(Load({{PlayerData::SaveKeys::AllowCheats, "true"}}));
    ShowAndSettle();
    EXPECT_FALSE(Shows("Debug"));
    TapPart("DebugTab");
    EXPECT_TRUE(Shows("Debug"));
    EXPECT_FALSE(Shows("Debug/Tools/AdNetworks"));
    // Each text goes into both fields, and both tools must take the same from it: "12" and "-3"
    // count as whole numbers, while a word or an empty field raises no event.
    for (const auto& [text, taken] :
         {std::pair<const char*, std::vector<int>>{"12", {12}}, {"twelve", {}}, {"", {}}, {"-3", {-3}}}) {
        Part<InputField>("Debug/Level/Field").SetText(text);
        Part<InputField>("Debug/Hats/Field").SetText(text);
        TapPart("Debug/Level/Go");
        TapPart("Debug/Hats/Add");
        EXPECT_EQ(levels, taken) << text;
        EXPECT_EQ(hats, taken) << text;
        // Emptied for each text, or the 12 of the first round would still be there when "twelve"
        // is checked.
        levels.clear();
        hats.clear();
    }
    TapPart("DebugTab");
    EXPECT_FALSE(Shows("Debug"));
}

TEST_F(OptionsMenuTest, TheSupportMailSaysWhoAndWhereThePlayerIsWithoutTheDevicesLogin) {
    std::vector<std::string> opened;
    // Catches the links instead of opening them. The first is made by a tap with no save, the
    // second by a direct call once a player exists.
    UrlOpener::Replace({this, [&](const std::string& url) { opened.push_back(url); }});
    ShowAndSettle();
    TapPart("Links/Support");
    Load({});
    OptionsMenu::DoSupport();
    ASSERT_EQ(opened.size(), 2u);

    // The values are percent-encoded: "N%2FA" reads "N/A", which is what the mail says when there
    // is no player id.
    EXPECT_THAT(opened[0], HasSubstr("?subject=Pawvale%20help%20R-GPlay%20N%2FA&body="));
    EXPECT_THAT(opened[0], HasSubstr("%0AUser%20ID%3A%20N%2FA%20version%3A%20"));
    EXPECT_THAT(opened[1], HasSubstr("?subject=Pawvale%20help%20R-GPlay%20PLAYER1&body="));
    std::string rule;
    // The rule in the mail is 24 equals signs, each encoded as %3D.
    for (int sign = 0; sign < 24; ++sign) {
        rule += "%3D";
    }
    EXPECT_THAT(opened[1], HasSubstr("%0A" + rule + "%0A%0ATell%20us"));
    EXPECT_TRUE(opened[1].starts_with("mailto:"));
    EXPECT_TRUE(opened[1].ends_with("%0A%0A"));
    EXPECT_THAT(opened[1], HasSubstr("deviceId%3A%20"));
    // The label "deviceId" is in the mail, but the device's unique id must not appear anywhere in
    // the link.
    EXPECT_THAT(opened[1], Not(HasSubstr(Device::UniqueId())));
}
