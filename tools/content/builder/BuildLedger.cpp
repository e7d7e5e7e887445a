/*
 * Stores the ledger as text: a line with the job's quoted name, key and output count, then a line
 * for each output with its quoted name and stamp. `Read` and `Write` must agree on this form. Keys
 * and stamps are read as single words, so they must be neither empty nor contain spaces.
 */
#include "content/builder/BuildLedger.h"

#include "content/builder/Disk.h"

#include <fmt/core.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>

BuildLedger BuildLedger::Read(const std::filesystem::path& path) {
    BuildLedger ledger;
    std::ifstream text(path);
    std::string job;
    std::size_t outputCount = 0;
    for (Entry entry; text >> std::quoted(job) >> entry.key >> outputCount; entry = {}) {
        // The count is tested first, so that the next job's name is not taken for an output.
        for (std::string output; outputCount > 0 && text >> std::quoted(output); --outputCount) {
            text >> entry.stamps[output];
        }
        // An entry that breaks off is dropped, and the reading ends there; entries before it are
        // kept.
        if (text) {
            ledger.Record(job, entry);
        }
    }
    return ledger;
}

void BuildLedger::Write(const std::filesystem::path& path) const {
    std::ostringstream text;
    for (const auto& [job, entry] : _entries) {
        text << std::quoted(job) << ' ' << entry.key << ' ' << entry.stamps.size() << '\n';
        for (const auto& [output, stamp] : entry.stamps) {
            text << "    " << std::quoted(output) << ' ' << stamp << '\n';
        }
    }
    Disk::Write(path, text.view());
}

// Built from size and last write time, without reading the contents.
std::string BuildLedger::Stamp(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const auto time = std::filesystem::last_write_time(path, error);
    return error ? "" : fmt::format("{}@{}", size, time.time_since_epoch().count());
}

// The pointer stays valid while other jobs are recorded, because map nodes don't move.
const BuildLedger::Entry* BuildLedger::Find(const std::string& job) const {
    const auto found = _entries.find(job);
    return found == _entries.end() ? nullptr : &found->second;
}

void BuildLedger::Record(const std::string& job, Entry entry) {
    // Replaces the whole entry, so outputs that the job no longer makes are forgotten.
    _entries[job] = std::move(entry);
}
