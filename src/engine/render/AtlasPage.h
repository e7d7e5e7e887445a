#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The texels of one texture of an atlas, and their file format: the size, then the texels as the graphics card
/// wants them, compressed in a way that unpacks many times faster than PNG.
struct AtlasPage {
    Int2 size{0};
    /// Premultiplied, with the bytes of each in the order red, green, blue, alpha. The top row comes first.
    std::vector<std::uint32_t> texels;

    static constexpr int MaxSide = 4096;

    /// A transparent page.
    static AtlasPage Blank(Int2 size);

    /// Both throw `ContentError`, naming `fileName`, when the bytes are damaged.
    static Int2 SizeOf(std::string_view bytes, std::string_view fileName);
    static AtlasPage Decode(std::string_view bytes, std::string_view fileName);
    std::string Encode() const;

    std::uint32_t& At(int x, int y) { return texels[std::size_t(y) * size.x + x]; }
    std::uint32_t At(int x, int y) const { return texels[std::size_t(y) * size.x + x]; }
};
