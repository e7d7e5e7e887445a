/*
 * Brings one content folder up to date under a lock, in three rounds of jobs: single files, then
 * the bundle archives made from those files, then the manifest that holds the archives' checksums.
 * Each round hashes its jobs' inputs, keeps the jobs that the last ledger shows unchanged, and
 * runs the others on the pool. Failures gather as faults, and a later round starts only while
 * there are none. Pool threads share the ledger, the file map and the report under one mutex.
 */
#include "content/builder/Builder.h"

#include "content/builder/BuildStep.h"
#include "content/builder/Disk.h"
#include "engine/assets/ContentError.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cstdio>
#include <sstream>
#include <thread>

namespace {

/// Waits until no other build is using the folder, and keeps others out for as long as the result lives.
std::unique_ptr<std::FILE, decltype(&std::fclose)> LockFolder(const std::filesystem::path& folder) {
    // The "e" in the mode keeps programs started by jobs from inheriting the file. An flock lasts
    // until every copy of the descriptor is closed, so such a program could hold the folder after
    // the build has ended.
    std::filesystem::create_directories(folder);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen((folder / "lock").c_str(), "we"), std::fclose);
    if (!file || flock(fileno(file.get()), LOCK_EX) != 0) {
        throw std::runtime_error("cannot lock " + folder.string());
    }
    return file;
}

// Only the file name of an input counts, not its folder, so a job for which the folder matters
// must put it in its recipe. An input that cannot be read throws.
std::string KeyOf(const BuildJob& job) {
    std::string parts = job.name + '\n' + job.recipe;
    for (const std::filesystem::path& input : job.inputs) {
        parts += fmt::format("\n{} {}", input.filename().string(), BuildCache::Hash(Disk::Read(input)));
    }
    return BuildCache::Hash(parts);
}

// The size before each output lets its bytes hold line breaks: "a.txt" with "hi" becomes
// "a.txt\n2\nhi", and the next name follows at once. A name must not hold a line break itself.
std::string JoinOutputs(const JobContext::Outputs& outputs) {
    std::string joined;
    for (const auto& [name, bytes] : outputs) {
        joined += fmt::format("{}\n{}\n", name, bytes.size());
        joined += bytes;
    }
    return joined;
}

JobContext::Outputs SplitOutputs(const std::string& joined) {
    JobContext::Outputs outputs;
    std::istringstream stream(joined);
    for (std::string name, size; std::getline(stream, name) && std::getline(stream, size);) {
        std::string& bytes = outputs[name];
        bytes.resize(std::stoul(size));
        stream.read(bytes.data(), std::ssize(bytes));
    }
    return outputs;
}

} // namespace

// An empty prefix marks the game's own content and gives "data"; a prefix "x-" gives "x-data" and
// clears `isGameContent`. The cache keeps its default, so all such builds of a user share it.
BuildFolders BuildFolders::In(const std::filesystem::path& output, std::filesystem::path source,
                              const std::string& prefix) {
    return {.source = std::move(source),
            .data = output / (prefix + "data"),
            .endpoint = output / (prefix + "endpoint"),
            .work = output / (prefix + "content-work"),
            .isGameContent = prefix.empty()};
}

BuildReport Builder::Build(const BuildFolders& folders, Progress progress) {
    try {
        if (!std::filesystem::is_directory(folders.source)) {
            throw ContentError(folders.source.string() + ": no such folder");
        }
        // Taken before the builder exists, because its constructor already reads the ledger, and
        // declared first so that it is released last.
        const auto lock = LockFolder(folders.work);
        Builder builder(folders, std::move(progress));
        builder.BuildAll();
        return std::move(builder._report);
    } catch (const std::exception& error) {
        return {.faults = {error.what()}};
    }
}

// `_bundles` claims its declarations from `_plan` while it is constructed, so it must stay
// declared after it.
Builder::Builder(const BuildFolders& folders, Progress progress)
    : _folders(folders),
      _progress(std::move(progress)),
      _cache(folders.cache),
      _pool(std::thread::hardware_concurrency()),
      _plan(folders.source, folders.isGameContent),
      _bundles(_plan, folders.Bundled()),
      _previous(BuildLedger::Read(folders.work / "ledger")) {}

void Builder::BuildAll() {
    std::filesystem::create_directories(_folders.data);
    // Left over from a build that was killed; the lock ensures that no running build still uses
    // it.
    std::filesystem::remove_all(_folders.work / "scratch");

    for (const auto& step : BuildStep::All()) {
        Attempt("planning", [&] { step->Plan(_plan); });
    }
    // The sources of a step that failed to plan would be shipped as they are.
    if (!_report.faults.empty()) {
        return;
    }
    for (const SourceFile& source : _plan.Claim("")) {
        _plan.AddCopy(source.path, source.name);
    }
    RunPlannedJobs();

    // `PlanArchives` packs whatever lies in the staging folders, so files that no job made this
    // time must go first.
    if (_report.faults.empty()) {
        RemoveStaleFiles(_folders.Bundled());
        Attempt("bundles", [&] { _bundles.PlanArchives(_plan); });
        RunPlannedJobs();
    }
    // After a fault the shipped folders are not swept: the files of a failed job are not in
    // `_jobsByFile` and would be deleted as stale.
    if (_report.faults.empty()) {
        _bundles.PlanManifest(_plan, [this](const std::string& output) { return Locate(output); });
        RunPlannedJobs();
        RemoveStaleFiles(_folders.data);
        RemoveStaleFiles(_folders.endpoint);
    }

    // Written even after faults, so that the jobs that succeeded need not run again. A failed job
    // has no entry and is tried anew.
    _ledger.Write(_folders.work / "ledger");
    if (!_report.built.empty()) {
        _cache.Prune();
    }
}

// All keys are taken before any job of the round runs, so no job may read what another of the same
// round makes. The first pass also settles the count for progress: with 5 stale jobs and then 2 in
// the next round, it goes from 1 of 5 to 5 of 5, then 6 of 7.
void Builder::RunPlannedJobs() {
    const std::vector<BuildJob> jobs = _plan.TakeJobs();
    std::vector<std::pair<const BuildJob*, std::string>> stale;
    _pool.ForEach(jobs.size(), [&](std::size_t index) {
        const BuildJob& job = jobs[index];
        Attempt(job.name, [&] {
            if (std::string key = KeyOf(job); !KeepIfUpToDate(job, key)) {
                const std::scoped_lock lock(_mutex);
                stale.emplace_back(&job, std::move(key));
                ++_staleCount;
            }
        });
    });
    _pool.ForEach(stale.size(), [&](std::size_t index) {
        const BuildJob& job = *stale[index].first;
        Attempt(job.name, [&] { Run(job, stale[index].second); });
    });
}

// The stamps catch outputs that were changed or deleted since the last build. `Locate` is asked
// afresh, so an output that has moved into a bundle is looked for in its new place.
bool Builder::KeepIfUpToDate(const BuildJob& job, const std::string& key) {
    const BuildLedger::Entry* entry = _previous.Find(job.name);
    const auto isUntouched = [this](const auto& output) {
        return BuildLedger::Stamp(Locate(output.first)) == output.second;
    };
    if (!entry || entry->key != key || !std::ranges::all_of(entry->stamps, isUntouched)) {
        return false;
    }
    Record(job, *entry);
    return true;
}

void Builder::Run(const BuildJob& job, const std::string& key) {
    BuildLedger::Entry entry{.key = key};
    // `Produce` ends before the first write, so a job that throws leaves its old files alone.
    for (const auto& [output, bytes] : Produce(job, key)) {
        const std::filesystem::path file = Locate(output);
        Disk::Write(file, bytes);
        entry.stamps[output] = BuildLedger::Stamp(file);
    }
    Record(job, std::move(entry));

    // Locked only now because `Record` takes the same mutex, which is not recursive. The callback
    // runs under the lock, so a slow one holds up other jobs.
    const std::scoped_lock lock(_mutex);
    _report.built.push_back(job.name);
    if (_progress) {
        _progress(_report.built.size(), _staleCount, job.name);
    }
}

JobContext::Outputs Builder::Produce(const BuildJob& job, const std::string& key) {
    const auto produce = [&] {
        JobContext context(_cache, _pool, _folders.work / "scratch" / key);
        job.run(context);
        // What was made from a source saved in mid-job must not be filed under the old source's hash.
        if (KeyOf(job) != key) {
            throw std::runtime_error("a source changed while it was being built; build again");
        }
        return context.TakeOutputs();
    };
    // On a cache hit the job does not run at all, and its outputs are split from the stored text.
    return job.cached ? SplitOutputs(_cache.Remember(key, [&] { return JoinOutputs(produce()); })) : produce();
}

void Builder::Record(const BuildJob& job, BuildLedger::Entry entry) {
    const std::scoped_lock lock(_mutex);
    for (const auto& [output, stamp] : entry.stamps) {
        // `emplace` keeps the first maker, so a second job with the same file is reported with
        // both names.
        if (const auto [maker, isFirst] = _jobsByFile.emplace(Locate(output), job.name); !isFirst) {
            throw std::runtime_error(fmt::format("makes {}, and so does {}", output, maker->second));
        }
    }
    _ledger.Record(job.name, std::move(entry));
}

/// Notes a failure of `work` as a fault, so that one build reports them all.
void Builder::Attempt(const std::string& what, const std::function<void()>& work) {
    std::string fault;
    try {
        work();
        return;
    } catch (const ContentError& error) {
        // These messages already say where the trouble is; others get the name of the work put
        // before them.
        fault = error.what();
    } catch (const std::exception& error) {
        fault = fmt::format("{}: {}", what, error.what());
    }
    const std::scoped_lock lock(_mutex);
    _report.faults.push_back(std::move(fault));
}

// Reads `_jobsByFile` without the lock, so call it only between rounds, when no job is running.
void Builder::RemoveStaleFiles(const std::filesystem::path& folder) const {
    for (const std::string& name : Disk::List(folder)) {
        if (_jobsByFile.contains(folder / name)) {
            continue;
        }
        std::filesystem::remove(folder / name);
        std::filesystem::path parent = std::filesystem::path(name).parent_path();
        // Climbs while folders are empty: after "sounds/ui/Click.ogg" it tries "sounds/ui", then
        // "sounds", and stops short of `folder` itself.
        for (; !parent.empty() && std::filesystem::is_empty(folder / parent); parent = parent.parent_path()) {
            std::filesystem::remove(folder / parent);
        }
    }
}

// The endpoint prefix is tested first, so a bundle's include can never catch an endpoint output.
std::filesystem::path Builder::Locate(const std::string& output) const {
    if (output.starts_with(JobContext::EndpointPrefix)) {
        return _folders.endpoint / output.substr(JobContext::EndpointPrefix.size());
    }
    const BundleDeclaration* bundle = _bundles.Holding(output);
    return bundle ? _folders.Bundled() / bundle->name / output : _folders.data / output;
}
