#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"

#include <optional>

namespace {

constexpr std::string_view PageMark = "OggS";
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t PageFlagsAt = 5;
constexpr std::size_t PageFrameCountAt = 6;
constexpr unsigned LastPageFlag = 4;

constexpr std::string_view VorbisMark = "\x01vorbis";
constexpr std::size_t VorbisMarkAt = 28;
constexpr std::size_t VorbisRateAt = 40;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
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
    for (const unsigned char segmentSize : ogg.substr(PageHeaderSize, segments)) {
        size += segmentSize;
    }
    return size <= ogg.size() ? std::optional(ogg.substr(0, size)) : std::nullopt;
}

/// The last page counts the frames of the whole stream, so the length is known without setting up a decoder.
std::optional<float> LengthOf(std::string_view ogg) {
    std::optional<std::string_view> page = FirstPage(ogg);
    if (!page || page->size() < VorbisRateAt + 4 || !page->substr(VorbisMarkAt).starts_with(VorbisMark)) {
        return std::nullopt;
    }
    const std::uint64_t rate = LittleEndian(page->substr(VorbisRateAt, 4));
    while (page && !((*page)[PageFlagsAt] & LastPageFlag)) {
        ogg.remove_prefix(page->size());
        page = FirstPage(ogg);
    }
    if (!page || rate == 0) {
        return std::nullopt;
    }
    return static_cast<float>(LittleEndian(page->substr(PageFrameCountAt, 8))) / static_cast<float>(rate);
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
    clip->_length = static_cast<float>(samples.size()) / (Channels * SampleRate);
    clip->_samples = std::move(samples);
    return clip;
}
