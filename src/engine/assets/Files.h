#pragma once

#include "engine/assets/FileSource.h"

#include <memory>

/// The game's content as one tree of files: the shipped folder with whatever is mounted over it. Of two files with
/// the same path, the one mounted later counts. Main thread only.
class Files {
public:
    static void Mount(std::shared_ptr<const FileSource> source);
    static void Unmount(const FileSource& source);

    static bool Exists(std::string_view path);
    /// Throws `ContentError`, naming the file, when it is missing or cannot be read.
    static std::string Read(std::string_view path);
    /// The paths of all files anywhere below the folder, sorted.
    static std::vector<std::string> List(std::string_view folder);
    /// The names of the things of one kind: ("templates", ".xml") gives "ui/PopUp" for "templates/ui/PopUp.xml".
    static std::vector<std::string> ListNames(std::string_view folder, std::string_view extension);
    /// Where the file lies on disk; none when it is missing or inside a bundle.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
};
