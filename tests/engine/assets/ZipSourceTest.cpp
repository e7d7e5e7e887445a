/*
 * Writes archives into a temporary folder and reads them back, once with a file of five million
 * bytes and once with a header that promises far more than is stored. The second must end in a
 * ContentError that names the file.
 */
#include "engine/assets/ZipSource.h"

#include "engine/assets/ContentError.h"
#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Puts `claimed` in both places where the archive gives the unpacked size of its only file.
void ClaimUnpackedSize(const std::filesystem::path& file, std::uint32_t claimed) {
    std::fstream archive(file, std::ios::binary | std::ios::in | std::ios::out);
    const std::string bytes{std::istreambuf_iterator<char>(archive), {}};
    // In the ZIP format the unpacked size lies 22 bytes into the local header and 24 bytes into
    // the central directory entry.
    for (const auto [header, offset] : {std::pair{"PK\x03\x04", 22}, {"PK\x01\x02", 24}}) {
        archive.seekp(static_cast<std::streamoff>(bytes.find(header) + offset));
        archive.write(reinterpret_cast<const char*>(&claimed), sizeof claimed);
    }
}

TEST(ZipSourceTest, ReadsFilesLargerThanOneReadAndRefusesOneThatHoldsLessThanItClaims) {
    const TemporaryFolder folder;
    std::string large(5'000'000, '\0');
    for (std::size_t index = 0; index < large.size(); ++index) {
        // The pattern repeats after 251 bytes, a prime, so a block dropped or read twice at a
        // power of two shifts the bytes and shows up.
        large[index] = static_cast<char>(index * 7919 % 251);
    }
    ZipSource::Write(folder.Path() / "large.zip", {{"large.bin", large}});
    EXPECT_EQ(ZipSource(folder.Path() / "large.zip").Read("large.bin"), large);

    ZipSource::Write(folder.Path() / "claims.zip", {{"scenes/A.xml", "<Scene/>"}});
    ClaimUnpackedSize(folder.Path() / "claims.zip", 900'000'000);
    const ZipSource claims(folder.Path() / "claims.zip");
    EXPECT_THAT([&] { claims.Read("scenes/A.xml"); },
                ThrowsMessage<ContentError>(HasSubstr("scenes/A.xml is damaged")));
}

} // namespace
