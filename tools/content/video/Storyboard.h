#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <string>
#include <vector>

/// A film made of still pictures, each under a moving camera, with a tune.
struct Storyboard {
    struct View {
        /// What is in the middle of the frame, as fractions of the picture from its top left.
        Vec2 centre{0.5f};
        float zoom = 1;
    };

    struct Shot {
        std::filesystem::path picture;
        float seconds = 0;
        /// How long it overlaps the shot before it; the first shot fades in from black.
        float fade = 0;
        View from;
        View to;
    };

    /// Throws `ContentError` with file and line.
    static Storyboard Read(const std::filesystem::path& path, const std::filesystem::path& contentFolder);

    float Length() const;

    std::vector<Shot> shots;
    /// The tune's recipe.
    std::filesystem::path tune;
    Int2 size{1280, 720};
    /// The film's path on the content endpoint; empty for one that ships with the game.
    std::string endpointPath;
};
