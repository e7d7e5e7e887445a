#pragma once

#include "engine/assets/FileSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct zip;

/// The files of a zip archive, read from where it lies and never unpacked. For one thread at a time.
/// All failures throw `ContentError`, naming the archive.
class ZipSource final : public FileSource {
public:
    /// Makes an archive of the given paths and bytes, in memory. The same files always give the same archive, and so
    /// the same checksum.
    static std::string Pack(const std::map<std::string, std::string>& files);
    /// The same, written to a file.
    static void Write(const std::filesystem::path& archive, const std::map<std::string, std::string>& files);

    explicit ZipSource(const std::filesystem::path& archive);

    /// Reads every file through and checks it against the CRC that the archive holds for it.
    void Verify() const;

    bool Exists(std::string_view path) const override { return _entries.contains(path); }
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    struct Entry {
        std::uint64_t index = 0;
        std::uint64_t size = 0;
    };

    std::filesystem::path _path;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::map<std::string, Entry, std::less<>> _entries;
};
