#include "content/builder/Builder.h"
#include "content/check/Checker.h"
#include "engine/platform/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace {

BuildFolders GameFolders() {
    return BuildFolders::In(BUILD_FOLDER, PROJECT_FOLDER "/content");
}

BuildFolders TestFolders() {
    return BuildFolders::In(BUILD_FOLDER, PROJECT_FOLDER "/tests/content", "test-");
}

bool Report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.empty();
}

bool Build(const BuildFolders& folders) {
    const auto showProgress = [](std::size_t done, std::size_t count, const std::string& job) {
        fmt::print("[{}/{}] Content: {}\n", done, count, job);
        std::fflush(stdout);
    };
    return Report(Builder::Build(folders, showProgress).faults);
}

/// A whole game's content has a version; any other folder is an addition to the project's.
bool Check(const std::filesystem::path& source) {
    const TemporaryFolder output;
    const bool isGame = source.empty() || std::filesystem::exists(source / "version.txt");
    const BuildFolders folders =
        source.empty() ? GameFolders() : BuildFolders::In(output.Path(), source, isGame ? "" : "added-");
    if (!Report(Builder::Build(folders).faults) || !Report(CheckContent(folders, GameFolders().data))) {
        return false;
    }
    fmt::print("No faults in {}\n", folders.source.string());
    return true;
}

bool Succeeds(const std::function<bool()>& command) {
    try {
        return command();
    } catch (const std::exception& error) {
        return Report({error.what()});
    }
}

} // namespace

int main(int argumentCount, char** arguments) {
    CLI::App app("Builds, checks and previews Pawvale's content.", "pawvale-content");
    app.require_subcommand(1);
    std::function<bool()> command;

    app.add_subcommand("build", "Bring the shipped files, the bundles and the endpoint up to date")->callback([&] {
        command = [] { return Build(GameFolders()) && Build(TestFolders()); };
    });

    std::string folder;
    CLI::App* check = app.add_subcommand("check", "Load everything as the game does and report the faults");
    check->add_option("DIR", folder, "A content folder; by default the project's")->check(CLI::ExistingDirectory);
    check->callback([&] { command = [&] { return Check(folder); }; });

    CLI11_PARSE(app, argumentCount, arguments);
    return Succeeds(command) ? EXIT_SUCCESS : EXIT_FAILURE;
}
