#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A premultiplied colour whose bytes lie in the order red, green, blue, alpha.
using Texel = std::uint32_t;

Texel ToTexel(const Color& color);
Color ToColor(Texel texel);

/// A picture in memory. The top row comes first, and y counts down from it.
struct Bitmap {
    Int2 size{0};
    std::vector<Texel> texels;

    static Bitmap Filled(Int2 size, const Color& color = Color::Clear());

    /// Reads PNG or JPEG. Throws `ContentError`, naming `fileName`, when the bytes are neither or are damaged.
    static Bitmap Decode(std::string_view bytes, std::string_view fileName);
    std::string EncodePng() const;
    /// Makes the folders that are missing. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Texel& At(int x, int y) { return texels[std::size_t(y) * size.x + x]; }
    Texel At(int x, int y) const { return texels[std::size_t(y) * size.x + x]; }

    /// Copies another picture in, with its top left at `corner`. Throws when it does not fit.
    void Paste(const Bitmap& picture, Int2 corner);
};
