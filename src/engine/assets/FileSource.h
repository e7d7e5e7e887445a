#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A read-only tree of files, such as a folder or a bundle. Paths are relative and written with "/".
class FileSource {
public:
    virtual ~FileSource() = default;

    virtual bool Exists(std::string_view path) const = 0;
    /// The file's bytes; none when it is not here. Throws `ContentError` when it is here but cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The paths of all files anywhere below the folder, in any order.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// Where the file lies on disk, for those who stream it; none when it has no file of its own.
    virtual std::optional<std::filesystem::path> Locate(std::string_view) const { return std::nullopt; }
};

/// The files below a folder on disk. No path leads out of it.
class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}

    bool Exists(std::string_view path) const override { return Locate(path).has_value(); }
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::filesystem::path> Locate(std::string_view path) const override;

private:
    std::filesystem::path _root;
};
