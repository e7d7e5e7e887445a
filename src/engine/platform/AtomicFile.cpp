/*
 * Writes through a temporary file: the constructor opens it, `Append` fills it, `Commit` renames
 * it over the target and the destructor closes it and removes what was not committed.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Random.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

void AtomicFile::Write(const fs::path& file, std::string_view bytes) {
    AtomicFile output(file);
    output.Append(bytes);
    output.Commit();
}

AtomicFile::AtomicFile(fs::path file)
    : _file(std::move(file)),
      _partial(fmt::format("{}.{:x}{}", _file.string(), Random::UnpredictableSeed(), PartialExtension)) {
    fs::create_directories(fs::absolute(_file).parent_path());
    // A new file, which no program that we start inherits.
    _stream = std::fopen(_partial.c_str(), "wbxe");
    if (!_stream) {
        ThrowLastError();
    }
}

AtomicFile::~AtomicFile() {
    std::fclose(_stream);
    std::error_code ignored;
    // After a commit the temporary name is gone and this finds nothing to remove.
    fs::remove(_partial, ignored);
}

void AtomicFile::Append(std::string_view bytes) {
    // `fwrite` returns 0 for an empty item, which would look like a failure.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, _stream) != 1) {
        ThrowLastError();
    }
}

void AtomicFile::Commit() {
    // The bytes must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (std::fflush(_stream) != 0 || fsync(fileno(_stream)) != 0 || std::rename(_partial.c_str(), _file.c_str()) != 0) {
        ThrowLastError();
    }
}

void AtomicFile::ThrowLastError() const {
    const std::error_code error(errno, std::generic_category());
    throw std::system_error(error, fmt::format("{} cannot be written", _file.string()));
}
