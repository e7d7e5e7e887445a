/*
 * Plans a single job for all configuration sources, or none when there are no sources. The job
 * joins them, refuses any that nothing includes, and emits the list of levels and the packed
 * configuration. Both come from the same joined sources, so they cannot disagree.
 */
#include "content/builder/BuildStep.h"
#include "content/config/ConfigSources.h"
#include "engine/assets/ContentError.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigFile.h"
#include "game/data/config/LevelInfo.h"
#include "providers/settings/Settings.h"

namespace {

/// Every sublevel of the ordinary houses, in play order.
std::string ListLevels(const GameConfig::Config& config) {
    std::string csv = "Level\n";
    for (const Utilities::LevelInfo& address : Utilities::LevelInfo::All(config)) {
        csv += address.ToString() + "\n";
    }
    return csv;
}

/// Joins and enciphers the game's configuration, and derives the level list from it.
class ConfigStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        const std::vector<SourceFile> sources = plan.Claim(ConfigSources::Folder);
        if (sources.empty()) {
            return;
        }
        const std::filesystem::path folder = plan.SourceFolder();
        // The shipped settings are an input because Pack is given what is read from them.
        BuildJob job{.name = ConfigSources::MainFile, .recipe = "1", .inputs = {folder / Settings::ShippedFile}};
        for (const SourceFile& source : sources) {
            // The names are part of the recipe, so adding, removing or renaming a source changes
            // it. With sources named a and b it reads "1 a b".
            job.recipe += " " + source.name;
            job.inputs.push_back(source.path);
        }
        job.run = [folder, sources](JobContext& context) { Build(folder, sources, context); };
        plan.Add(std::move(job));
    }

private:
    static void Build(const std::filesystem::path& folder, const std::vector<SourceFile>& sources, JobContext& job) {
        const ConfigSources joined(folder);
        for (const SourceFile& source : sources) {
            // Without this check, a file that somebody forgot to include would be missing from the
            // game without a word.
            if (!joined.Includes(source.name)) {
                throw ContentError(source.name + ":1: nothing includes this file");
            }
        }
        job.Emit("Levels.csv", ListLevels(*joined.ReadStrictly()));
        job.Emit(GameConfig::ConfigFile::Name,
                 GameConfig::ConfigFile::Pack(joined.Xml(),
                                              Settings::Read(folder / Settings::ShippedFile, Settings::ShippedFile)));
    }
};

} // namespace

REGISTER_BUILD_STEP(ConfigStep);
