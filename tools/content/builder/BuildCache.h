#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// Slow results, kept on disk by a hash of what they were made from and shared by all of a user's build
/// trees. Any number of builds may use it at once. A damaged or unwritable cache only costs time.
class BuildCache {
public:
    explicit BuildCache(std::filesystem::path folder);

    /// "pawvale/content" in the XDG cache folder.
    static std::filesystem::path UserFolder();

    /// The SHA-256 of `bytes`, in hexadecimal.
    static std::string Hash(std::string_view bytes);

    /// Answers the result kept for `key`, or else calls `make` and keeps its result.
    std::string Remember(std::string_view key, const std::function<std::string()>& make) const;

    /// Removes the results that no build has asked for in a month.
    void Prune() const;

private:
    std::filesystem::path _folder;
};
