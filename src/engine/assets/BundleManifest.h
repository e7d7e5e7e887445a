#pragma once

#include "engine/assets/Assets.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What tells one build of a bundle's archive from every other.
struct BundleChecksum {
    /// Throws `ContentError` when the file cannot be read.
    static BundleChecksum OfFile(const std::filesystem::path& file);

    bool operator==(const BundleChecksum&) const = default;

    /// SHA-256, in lower-case hexadecimal.
    std::string hash;
    std::uint32_t crc = 0;
};

/// Lists the bundles of one build of the content, with the checksum of each and the others that it needs.
/// The content builder fills one in and writes `ToJson()`; the game loads it as an asset.
struct BundleManifest {
    struct Entry {
        BundleChecksum checksum;
        std::vector<std::string> dependencies;
    };

    /// Reads the file `name` + ".json".
    static Asset<BundleManifest> Load(std::string_view name);
    /// Throws `ContentError`, naming `fileName`, for malformed text or a dependency that is not listed.
    static BundleManifest FromJson(std::string_view text, std::string_view fileName);
    std::string ToJson() const;

    /// Null for a bundle that is not listed.
    const Entry* Find(std::string_view bundle) const;
    /// All that a bundle needs, directly or not: each once, after what it needs itself, and never the bundle.
    std::vector<std::string> AllDependencies(std::string_view bundle) const;

    std::map<std::string, Entry, std::less<>> bundles;
};
