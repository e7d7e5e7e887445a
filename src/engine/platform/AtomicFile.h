#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

/// Writes a file so that a crash or a full disk leaves the old one or the new one, never a part of either. The bytes
/// go to a temporary file beside it, which only `Commit` puts in its place. Failures throw `std::system_error`.
class AtomicFile {
public:
    /// The temporary file's name ends in this.
    static constexpr std::string_view PartialExtension = ".partial";

    /// Writes a whole file in one go.
    static void Write(const std::filesystem::path& file, std::string_view bytes);

    /// Creates the folders that are missing.
    explicit AtomicFile(std::filesystem::path file);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Append(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void ThrowLastError() const;

    std::filesystem::path _file;
    std::filesystem::path _partial;
    std::FILE* _stream = nullptr;
};
