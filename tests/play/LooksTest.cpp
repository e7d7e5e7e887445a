#include "engine/Engine.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/time/TimeManager.h"
#include "game/worldmap/BonusLevelButton.h"
#include "game/worldmap/FirstMemoryPopUp.h"
#include "game/worldmap/LetterPopUp.h"
#include "game/worldmap/WorldMapLayout.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

struct Screen {
    const char* language;
    /// The device's setting for that language, which a new player's game starts in.
    const char* locale;
    Int2 size;
};

/// For the test's report, which would otherwise show the record's bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << fmt::format("{} {}x{}", screen.language, screen.size.x, screen.size.y);
}

std::string Tour(std::string_view language, std::string_view name = "Tour.txt") {
    std::ifstream file(Engine::InstallFolder() / "looks" / name);
    std::stringstream tour;
    tour << file.rdbuf();
    std::string script = tour.str();
    for (std::size_t at = script.find("LANGUAGE"); at != std::string::npos; at = script.find("LANGUAGE", at)) {
        script.replace(at, 8, language);
    }
    return script;
}

/// Where the tour has won every level and leaves the sanctuary: the hilltop's map is seen from there.
constexpr std::string_view AtTheEnd = "look 46-TheLastSanctuary\n";

/// The hilltop's map, with every level won and the map switched on: its clue, and a bonus level's blimp that cools
/// down.
constexpr std::string_view HilltopMap = R"(relaunch
until MainMenu/Buttons/Play
tap MainMenu/Buttons/Play
until Map/Level 60
wait 3
look 46a-HilltopMap
tap Map/Clue
until Narration/Dialog/Bubble/Continue
tap Narration/Dialog/Bubble/Continue
until StoryCluePopUp/Panel/Ok 10
wait 1
look 46b-HilltopClue
tap StoryCluePopUp/Panel/Ok
gone StoryCluePopUp
until Narration/Dialog/Bubble/Continue
tap Narration/Dialog/Bubble/Continue
gone Narration/Dialog/Bubble 10
wait 1)";

class Looks : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    DriverOptions Options() const override {
        return {.screenSize = GetParam().size, .locale = GetParam().locale, .contentFolders = {_mapSwitch.Path()}};
    }

    /// What the engagement service hands out from the next launch on.
    void SwitchTheMap(bool on) const {
        const std::filesystem::path resources = _mapSwitch.Path() / "backend" / "resources.json";
        if (on) {
            std::filesystem::create_directories(resources.parent_path());
            std::ofstream(resources) << R"({"WorldMap": {"enabled": 1}})";
        } else {
            std::filesystem::remove(resources);
        }
    }

private:
    TemporaryFolder _mapSwitch;
};

/// Every screen of the tour, from the consent on, with no text out of its box and no button past the edge of the
/// screen: English at 16:9, and Spanish and German, the longest, in the widest and the narrowest shape. Once every
/// level is won, the map is switched on for a look at the hilltop's map, and off again.
TEST_P(Looks, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    const std::string tour = Tour(GetParam().language);
    ASSERT_NE(tour.find("look "), std::string::npos);
    const std::size_t end = tour.find(AtTheEnd);
    ASSERT_NE(end, std::string::npos);
    Play(tour.substr(0, end + AtTheEnd.size()));

    SwitchTheMap(true);
    Play(HilltopMap);
    ASSERT_TRUE(Scenes::Find("Map/Themes/Pancakes"));
    auto& blimp = *Scenes::Find("Map/BonusLevels/Bonus2")->GetComponent<BonusLevelBlimp>();
    ASSERT_EQ(blimp.GetState(), BonusLevelButton::State::Locked) << "bonus levels are switched off";
    // As the engagement service would switch them on, with this one just played.
    ConfigPlugin::Current()->BonusLevels.Enabled = true;
    blimp.BonusLevelData().LockedUntil = TimeManager::Instance()->GetServerUTC().AddMinutes(90);
    Scenes::FindComponent<WorldMapLayout>()->Layout();
    ConfigPlugin::Current()->BonusLevels.Enabled = false;
    Play("wait 1\ntap Map/BonusLevels/Bonus2/Blimp\nuntil GenericInfoPopUp/Okay\nwait 1\nlook 46c-BlimpCoolingDown\n"
         "tap GenericInfoPopUp/Okay\ngone GenericInfoPopUp");
    SwitchTheMap(false);

    Play(tour.substr(end + AtTheEnd.size()));
    // The tour has the back end turn the start down once, to show its alert.
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
}

/// English at 16:9, and Spanish and German, the longest, in the widest and the narrowest shape.
const auto Screens =
    testing::Values(Screen{"English", "C", {1920, 1080}}, Screen{"Spanish", "es_ES.UTF-8", {2400, 1080}},
                    Screen{"Spanish", "es_ES.UTF-8", {1440, 1080}}, Screen{"German", "de_DE.UTF-8", {2400, 1080}},
                    Screen{"German", "de_DE.UTF-8", {1440, 1080}});

std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
    return fmt::format("{}{}x{}", info.param.language, info.param.size.x, info.param.size.y);
}

INSTANTIATE_TEST_SUITE_P(Tour, Looks, Screens, ScreenName);

/// The screens of the world map, which ships switched off, on the tour's screens. The map's letter and first memory,
/// which nothing opens yet, are checked over the last screen.
class LooksOnTheMap : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    DriverOptions Options() const override {
        return {.screenSize = GetParam().size,
                .locale = GetParam().locale,
                .contentFolders = {Engine::InstallFolder() / "looks" / "worldmap"}};
    }
};

TEST_P(LooksOnTheMap, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    Play(Tour(GetParam().language, "WorldMap.txt"));
    LetterPopUp::Show();
    Play("until LetterPopUp/Panel/Okay\nwait 1\nlook 06-Letter\ntap LetterPopUp/Panel/Okay\ngone LetterPopUp");
    FirstMemoryPopUp::Show();
    Play("until FirstMemoryPopUp/Panel/Okay\nwait 1\nlook 07-FirstMemory\nback\ngone FirstMemoryPopUp");
}

INSTANTIATE_TEST_SUITE_P(Tour, LooksOnTheMap, Screens, ScreenName);

/// The account pop-ups that no tap reaches on this platform, over the debug tools' state, on the tour's screens.
class LooksOfTheAccountPopUps : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    DriverOptions Options() const override { return {.screenSize = GetParam().size, .locale = GetParam().locale}; }
};

TEST_P(LooksOfTheAccountPopUps, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    Play(Tour(GetParam().language, "AccountPopUps.txt"));
}

INSTANTIATE_TEST_SUITE_P(Tour, LooksOfTheAccountPopUps, Screens, ScreenName);

} // namespace
