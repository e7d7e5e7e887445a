#include "engine/render/AtlasPage.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <zstd.h>

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Pages are stored as they lie in memory.");

namespace {

constexpr std::size_t HeaderSize = sizeof(Int2);
constexpr int CompressionLevel = 3;

[[noreturn]] void ThrowDamaged(std::string_view file) {
    throw ContentError(fmt::format("{}: the picture is damaged", file));
}

Int2 SizeOf(std::string_view bytes, std::string_view file) {
    Int2 size(0);
    if (bytes.size() > HeaderSize) {
        std::memcpy(&size, bytes.data(), HeaderSize);
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > AtlasPage::MaxSide) {
        ThrowDamaged(file);
    }
    return size;
}

} // namespace

Asset<AtlasPage> AtlasPage::Load(std::string_view file) {
    return std::make_shared<AtlasPage>(Files::Read(file), file);
}

AtlasPage::AtlasPage(const std::string& bytes, std::string_view file)
    : _texture(SizeOf(bytes, file), [bytes, name = std::string(file)] { return Decode(bytes, name); }) {}

Bitmap AtlasPage::Decode(std::string_view bytes, std::string_view file) {
    Bitmap page = Bitmap::Filled(SizeOf(bytes, file));
    bytes.remove_prefix(HeaderSize);
    const std::size_t expected = std::span(page.texels).size_bytes();
    if (ZSTD_decompress(page.texels.data(), expected, bytes.data(), bytes.size()) != expected) {
        ThrowDamaged(file);
    }
    return page;
}

std::string AtlasPage::Encode(const Bitmap& bitmap) {
    const std::size_t plainSize = std::span(bitmap.texels).size_bytes();
    std::string bytes(HeaderSize + ZSTD_compressBound(plainSize), '\0');
    std::memcpy(bytes.data(), &bitmap.size, HeaderSize);
    const std::size_t packedSize = ZSTD_compress(bytes.data() + HeaderSize, bytes.size() - HeaderSize,
                                                 bitmap.texels.data(), plainSize, CompressionLevel);
    if (ZSTD_isError(packedSize) != 0) {
        throw std::runtime_error(ZSTD_getErrorName(packedSize));
    }
    bytes.resize(HeaderSize + packedSize);
    return bytes;
}
