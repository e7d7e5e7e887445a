#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <vector>

class Engine;

/// What to show of the thing previewed. Each kind has its own defaults for what is not given.
struct PreviewOptions {
    std::string name;
    /// Of each picture, in pixels.
    std::optional<Int2> size;
    /// When the last picture is taken, in seconds; the others are spread evenly before it.
    std::optional<float> time;
    std::optional<int> frames;
    /// Of a rig: by default every animation, in the first skin.
    std::vector<std::string> animations;
    std::vector<std::string> skins;
};

/// Draws content, through the game's own renderer, as one picture or as a contact sheet. Each function wants an engine
/// in which nothing is loaded yet, and throws when the thing is missing or faulty.
namespace Preview {

Bitmap OfScene(Engine& engine, const PreviewOptions& options);
/// Gives the template the canvas or the camera that it lacks, and plays its particles.
Bitmap OfTemplate(Engine& engine, const PreviewOptions& options);
/// A row for each skin and animation.
Bitmap OfRig(Engine& engine, const PreviewOptions& options);
/// Every sprite in an art folder and below it.
Bitmap OfSprites(Engine& engine, const PreviewOptions& options);

} // namespace Preview
