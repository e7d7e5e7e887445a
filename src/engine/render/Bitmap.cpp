/*
 * Moves pictures between files and memory. Decode turns file bytes into premultiplied texels, and
 * EncodePng divides the alpha out again because PNG stores straight colour. SavePng writes what
 * EncodePng returns. Paste copies whole rows between pictures. Colours pass through ToTexel and
 * ToColor, which round to bytes, so a round trip can lose a little.
 */
#include "engine/render/Bitmap.h"

#include "engine/assets/ContentError.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <memory>

namespace {

using Channels = std::array<std::uint8_t, 4>;

constexpr int ChannelCount = 4;
constexpr int MaxSide = 8192;

// Written so that NaN fails the comparison and becomes 0. Half rounds up: 0.5 gives 127.5, hence
// 128.
std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(std::lround((fraction > 0 ? std::min(fraction, 1.0f) : 0) * 255));
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
Texel Premultiply(Channels channels) {
    for (int i = 0; i < 3; ++i) {
        channels[i] = static_cast<std::uint8_t>((channels[i] * channels[3] + 127) / 255);
    }
    return std::bit_cast<Texel>(channels);
}

Channels Straighten(Texel texel) {
    auto channels = std::bit_cast<Channels>(texel);
    const int alpha = channels[3];
    // Alpha 0 skips the division and leaves the channels as they are. The cap is for colour
    // brighter than its alpha: 200 at alpha 100 would give 510.
    for (int i = 0; i < 3 && alpha > 0; ++i) {
        channels[i] = static_cast<std::uint8_t>(std::min(255, (channels[i] * 255 + alpha / 2) / alpha));
    }
    return channels;
}

} // namespace

Texel ToTexel(const Color& color) {
    const float alpha = Clamp01(color.a);
    return std::bit_cast<Texel>(
        Channels{ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)});
}

Color ToColor(Texel texel) {
    const Channels channels = Straighten(texel);
    return Color{float(channels[0]), float(channels[1]), float(channels[2]), float(channels[3])} * (1.0f / 255);
}

Bitmap Bitmap::Filled(Int2 size, const Color& color) {
    return {size, std::vector<Texel>(std::size_t(size.x) * size.y, ToTexel(color))};
}

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view fileName) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    const bool knownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");

    Int2 size{0};
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(nullptr, stbi_image_free);
    // The size comes from the header alone, so an oversized picture is refused before its pixels
    // are unpacked.
    if (knownFormat && stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) &&
        std::max(size.x, size.y) <= MaxSide) {
        // Asks for four channels whatever the file holds, which the loop below relies on.
        decoded.reset(stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, ChannelCount));
    }
    if (!decoded) {
        throw ContentError(fmt::format("{}: not a picture that can be read", fileName));
    }

    Bitmap bitmap = Filled(size);
    const stbi_uc* pixel = decoded.get();
    for (Texel& texel : bitmap.texels) {
        texel = Premultiply({pixel[0], pixel[1], pixel[2], pixel[3]});
        pixel += ChannelCount;
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::vector<Channels> straight(texels.size());
    std::ranges::transform(texels, straight.begin(), Straighten);

    std::string png;
    // Captures nothing, since the library takes a plain function pointer; the string arrives
    // through `to`.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, ChannelCount, straight.data(), 0)) {
        throw std::runtime_error("Cannot encode a picture");
    }
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing before the test brings out errors that buffering would hide.
    if (!(std::ofstream(file, std::ios::binary) << EncodePng() << std::flush)) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

void Bitmap::Paste(const Bitmap& picture, Int2 corner) {
    const Int2 end = corner + picture.size;
    if (corner.x < 0 || corner.y < 0 || end.x > size.x || end.y > size.y) {
        throw std::out_of_range("A pasted picture does not fit");
    }
    // Without the width check, an empty picture would index a texel that does not exist.
    for (int y = 0; y < picture.size.y && picture.size.x > 0; ++y) {
        std::copy_n(&picture.texels[std::size_t(y) * picture.size.x], picture.size.x, &At(corner.x, corner.y + y));
    }
}
