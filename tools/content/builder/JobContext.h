#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class BuildCache;
class WorkPool;

/// What a running job works with. Its outputs reach the disk only once it has succeeded.
class JobContext {
public:
    /// Built files, by name.
    using Outputs = std::map<std::string, std::string>;

    /// Outputs whose names begin so go to the content endpoint's folder, without this prefix.
    static constexpr std::string_view EndpointPrefix = "endpoint/";

    JobContext(const BuildCache& cache, WorkPool& pool, std::filesystem::path scratchFolder);
    ~JobContext();
    JobContext(const JobContext&) = delete;
    JobContext& operator=(const JobContext&) = delete;

    /// Adds an output under the name by which the game reads it, such as "sounds/ui/Click.ogg". The builder
    /// puts it in the shipped folder or in the bundle that includes it. Only for the job's own thread.
    void Emit(const std::string& name, std::string bytes);

    /// A path for a temporary file, in a folder of this job's own that is removed when the job ends.
    std::filesystem::path ScratchFile(std::string_view name) const;

    /// Runs a program found on the PATH, without a shell, and answers what it printed. Throws, with that text,
    /// when it is missing or fails.
    std::string RunProgram(const std::vector<std::string>& arguments) const;

    /// Answers what `make` answered for the same `key` in any earlier build by this user, or else calls it.
    std::string Remember(std::string_view key, const std::function<std::string()>& make) const;

    /// Calls `work` with 0 to `count` - 1, spread over the idle cores, and rethrows the first failure.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const;

    Outputs TakeOutputs();

private:
    const BuildCache& _cache;
    WorkPool& _pool;
    std::filesystem::path _scratchFolder;
    Outputs _outputs;
};
