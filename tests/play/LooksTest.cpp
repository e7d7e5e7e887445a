#include "engine/Engine.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

struct Screen {
    const char* language;
    Int2 size;
};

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
    DriverOptions Options() const override { return {.screenSize = GetParam().size}; }
};

/// Every screen of the tour, in the widest and the narrowest shape and in each language, with no text out of its box
/// and no button past the edge of the screen. German, the longest, is seen in both shapes.
TEST_P(Looks, KeepEveryTextInItsBoxAndEveryButtonOnTheScreen) {
    const std::string tour = Tour(GetParam().language);
    ASSERT_NE(tour.find("look "), std::string::npos);
    Play(tour);
}

INSTANTIATE_TEST_SUITE_P(Tour, Looks,
                         testing::Values(Screen{"English", {1440, 1080}}, Screen{"Spanish", {2400, 1080}},
                                         Screen{"German", {2400, 1080}}, Screen{"German", {1440, 1080}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}{}x{}", info.param.language, info.param.size.x, info.param.size.y);
                         });

} // namespace
