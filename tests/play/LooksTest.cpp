#include "engine/Engine.h"
#include "game/worldmap/FirstMemoryPopUp.h"
#include "game/worldmap/LetterPopUp.h"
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

class Looks : public PlayTest, public testing::WithParamInterface<Screen> {
protected:
    DriverOptions Options() const override { return {.screenSize = GetParam().size, .locale = GetParam().locale}; }
};

/// Every screen of the tour, from the consent on, with no text out of its box and no button past the edge of the
/// screen: English at 16:9, and Spanish and German, the longest, in the widest and the narrowest shape.
TEST_P(Looks, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    const std::string tour = Tour(GetParam().language);
    ASSERT_NE(tour.find("look "), std::string::npos);
    Play(tour);
    // The tour has the back end turn the start down once, to show its alert.
    EXPECT_TRUE(log.TakeError("SERVER ERROR"));
}

INSTANTIATE_TEST_SUITE_P(Tour, Looks,
                         testing::Values(Screen{"English", "C", {1920, 1080}},
                                         Screen{"Spanish", "es_ES.UTF-8", {2400, 1080}},
                                         Screen{"Spanish", "es_ES.UTF-8", {1440, 1080}},
                                         Screen{"German", "de_DE.UTF-8", {2400, 1080}},
                                         Screen{"German", "de_DE.UTF-8", {1440, 1080}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}{}x{}", info.param.language, info.param.size.x, info.param.size.y);
                         });

/// The screens of the world map, which ships switched off, in English at 16:9; `tools/looks/looks` draws them in each
/// language. The map's letter and first memory, which nothing opens yet, are checked over the last screen.
class LooksOnTheMap : public PlayTest {
protected:
    DriverOptions Options() const override {
        return {.screenSize = {1920, 1080}, .contentFolders = {Engine::InstallFolder() / "looks" / "worldmap"}};
    }
};

TEST_F(LooksOnTheMap, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    Play(Tour("English", "WorldMap.txt"));
    LetterPopUp::Show();
    Play("until LetterPopUp/Panel/Okay\nwait 1\nlook 06-Letter\ntap LetterPopUp/Panel/Okay\ngone LetterPopUp");
    FirstMemoryPopUp::Show();
    Play("until FirstMemoryPopUp/Panel/Okay\nwait 1\nlook 07-FirstMemory\nback\ngone FirstMemoryPopUp");
}

} // namespace
