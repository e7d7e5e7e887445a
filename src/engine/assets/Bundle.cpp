#include "engine/assets/Bundle.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/assets/ZipSource.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Worker.h"

#include <chrono>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t LargestDownload = 512 << 20;
/// A partial file that nobody has written to for this long was left by a run that crashed.
constexpr std::chrono::hours AbandonedAfter(1);

UntilQuit<Worker> inspector;

/// Each bundle has a folder in the cache, which holds the edition that was loaded last.
fs::path CacheFile(std::string_view bundle, std::string_view edition) {
    const std::string folder = fmt::format("{:016x}", std::hash<std::string_view>()(bundle));
    return Folders::Cache() / "bundles" / folder / (Strings::EscapeUrl(edition) + ".zip");
}

void RemoveOtherEditions(const fs::path& keep) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(keep.parent_path(), ignored)) {
        const bool isBeingWritten = entry.path().extension() == AtomicFile::PartialExtension &&
                                    entry.last_write_time(ignored) > fs::file_time_type::clock::now() - AbandonedAfter;
        if (entry.path() != keep && !isBeingWritten) {
            fs::remove(entry.path(), ignored);
        }
    }
}

std::shared_ptr<const FileSource> OpenChecked(const fs::path& file, const std::optional<BundleChecksum>& checksum) {
    if (checksum && BundleChecksum::OfFile(file) != *checksum) {
        throw ContentError(fmt::format("{}: does not match the checksum in the manifest", file.string()));
    }
    auto archive = std::make_shared<ZipSource>(file);
    if (!checksum) {
        archive->Verify();
    }
    return archive;
}

} // namespace

struct Bundle::Inspection {
    /// Runs on the inspector's thread.
    static Inspection Of(const fs::path& file, const std::optional<BundleChecksum>& checksum, bool isInCache) {
        try {
            Inspection sound{.contents = OpenChecked(file, checksum)};
            if (isInCache) {
                RemoveOtherEditions(file);
            }
            return sound;
        } catch (const std::exception& exception) {
            if (std::error_code ignored; isInCache) {
                fs::remove(file, ignored);
            }
            return {.error = exception.what()};
        }
    }

    std::shared_ptr<const FileSource> contents;
    std::string error;
};

std::shared_ptr<Bundle> Bundle::Open(fs::path file, std::optional<BundleChecksum> checksum) {
    return std::shared_ptr<Bundle>(new Bundle(std::move(file), {}, std::move(checksum)));
}

std::shared_ptr<Bundle> Bundle::Download(std::string url, BundleChecksum checksum) {
    fs::path file = CacheFile(url.substr(url.rfind('/') + 1), checksum.hash);
    return std::shared_ptr<Bundle>(new Bundle(std::move(file), std::move(url), std::move(checksum)));
}

std::shared_ptr<Bundle> Bundle::DownloadVersion(std::string url, std::uint32_t version) {
    fs::path file = CacheFile(url, std::to_string(version));
    return std::shared_ptr<Bundle>(new Bundle(std::move(file), std::move(url), std::nullopt));
}

Bundle::Bundle(fs::path file, std::string url, std::optional<BundleChecksum> checksum)
    : _file(std::move(file)), _url(std::move(url)), _checksum(std::move(checksum)) {
    Inspect();
}

Bundle::~Bundle() {
    if (_contents) {
        Files::Unmount(*_contents);
        Assets::FreeUnused();
    }
}

void Bundle::Inspect() {
    const auto inspect = [file = _file, checksum = _checksum, isInCache = !_url.empty()] {
        return Inspection::Of(file, checksum, isInCache);
    };
    inspector->Run(inspect, {this, &Bundle::HandleInspected});
}

void Bundle::HandleInspected(const Inspection& inspection) {
    if (inspection.contents) {
        _contents = inspection.contents;
        Files::Mount(_contents);
    } else if (_url.empty()) {
        _error = inspection.error;
    } else if (_wasFetched) {
        _error = fmt::format("{} is not a valid asset bundle. ({})", _url, inspection.error);
    } else {
        Fetch();
    }
}

void Bundle::Fetch() {
    _wasFetched = true;
    const auto handleResponse = [this](const HttpResponse& response) {
        if (response.Succeeded()) {
            Inspect();
        } else {
            _error = fmt::format("{}: {}", _url, response.error);
        }
    };
    // A large bundle on a slow line may take as long as it needs, provided that it keeps coming.
    HttpClient::Get(*this, _url,
                    {.timeoutSeconds = 0, .stallSeconds = *StallSeconds, .maxBytes = LargestDownload, .file = _file},
                    {this, handleResponse});
}
