#pragma once

#include <filesystem>
#include <map>
#include <string>

/// What each job of the last build was made from and what it left on disk. Outputs are recorded with a
/// stamp, so a file that an interrupted build or anyone else has since touched counts as out of date.
class BuildLedger {
public:
    struct Entry {
        std::string key;                           ///< The hash of the job's recipe and inputs.
        std::map<std::string, std::string> stamps; ///< By output name.
    };

    /// A missing or damaged file reads as an empty ledger.
    static BuildLedger Read(const std::filesystem::path& path);
    void Write(const std::filesystem::path& path) const;

    /// Changes whenever the file does; empty for a missing file.
    static std::string Stamp(const std::filesystem::path& path);

    const Entry* Find(const std::string& job) const;
    void Record(const std::string& job, Entry entry);

private:
    std::map<std::string, Entry> _entries;
};
