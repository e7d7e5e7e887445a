/*
 * Gives a running job its tools: outputs held in memory, a scratch folder, other programs, the
 * cache and the pool. Outputs gather in a map until `TakeOutputs` hands them over, and the
 * destructor then clears the scratch folder.
 */
#include "content/builder/JobContext.h"

#include "content/builder/BuildCache.h"
#include "content/builder/WorkPool.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

/// Starts a program with no input and with both its outputs going to `output`. Answers an error number or 0.
int Spawn(std::vector<std::string> arguments, int output, pid_t& process) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // The argument list of a new program must end in a null pointer.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made here stay open in the program, while the pipe's own ends close when it
    // starts.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&process, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace

JobContext::JobContext(const BuildCache& cache, WorkPool& pool, std::filesystem::path scratchFolder)
    : _cache(cache), _pool(pool), _scratchFolder(std::move(scratchFolder)) {}

JobContext::~JobContext() {
    // A destructor must not throw, so a folder that cannot be removed is left behind. One that
    // `ScratchFile` never made is no error.
    std::error_code ignored;
    std::filesystem::remove_all(_scratchFolder, ignored);
}

void JobContext::Emit(const std::string& name, std::string bytes) {
    // A second output of the same name replaces the first.
    _outputs[name] = std::move(bytes);
}

std::filesystem::path JobContext::ScratchFile(std::string_view name) const {
    std::filesystem::create_directories(_scratchFolder);
    return _scratchFolder / name;
}

std::string JobContext::RunProgram(const std::vector<std::string>& arguments) const {
    std::array<int, 2> ends{};
    // Jobs start programs in parallel. Without O_CLOEXEC another job's program could inherit the
    // writing end and delay the end of this output until it exits.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    }
    pid_t process = 0;
    const int error = Spawn(arguments, ends[1], process);
    // Reading ends only when every writing end is closed, including ours. If the program did not
    // start, the read then ends at once with nothing.
    close(ends[1]);
    const std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments.at(0));
    }
    int status = 0;
    // Waits only after reading, since a program that fills the pipe would otherwise block forever.
    // A non-zero status covers both a failing exit code and death by a signal.
    if (waitpid(process, &status, 0) != process || status != 0) {
        throw std::runtime_error(fmt::format("{} failed:\n{}", arguments.at(0), printed));
    }
    return printed;
}

std::string JobContext::Remember(std::string_view key, const std::function<std::string()>& make) const {
    return _cache.Remember(key, make);
}

void JobContext::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) const {
    _pool.ForEach(count, work);
}

JobContext::Outputs JobContext::TakeOutputs() {
    return std::exchange(_outputs, {});
}
