/*
 * Packs the named files of a folder into a zip archive, with fixed times and file modes so that
 * these do not vary between builds.
 */
#include "content/builder/ZipWriter.h"

#include <fmt/core.h>
#include <zip.h>

#include <ctime>

namespace {

// Zip keeps the Unix mode in the upper 16 bits of the attributes; this one is a regular file with
// mode 644.
constexpr zip_uint32_t ReadableFileMode = 0100644U << 16U;

/// Archives hold local times, so this is the same in every time zone's archive.
std::time_t FixedTime() {
    // Noon on 1 January 2000, local time. The library turns it back into local time when it writes
    // the entry, which cancels the zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool IsCompressedAlready(const std::string& name) {
    return name.ends_with(".page") || name.ends_with(".ogg") || name.ends_with(".mp4");
}

bool Add(zip_t* zip, const std::filesystem::path& file, const std::string& name) {
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
    const zip_int64_t added = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) {
        // The archive owns the source only once it has been added; until then it must be freed
        // here.
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(zip, index, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
           zip_file_set_mtime(zip, index, FixedTime(), 0) == 0 &&
           zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, ReadableFileMode) == 0;
}

} // namespace

void WriteZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
              std::span<const std::string> names) {
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip) {
        throw std::runtime_error("cannot write " + archive.string());
    }
    const auto add = [&](const std::string& name) { return Add(zip, folder / name, name); };
    // The files are read only in `zip_close`, so they must stay in place until then, and a read
    // error shows up there.
    if (!std::ranges::all_of(names, add) || zip_close(zip) != 0) {
        // The message must be copied before `zip_discard` frees the archive. A failed `zip_close`
        // leaves it open, so both failures need the discard.
        const std::string message = fmt::format("cannot write {}: {}", archive.string(), zip_strerror(zip));
        zip_discard(zip);
        throw std::runtime_error(message);
    }
}
