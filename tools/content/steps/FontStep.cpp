/*
 * Plans a copy of each listed system font into fonts/, for game content only.
 */
#include "content/builder/BuildStep.h"

namespace {

constexpr std::array SystemFonts{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

/// Ships the game's fonts, taken from the system's font packages.
class FontStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        if (!plan.IsGameContent()) {
            return;
        }
        // Only the file name is kept, so two listed fonts must not share one.
        for (const std::filesystem::path font : SystemFonts) {
            plan.AddCopy(font, "fonts/" + font.filename().string());
        }
    }
};

} // namespace

REGISTER_BUILD_STEP(FontStep);
