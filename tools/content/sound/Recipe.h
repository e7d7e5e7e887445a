#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// One strand of a sound: a score for one instrument, or a synthesized wave. Times are seconds, levels decibels and
/// pitches semitones; docs/content.md explains each setting.
struct SoundLayer {
    /// File and line.
    std::string where;

    /// A whole ABC tune; empty for a synthesized layer.
    std::string score;
    /// Arguments for sox.
    std::vector<std::string> wave;
    std::vector<std::string> effects;

    std::optional<float> length;
    float attack = 0;
    std::optional<float> release;
    float glide = 0;

    std::vector<float> times;
    int scatter = 0;
    float scatterSpan = 0;
    float detune = 0;

    float level = 0;
    float pan = 0;

    /// A wave without a length, which runs through the whole of a loop.
    bool IsSteady() const { return score.empty() && !length; }
};

/// How a sound group or a tune is made.
struct Recipe {
    /// Throws `ContentError` with file and line.
    static Recipe Read(const std::filesystem::path& path);

    std::vector<SoundLayer> layers;
    /// In LUFS.
    float loudness = 0;
    /// Whether `loudness` is the average, and not that of the loudest moment.
    bool isSustained = false;
    std::optional<float> loopLength;
    /// The pitch of each.
    std::vector<float> variations;
};
