// Bundles as they arrive: the manifest that lists them with their checksums and what each needs, and the archives
// themselves, which are checked before they are mounted. An input that begins as a zip archive is taken for one.

#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ZipSource.h"
#include "engine/platform/TemporaryFolder.h"
#include "fuzz/support/FuzzInput.h"

#include <fstream>

namespace {

void ReadManifest(std::string_view bytes) {
    const BundleManifest manifest = BundleManifest::FromJson(bytes, "AssetBundleManifest.json");
    for (const auto& [name, entry] : manifest.bundles) {
        manifest.AllDependencies(name);
    }
}

/// An archive is opened from a file, as a downloaded bundle is, and read through once it has passed its check.
void ReadArchive(std::string_view bytes) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "bundle.zip";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    BundleChecksum::OfFile(file);
    const ZipSource archive(file);
    archive.Verify();
    for (const std::string& path : archive.List("")) {
        archive.Exists(path);
        archive.Read(path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = FuzzInput::Bytes(data, size);
    return FuzzInput::Refusing<ContentError>(
        [&] { bytes.starts_with("PK") ? ReadArchive(bytes) : ReadManifest(bytes); });
}
