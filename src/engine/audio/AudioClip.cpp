/*
 * Holds an Ogg Vorbis file in memory, works out its length from the page headers and decodes it to
 * interleaved stereo floats when the samples are first wanted. Loading decodes no audio, and
 * refuses a file whose length cannot be told or is zero. Samples starts the decoding once, on
 * another thread or on the spot depending on the length, and from then on returns the same vector.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/core/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

/// Seconds. A clip up to this long is decoded on the spot, so that a tap is answered without delay.
constexpr float LongestDecodedAtOnce = 0.6f;

constexpr std::string_view PageMark = "OggS";
// The fixed part of a page header. Its last byte counts the segments, and one size byte for each
// of them follows.
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t PageFlagsAt = 5;
constexpr std::size_t PageFrameCountAt = 6;
constexpr unsigned LastPageFlag = 4;

constexpr std::string_view VorbisMark = "\x01vorbis";
// Behind the fixed header and a single segment size: 27 + 1.
constexpr std::size_t VorbisMarkAt = 28;
// Behind the mark (7 bytes), the version (4) and the channel count (1): 28 + 12.
constexpr std::size_t VorbisRateAt = 40;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // Goes from the last byte to the first, so the last ends up highest: 80 BB 00 00 gives 0xBB80,
    // which is 48000. Takes at most 8 bytes.
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

/// None when `ogg` does not begin with a whole page.
std::optional<std::string_view> FirstPage(std::string_view ogg) {
    if (ogg.size() < PageHeaderSize || !ogg.starts_with(PageMark)) {
        return std::nullopt;
    }
    const std::size_t segments = static_cast<unsigned char>(ogg[PageHeaderSize - 1]);
    std::size_t size = PageHeaderSize + segments;
    // Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294. If the size table itself
    // is cut off, `size` already exceeds the text and the result is none.
    for (const unsigned char segmentSize : ogg.substr(PageHeaderSize, segments)) {
        size += segmentSize;
    }
    return size <= ogg.size() ? std::optional(ogg.substr(0, size)) : std::nullopt;
}

/// The last page counts the frames of the whole stream, so the length is known without setting up a decoder.
std::optional<float> LengthOf(std::string_view ogg) {
    std::optional<std::string_view> page = FirstPage(ogg);
    // The size is tested before the mark, because substr throws when it starts beyond the end.
    if (!page || page->size() < VorbisRateAt + 4 || !page->substr(VorbisMarkAt).starts_with(VorbisMark)) {
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(page->substr(VorbisRateAt, 4));
    // Steps from page to page until one is flagged as the last. A cut-off or damaged page makes
    // `page` empty and ends the walk.
    while (page && !((*page)[PageFlagsAt] & LastPageFlag)) {
        ogg.remove_prefix(page->size());
        page = FirstPage(ogg);
    }
    if (!page || rate == 0) {
        return std::nullopt;
    }
    // 96000 frames at a rate of 48000 give 2 seconds.
    return static_cast<float>(LittleEndian(page->substr(PageFrameCountAt, 8))) / static_cast<float>(rate);
}

// Works like fread for vorbisfile: `source` is the view of what is still unread, shortened by each
// call, and 0 means the end.
std::size_t ReadBytes(void* buffer, std::size_t size, std::size_t count, void* source) {
    std::string_view& unread = *static_cast<std::string_view*>(source);
    const std::size_t copied = unread.copy(static_cast<char*>(buffer), size * count);
    unread.remove_prefix(copied);
    return copied / size;
}

/// Empty when the file is damaged or has another rate. The mixer library could decode it too, but it holds up the
/// device while it does, and the music would stutter.
std::vector<float> Decode(std::string_view ogg) {
    constexpr int FramesAtATime = 4096;
    OggVorbis_File file;
    // With no seek function the bytes are read as a plain stream, and with no close function they
    // stay the clip's own.
    if (ov_open_callbacks(&ogg, &file, nullptr, 0, {ReadBytes, nullptr, nullptr, nullptr}) != 0) {
        return {};
    }
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    std::vector<float> samples;
    float** sides = nullptr;
    // Only 0, the end, stops the loop; a negative count, an error, goes on to the check below.
    while (const long frames = ov_read_float(&file, &sides, FramesAtATime, nullptr)) {
        const vorbis_info& format = *ov_info(&file, -1);
        if (frames < 0 || format.rate != AudioClip::SampleRate) {
            return {};
        }
        for (long i = 0; i < frames; ++i) {
            samples.push_back(sides[0][i]);
            // Mono goes to both sides; of more than two channels the first two are used.
            samples.push_back(sides[format.channels > 1 ? 1 : 0][i]);
        }
    }
    return samples;
}

} // namespace

Asset<AudioClip> AudioClip::Load(std::string_view path) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = path;
    clip->_encoded = Files::Read(path);
    clip->_length = LengthOf(clip->_encoded).value_or(0);
    if (clip->_length == 0) {
        throw ContentError(fmt::format("{}: not a whole Ogg Vorbis file", path));
    }
    return clip;
}

Asset<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    // Every frame is two floats, so 96000 of them last 1 second. Has to be worked out before the
    // samples are moved away.
    clip->_length = static_cast<float>(samples.size()) / (Channels * SampleRate);
    clip->_samples = std::move(samples);
    return clip;
}

const std::vector<float>* AudioClip::Samples() const {
    if (!_samples) {
        if (!_decoding.valid()) {
            // Either way Decode reads `_encoded` through a view, so that string must not change
            // before it ends.
            const std::launch when = _length > LongestDecodedAtOnce ? std::launch::async : std::launch::deferred;
            _decoding = std::async(when, Decode, std::string_view(_encoded));
        }
        // A deferred decoding reports deferred, not timeout, so it passes here and runs on this
        // thread inside get().
        if (_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            return nullptr;
        }
        // An empty result is stored as well, so a damaged clip is decoded and logged just once.
        if (_samples = _decoding.get(); _samples->empty()) {
            Log::Error("{}: cannot be decoded", _name);
        }
    }
    return &*_samples;
}
