#include "engine/render/AtlasPage.h"

#include "engine/assets/ContentError.h"

#include <fmt/core.h>
#include <zstd.h>

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Pages are stored as they lie in memory.");

namespace {

constexpr std::size_t HeaderSize = sizeof(Int2);
constexpr int CompressionLevel = 3;

[[noreturn]] void ThrowDamaged(std::string_view fileName) {
    throw ContentError(fmt::format("{}: the picture is damaged", fileName));
}

} // namespace

AtlasPage AtlasPage::Blank(Int2 size) {
    return {size, std::vector<std::uint32_t>(std::size_t(size.x) * size.y)};
}

Int2 AtlasPage::SizeOf(std::string_view bytes, std::string_view fileName) {
    Int2 size(0);
    if (bytes.size() > HeaderSize) {
        std::memcpy(&size, bytes.data(), HeaderSize);
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MaxSide) {
        ThrowDamaged(fileName);
    }
    return size;
}

AtlasPage AtlasPage::Decode(std::string_view bytes, std::string_view fileName) {
    AtlasPage page = Blank(SizeOf(bytes, fileName));
    bytes.remove_prefix(HeaderSize);
    const std::size_t expected = std::span(page.texels).size_bytes();
    if (ZSTD_decompress(page.texels.data(), expected, bytes.data(), bytes.size()) != expected) {
        ThrowDamaged(fileName);
    }
    return page;
}

std::string AtlasPage::Encode() const {
    const std::size_t plainSize = std::span(texels).size_bytes();
    std::string bytes(HeaderSize + ZSTD_compressBound(plainSize), '\0');
    std::memcpy(bytes.data(), &size, HeaderSize);
    const std::size_t packedSize =
        ZSTD_compress(bytes.data() + HeaderSize, bytes.size() - HeaderSize, texels.data(), plainSize, CompressionLevel);
    if (ZSTD_isError(packedSize) != 0) {
        throw std::runtime_error(ZSTD_getErrorName(packedSize));
    }
    bytes.resize(HeaderSize + packedSize);
    return bytes;
}
