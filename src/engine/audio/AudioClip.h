#pragma once

#include "engine/assets/Assets.h"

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

private:
    friend class AudioDevice;

    struct Decoded;

    std::string _name;
    float _length = 0;
    std::string _encoded;
    std::vector<float> _samples;
    mutable std::shared_ptr<Decoded> _decoded;
};
