/*
 * Keeps results as files named by the hash of their key. `Remember` tries `ReadEntry` first, and
 * on a miss runs `make` and tries to store what it returns. Each successful read renews the file's
 * time, by which `Prune` later judges whether the entry is still in use.
 */
#include "content/builder/BuildCache.h"

#include "content/builder/Disk.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr std::chrono::days UnusedLifetime{30};
// Two hexadecimal digits for each byte of the digest: 64 characters.
constexpr std::size_t HashLength = std::size_t{2} * SHA256_DIGEST_LENGTH;

/// An entry is its result's hash followed by the result, so that damage shows.
std::optional<std::string> ReadEntry(const std::filesystem::path& path) {
    try {
        std::string entry = Disk::Read(path);
        // An entry shorter than a hash makes `substr` throw, which counts as a miss like any other
        // damage.
        if (!entry.starts_with(BuildCache::Hash(std::string_view(entry).substr(HashLength)))) {
            return std::nullopt;
        }
        std::error_code ignored;
        // Marks the entry as used for `Prune`. A failure here is ignored, since the result itself
        // is good.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
        entry.erase(0, HashLength);
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool TryWriteEntry(const std::filesystem::path& path, const std::string& result) {
    try {
        Disk::Write(path, BuildCache::Hash(result) + result);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

BuildCache::BuildCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::filesystem::path BuildCache::UserFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative path is passed over in favour of the home folder, as the XDG standard asks.
    if (cache != nullptr && *cache == '/') {
        return std::filesystem::path(cache) / "pawvale/content";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".cache/pawvale/content";
}

std::string BuildCache::Hash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // The leading zeros matter: 0x0a must give "0a", or the hash would be shorter than the
    // `HashLength` that `ReadEntry` cuts off.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string BuildCache::Remember(std::string_view key, const std::function<std::string()>& make) const {
    const std::filesystem::path path = _folder / Hash(key);
    if (std::optional<std::string> kept = ReadEntry(path)) {
        return *std::move(kept);
    }
    // If `make` throws, the exception reaches the caller and nothing is stored.
    std::string result = make();
    TryWriteEntry(path, result);
    return result;
}

void BuildCache::Prune() const {
    const auto oldest = std::filesystem::file_time_type::clock::now() - UnusedLifetime;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        // The time must be read before `error` is tested. A failed read gives the earliest
        // possible time, which would otherwise pass for an old entry.
        if (entry.last_write_time(error) < oldest && !error) {
            std::filesystem::remove(entry, error);
        }
    }
}
