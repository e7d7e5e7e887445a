#include "engine/assets/ZipSource.h"

#include "engine/assets/ContentError.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <fstream>
#include <mutex>

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<zip, void (*)(zip*)>;

/// Far above any real bundle; it keeps a small download from unpacking into all our memory.
constexpr std::uint64_t MostUnpackedBytes = 1 << 30;
/// What a read asks for at a time. The size that an archive claims for a file is not trusted with memory until as
/// much has really come out of it: a damaged file of a few bytes may claim the whole allowance.
constexpr std::uint64_t ReadChunkBytes = 1 << 20;
/// Midnight on 1 January 1980, the first moment that the format knows.
constexpr zip_uint16_t FixedTime = 0;
constexpr zip_uint16_t FixedDate = (1 << 5) | 1;

/// The first opening of an archive in a process fills in which operations a source must support, in statics of the
/// library that are not guarded: two threads that open their first archives at once can find one of them half set,
/// and the archive then opens read-only. So the first opening is made once, alone, before any other.
void FirstOpening() {
    static std::once_flag done;
    std::call_once(done, [] {
        zip_error_t error;
        zip_error_init(&error);
        if (zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error)) {
            if (zip* archive = zip_open_from_source(source, 0, &error)) {
                zip_discard(archive);
            } else {
                zip_source_free(source);
            }
        }
        zip_error_fini(&error);
    });
}

[[noreturn]] void Fail(const fs::path& archive, std::string_view reason) {
    throw ContentError(fmt::format("{}: {}", archive.string(), reason));
}

Archive Open(const fs::path& path, int flags) {
    FirstOpening();
    int code = 0;
    Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail(path, reason);
    }
    return archive;
}

bool AddFile(zip* archive, const std::string& path, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), FixedTime, FixedDate, 0) == 0;
}

} // namespace

std::string ZipSource::Pack(const std::map<std::string, std::string>& files) {
    if (files.empty()) {
        throw ContentError("an archive needs at least one file");
    }
    FirstOpening();
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> packed(zip_source_buffer_create(nullptr, 0, 0, &error),
                                                                        zip_source_free);
    // Kept for reading once the archive that writes into it has been closed.
    zip_source_keep(packed.get());
    Archive output(zip_open_from_source(packed.get(), ZIP_TRUNCATE, &error), zip_discard);
    const auto fail = [&](const char* reason) {
        const std::string message = fmt::format("cannot pack an archive: {}", reason);
        zip_error_fini(&error);
        throw ContentError(message);
    };
    if (!output) {
        zip_source_free(packed.get());
        fail(zip_error_strerror(&error));
    }
    const auto add = [&](const auto& file) { return AddFile(output.get(), file.first, file.second); };
    if (!std::ranges::all_of(files, add) || zip_close(output.get()) != 0) {
        fail(zip_strerror(output.get()));
    }
    // Closing it has freed it.
    std::ignore = output.release();

    std::string bytes;
    if (zip_source_open(packed.get()) != 0) {
        fail(zip_error_strerror(zip_source_error(packed.get())));
    }
    for (std::array<char, 1 << 16> chunk{};;) {
        const zip_int64_t read = zip_source_read(packed.get(), chunk.data(), chunk.size());
        if (read < 0) {
            zip_source_close(packed.get());
            fail(zip_error_strerror(zip_source_error(packed.get())));
        }
        if (read == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    zip_source_close(packed.get());
    zip_error_fini(&error);
    return bytes;
}

void ZipSource::Write(const fs::path& archive, const std::map<std::string, std::string>& files) {
    std::string bytes;
    try {
        bytes = Pack(files);
    } catch (const ContentError& error) {
        Fail(archive, error.what());
    }
    fs::create_directories(fs::absolute(archive).parent_path());
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), std::ssize(bytes)) || !out.flush()) {
        Fail(archive, "cannot be written");
    }
}

ZipSource::ZipSource(const fs::path& archive) : _path(archive), _archive(Open(archive, ZIP_RDONLY)) {
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(_archive.get(), 0));
    std::uint64_t allowance = MostUnpackedBytes;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(_archive.get(), index, 0, &stat) != 0) {
            Fail(_path, zip_strerror(_archive.get()));
        }
        if (stat.size > allowance) {
            Fail(_path, "too large when unpacked");
        }
        allowance -= stat.size;
        if (!std::string_view(stat.name).ends_with('/')) {
            _entries[stat.name] = {index, stat.size};
        }
    }
    if (_entries.empty()) {
        Fail(_path, "holds no files");
    }
}

void ZipSource::Verify() const {
    for (const auto& [path, entry] : _entries) {
        Read(path);
    }
}

std::optional<std::string> ZipSource::Read(std::string_view path) const {
    const auto found = _entries.find(path);
    if (found == _entries.end()) {
        return std::nullopt;
    }
    const auto [index, size] = found->second;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), index, 0), zip_fclose);
    if (!file) {
        Fail(_path, fmt::format("{} is damaged", path));
    }
    std::string bytes;
    while (bytes.size() < size) {
        const std::uint64_t done = bytes.size();
        const std::uint64_t wanted = std::min(size - done, ReadChunkBytes);
        bytes.resize(done + wanted);
        if (zip_fread(file.get(), bytes.data() + done, wanted) != static_cast<zip_int64_t>(wanted)) {
            Fail(_path, fmt::format("{} is damaged", path));
        }
    }
    // The CRC is only checked by the read that meets the end of the file.
    char beyondEnd = 0;
    if (zip_fread(file.get(), &beyondEnd, 1) != 0) {
        Fail(_path, fmt::format("{} is damaged", path));
    }
    return bytes;
}

std::vector<std::string> ZipSource::List(std::string_view folder) const {
    const std::string prefix = (fs::path(folder) / "").generic_string();
    std::vector<std::string> paths;
    for (auto entry = _entries.lower_bound(prefix); entry != _entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}
