#pragma once

#include "engine/assets/BundleManifest.h"
#include "engine/assets/FileSource.h"
#include "engine/core/Owner.h"
#include "engine/core/Statics.h"

#include <memory>
#include <optional>

/// An archive of content that is loaded in the background, checked, and then mounted in `Files` for as long as this
/// object lives. Letting go of it unloads it, or gives up a load that is under way. A routine can `co_await` it.
///
/// Downloads are cached. The cached file is checked before every use, and one that fails is fetched again, so
/// nothing that happens to a download can spoil a later one.
class Bundle final : public Owner {
public:
    /// A download fails when nothing arrives for this long.
    static inline UntilQuit<float> StallSeconds{15.0f};

    /// From a file on this device. Without a checksum, each file inside is checked against its own CRC.
    static std::shared_ptr<Bundle> Open(std::filesystem::path file, std::optional<BundleChecksum> checksum = {});
    /// Cached by the last part of the address and the checksum, so a bundle that has only moved is not fetched again.
    static std::shared_ptr<Bundle> Download(std::string url, BundleChecksum checksum);
    /// For a bundle that no manifest lists. Cached by the whole address and the version.
    static std::shared_ptr<Bundle> DownloadVersion(std::string url, std::uint32_t version);

    ~Bundle() override;

    bool IsDone() const { return IsLoaded() || !_error.empty(); }
    bool IsLoaded() const { return _contents != nullptr; }
    /// Why the load failed, naming the file or address. Nothing is logged: that is left to the caller.
    const std::string& Error() const { return _error; }
    /// The bundle's own files; null until it is loaded.
    const FileSource* Contents() const { return _contents.get(); }

private:
    struct Inspection;

    Bundle(std::filesystem::path file, std::string url, std::optional<BundleChecksum> checksum);

    void Inspect();
    void HandleInspected(const Inspection& inspection);
    void Fetch();

    std::filesystem::path _file;
    /// Empty for a bundle on this device; otherwise `_file` is its place in the cache.
    std::string _url;
    std::optional<BundleChecksum> _checksum;
    bool _wasFetched = false;
    std::string _error;
    std::shared_ptr<const FileSource> _contents;
};
