#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// Turns the bytes of an MP4 file into pictures and sound. It opens no file or address, whatever the bytes say, and
/// throws `std::runtime_error` when they are damaged. For any one thread at a time.
class VideoDecoder {
public:
    /// Takes the file apart and decodes all of its sound.
    explicit VideoDecoder(std::string_view mp4);
    ~VideoDecoder();

    double Length() const;
    /// In the form of `AudioClip`; empty for a silent film.
    std::vector<float> TakeSoundtrack();

    /// The last picture that is due at this many seconds; none when an earlier call has answered that one.
    std::optional<Bitmap> PictureAt(double seconds);

private:
    class Pictures;

    std::unique_ptr<Pictures> _pictures;
    std::vector<float> _soundtrack;
    double _length = 0;
};
