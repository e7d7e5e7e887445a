/*
 * Lists a content folder's files once, lets steps claim them by name, and collects the jobs that
 * they add until `TakeJobs` hands them over.
 */
#include "content/builder/BuildPlan.h"

#include "content/builder/Disk.h"

#include <algorithm>
#include <utility>

BuildPlan::BuildPlan(std::filesystem::path sourceFolder, bool isGameContent)
    : _sourceFolder(std::move(sourceFolder)), _isGameContent(isGameContent) {
    for (const std::string& name : Disk::List(_sourceFolder)) {
        // Skips hidden files, anything in a hidden folder, and backups such as "Click.abc~".
        const bool isEditorLitter =
            name.starts_with('.') || name.find("/.") != std::string::npos || name.ends_with('~');
        if (!isEditorLitter) {
            _unclaimed.push_back({name, _sourceFolder / name});
        }
    }
}

std::vector<SourceFile> BuildPlan::Claim(std::string_view prefix, std::string_view suffix) {
    const auto matches = [&](const SourceFile& source) {
        return source.name.starts_with(prefix) && source.name.ends_with(suffix);
    };
    std::vector<SourceFile> sources;
    std::ranges::copy_if(_unclaimed, std::back_inserter(sources), matches);
    // A claimed source is gone for later calls. Steps are registered in no particular order, so
    // their patterns should not overlap.
    std::erase_if(_unclaimed, matches);
    return sources;
}

void BuildPlan::Add(BuildJob job) {
    _jobs.push_back(std::move(job));
}

void BuildPlan::AddCopy(const std::filesystem::path& from, const std::string& name) {
    // The job runs after this call has returned, so it captures copies of both arguments.
    Add({.name = name, .inputs = {from}, .run = [from, name](JobContext& job) { job.Emit(name, Disk::Read(from)); }});
}

std::vector<BuildJob> BuildPlan::TakeJobs() {
    return std::exchange(_jobs, {});
}
