#include "content/builder/BuildStep.h"
#include "content/sound/Studio.h"

namespace {

constexpr std::string_view Extension = ".xml";

void AddRecording(BuildPlan& plan, const SourceFile& source, bool numbersVariations) {
    const auto record = [=](JobContext& job) {
        const std::string stem = source.name.substr(0, source.name.size() - Extension.size());
        std::size_t variation = 0;
        for (std::string& ogg : Studio::Record(Recipe::Read(source.path), job)) {
            job.Emit(numbersVariations ? fmt::format("{}.{}.ogg", stem, variation++) : stem + ".ogg", std::move(ogg));
        }
    };
    plan.Add({.name = "record " + source.name,
              .recipe = std::string(Studio::Version),
              .inputs = {source.path},
              .cached = true,
              .run = record});
}

/// Records the tunes and the sound groups.
class SoundStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        for (const SourceFile& source : plan.Claim("sounds/music/", Extension)) {
            AddRecording(plan, source, false);
        }
        for (const SourceFile& source : plan.Claim("sounds/groups/", Extension)) {
            AddRecording(plan, source, true);
            // The game reads the group's settings from the source itself, so that its complaints name the right line.
            plan.AddCopy(source.path, source.name);
        }
    }
};

} // namespace

REGISTER_BUILD_STEP(SoundStep);
