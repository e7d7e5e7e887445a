/*
 * Packs a page as its raw width and height followed by one zstd frame of texels, and unpacks it
 * band by band. Building a page checks only the size and keeps a copy of the packed bytes, so
 * damage in the frame shows up when the rows are decoded. `Decode` uses the same path to fill a
 * whole bitmap.
 */
#include "engine/render/AtlasPage.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <zstd.h>

#include <bit>
#include <cstring>
#include <memory>
#include <new>

static_assert(std::endian::native == std::endian::little, "Pages are stored as they lie in memory.");

namespace {

constexpr std::size_t HeaderSize = sizeof(Int2);
constexpr int CompressionLevel = 3;
/// Texels are decoded this much at a time, whatever the page's size.
constexpr std::size_t BandBytes = 256 * 1024;
/// Pages are packed with windows of 2 MB at most; a frame that asks for more than this is not one of them.
constexpr int MostWindowLog = 23;

[[noreturn]] void ThrowDamaged(std::string_view file) {
    throw ContentError(fmt::format("{}: the picture is damaged", file));
}

// Bytes no longer than the header leave the size at zero, which the range check refuses.
// `DecodeRows` relies on this before it cuts the header off, and the limit on the sides bounds
// what is allocated.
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

// The decoder owns copies of the bytes and the name, since it can run after the arguments have
// gone.
AtlasPage::AtlasPage(const std::string& bytes, std::string_view file)
    : _texture(SizeOf(bytes, file),
               [bytes, name = std::string(file)](const Texture::RowSink& take) { DecodeRows(bytes, name, take); }) {}

Bitmap AtlasPage::Decode(std::string_view bytes, std::string_view file) {
    Bitmap page = Bitmap::Filled(SizeOf(bytes, file));
    auto next = page.texels.begin();
    DecodeRows(bytes, file, [&next](std::span<const Texel> rows) { next = std::ranges::copy(rows, next).out; });
    return page;
}

void AtlasPage::DecodeRows(std::string_view bytes, std::string_view file, const Texture::RowSink& take) {
    const Int2 size = SizeOf(bytes, file);
    bytes.remove_prefix(HeaderSize);
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    if (!stream || ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, MostWindowLog)) != 0) {
        throw std::bad_alloc();
    }
    // With texels of four bytes, a width of 4096 takes 16384 bytes a row, so a band has 262144 /
    // 16384 = 16 rows. The minimum of one row keeps the loop moving.
    const int bandRows = std::max(1, static_cast<int>(BandBytes / (sizeof(Texel) * size.x)));
    std::vector<Texel> band(std::size_t(std::min(bandRows, size.y)) * size.x);
    ZSTD_inBuffer in{.src = bytes.data(), .size = bytes.size(), .pos = 0};
    std::size_t left = 1;
    for (int first = 0; first < size.y; first += bandRows) {
        const int rows = std::min(bandRows, size.y - first);
        // The output ends exactly at the band's last row, so the decoder stops there and goes on
        // from that point for the next band.
        ZSTD_outBuffer out{.dst = band.data(), .size = std::size_t(rows) * size.x * sizeof(Texel), .pos = 0};
        while (out.pos < out.size) {
            const std::size_t read = in.pos;
            const std::size_t written = out.pos;
            left = ZSTD_decompressStream(stream.get(), &out, &in);
            // An error, a frame that ended short, or one that is cut off.
            if (ZSTD_isError(left) != 0 || (left == 0 && out.pos < out.size) ||
                (in.pos == read && out.pos == written)) {
                ThrowDamaged(file);
            }
        }
        // The next band overwrites this buffer, so `take` must be done with the span when it
        // returns.
        take(std::span(band.data(), std::size_t(rows) * size.x));
    }
    // The frame must end with the last row, and nothing may follow it.
    while (left != 0) {
        const std::size_t read = in.pos;
        // With no room for output, only what closes the frame can still be used up; a frame
        // holding more texels than the size allows stops advancing and is refused.
        ZSTD_outBuffer none{.dst = nullptr, .size = 0, .pos = 0};
        left = ZSTD_decompressStream(stream.get(), &none, &in);
        if (ZSTD_isError(left) != 0 || (left != 0 && in.pos == read)) {
            ThrowDamaged(file);
        }
    }
    if (in.pos != in.size) {
        ThrowDamaged(file);
    }
}

std::string AtlasPage::Encode(const Bitmap& bitmap) {
    const std::size_t plainSize = std::span(bitmap.texels).size_bytes();
    // Room for the worst case, so that packing cannot run out of space; the unused tail is cut off
    // below.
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
