#include "engine/Engine.h"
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

std::string Tour(std::string_view language) {
    std::ifstream file(Engine::InstallFolder() / "looks" / "Tour.txt");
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

} // namespace
