#pragma once

#include "engine/assets/Assets.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

/// One recording. It knows its length from the start, but stays encoded until a device has to play it.
class AudioClip {
public:
    /// The form in which everything is mixed: interleaved stereo floats at this rate.
    static constexpr int SampleRate = 48'000;
    static constexpr int Channels = 2;

    /// Reads the Ogg Vorbis file at this path of `Files`.
    static Asset<AudioClip> Load(std::string_view path);
    static Asset<AudioClip> FromSamples(std::string name, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    /// The Ogg file; empty for a clip made from samples.
    const std::string& Encoded() const { return _encoded; }

    /// The first call decodes the clip. A long one is decoded on another thread, so that it costs no frame, and is
    /// null until that is done. Empty for a damaged clip, which is logged. Valid for as long as the clip.
    const std::vector<float>* Samples() const;

private:
    std::string _name;
    float _length = 0;
    std::string _encoded;
    mutable std::optional<std::vector<float>> _samples;
    /// Last, so that the decoding ends before what it reads.
    mutable std::future<std::vector<float>> _decoding;
};
