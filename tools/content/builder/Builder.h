#pragma once

#include "content/builder/BuildCache.h"
#include "content/builder/BuildLedger.h"
#include "content/builder/BuildPlan.h"
#include "content/builder/BundleSet.h"
#include "content/builder/WorkPool.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

/// Where a build reads and writes. The builder owns the output folders, and removes what it did not put there.
struct BuildFolders {
    std::filesystem::path source;
    std::filesystem::path data;
    std::filesystem::path endpoint;
    /// The builder's own notes and half-way products.
    std::filesystem::path work;
    std::filesystem::path cache = BuildCache::UserFolder();
    bool isGameContent = true;

    /// Builds `source` into `prefix` + "data", "endpoint" and "content-work" in `output`.
    static BuildFolders In(const std::filesystem::path& output, std::filesystem::path source,
                           const std::string& prefix = "");

    /// Holds a folder for each bundle, with its files as they go into the archive.
    std::filesystem::path Bundled() const { return work / "bundled"; }
};

struct BuildReport {
    /// The names of the jobs that were out of date, in no particular order.
    std::vector<std::string> built;
    std::vector<std::string> faults;
};

/// Brings the outputs of one content folder up to date, redoing only the jobs whose inputs changed. It may be
/// killed at any moment: the next build puts everything right.
class Builder {
public:
    /// Told of each job as it ends, one at a time, with its number and the count of those known to be needed.
    using Progress = std::function<void(std::size_t done, std::size_t count, const std::string& job)>;

    static BuildReport Build(const BuildFolders& folders, Progress progress = {});

private:
    Builder(const BuildFolders& folders, Progress progress);

    void BuildAll();
    void RunPlannedJobs();
    bool KeepIfUpToDate(const BuildJob& job, const std::string& key);
    void Run(const BuildJob& job, const std::string& key);
    JobContext::Outputs Produce(const BuildJob& job, const std::string& key);
    void Record(const BuildJob& job, BuildLedger::Entry entry);
    void Attempt(const std::string& what, const std::function<void()>& work);
    void RemoveStaleFiles(const std::filesystem::path& folder) const;
    std::filesystem::path Locate(const std::string& output) const;

    BuildFolders _folders;
    Progress _progress;
    BuildCache _cache;
    WorkPool _pool;
    BuildPlan _plan;
    BundleSet _bundles;
    BuildLedger _previous;

    /// Guards all that follows.
    std::mutex _mutex;
    BuildLedger _ledger;
    std::map<std::filesystem::path, std::string> _jobsByFile;
    std::size_t _staleCount = 0;
    BuildReport _report;
};
