/*
 * Groups the SVG files under art/ by folder and plans one job for each folder that has sprites.
 * The job opens the defaults files that apply, reads the sprites with them, checks the names and
 * writes the atlas. Defaults files are inputs but never sources of sprites, so a folder that holds
 * nothing else gets no job.
 */
#include "content/art/AtlasWriter.h"
#include "content/art/SpriteReader.h"
#include "content/builder/BuildStep.h"
#include "engine/assets/ContentError.h"

#include <fmt/core.h>

#include <list>

namespace {

constexpr std::string_view ArtFolder = "art/";
constexpr std::string_view DefaultsFile = "_defaults.svg";
/// To be raised whenever the code in art/ would build the same sources differently.
constexpr std::string_view Version = "1";

using Paths = std::vector<std::filesystem::path>;

/// The defaults files of a folder and of those above it, nearest first.
Paths DefaultsOf(const std::filesystem::path& artFolder, std::filesystem::path folder) {
    Paths defaults;
    // For "a/b" this looks in "a/b", "a" and the art folder itself, which is the empty path, and
    // then stops. The folder must be relative: the parent of an absolute path never becomes empty.
    for (;; folder = folder.parent_path()) {
        if (const std::filesystem::path file = artFolder / folder / DefaultsFile; std::filesystem::exists(file)) {
            defaults.push_back(file);
        }
        if (folder.empty()) {
            return defaults;
        }
    }
}

void RequireSoundNames(std::span<const SpriteSource> sprites) {
    // The keys point into the sprites' own names, so the sprites must stay put while this map
    // lives.
    std::map<std::string_view, const SpriteSource*> byName;
    for (const SpriteSource& sprite : sprites) {
        if (sprite.name.empty() || sprite.name.find_first_of("\"&<>") != std::string::npos) {
            throw ContentError(fmt::format("{}: \"{}\" cannot be a sprite's name", sprite.where, sprite.name));
        }
        // A second sprite of the same name leaves the first in the map, so the message can give
        // both places.
        if (const auto [other, isFirst] = byName.emplace(sprite.name, &sprite); !isFirst) {
            throw ContentError(
                fmt::format("{}: {} makes a sprite \"{}\" too", sprite.where, other->second->where, sprite.name));
        }
    }
}

std::vector<SpriteSource> ReadFolder(const Paths& files, const Paths& defaultsFiles) {
    // A list, because its elements never move: the pointers in `defaults` would dangle if a vector
    // grew.
    std::list<SvgFile> opened;
    std::vector<const SvgFile*> defaults;
    for (const std::filesystem::path& path : defaultsFiles) {
        defaults.push_back(&opened.emplace_back(path));
    }
    std::vector<SpriteSource> sprites;
    for (const std::filesystem::path& path : files) {
        std::ranges::move(ReadSprites(SvgFile(path), defaults), std::back_inserter(sprites));
    }
    RequireSoundNames(sprites);
    return sprites;
}

/// Builds the SVG files of each art folder into one atlas.
class ArtStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        std::map<std::string, Paths> folders;
        for (const SourceFile& source : plan.Claim(ArtFolder, ".svg")) {
            if (source.path.filename() != DefaultsFile) {
                // "art/ui/a.svg" goes to "ui", and a file directly in art/ to the empty name.
                folders[std::filesystem::path(source.name.substr(ArtFolder.size())).parent_path()].push_back(
                    source.path);
            }
        }
        for (const auto& [folder, files] : folders) {
            const Paths defaults = DefaultsOf(plan.SourceFolder() / ArtFolder, folder);
            BuildJob job{.name = std::string(ArtFolder) + folder, .recipe = std::string(Version), .inputs = files};
            // The defaults shape the atlas as much as the sprites' own files do, so they count as
            // inputs.
            job.inputs.insert(job.inputs.end(), defaults.begin(), defaults.end());
            // Captured by copy, as the job may run when these locals are gone.
            job.run = [folder, files, defaults](JobContext& context) {
                WriteAtlas(folder, ReadFolder(files, defaults), context);
            };
            plan.Add(std::move(job));
        }
    }
};

} // namespace

REGISTER_BUILD_STEP(ArtStep);
