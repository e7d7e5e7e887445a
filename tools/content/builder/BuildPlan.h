#pragma once

#include "content/builder/JobContext.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A file of the content folder.
struct SourceFile {
    std::string name; ///< Relative to the content folder, such as "sounds/ui/Click.abc".
    std::filesystem::path path;
};

/// A piece of work whose outputs depend on nothing but its name, its recipe and the bytes of its inputs.
struct BuildJob {
    /// Unique in the build and shown as progress; usually the name of the main source.
    std::string name;
    /// Every setting that shapes the outputs, and a version to raise whenever the code that makes them changes.
    std::string recipe;
    std::vector<std::filesystem::path> inputs;
    /// Keeps the outputs in the user's cache, for other build trees and clones to reuse. For slow work.
    bool cached = false;
    /// Runs on any thread, beside other jobs. Throws to fail.
    std::function<void(JobContext&)> run;
};

/// The sources of one content folder and the jobs that build them. Sources that no step claims are copied.
class BuildPlan {
public:
    /// `isGameContent` is false for a folder, such as the tests', that is mounted on top of the game's.
    BuildPlan(std::filesystem::path sourceFolder, bool isGameContent);

    const std::filesystem::path& SourceFolder() const { return _sourceFolder; }
    bool IsGameContent() const { return _isGameContent; }

    /// Takes the unclaimed sources whose names begin and end so, in order of name: `Claim("sounds/", ".abc")`.
    std::vector<SourceFile> Claim(std::string_view prefix, std::string_view suffix = "");

    void Add(BuildJob job);
    /// Adds a job that ships the file `from`, unchanged, as `name`.
    void AddCopy(const std::filesystem::path& from, const std::string& name);

    /// Hands over the jobs added since the last call.
    std::vector<BuildJob> TakeJobs();

private:
    std::filesystem::path _sourceFolder;
    bool _isGameContent;
    std::vector<SourceFile> _unclaimed;
    std::vector<BuildJob> _jobs;
};
