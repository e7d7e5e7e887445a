#include "content/builder/Builder.h"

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

} // namespace

int main(int argumentCount, char** arguments) {
    CLI::App app("Builds, checks and previews Pawvale's content.", "pawvale-content");
    app.require_subcommand(1);
    app.add_subcommand("build", "Bring the shipped files, the bundles and the endpoint up to date");
    CLI11_PARSE(app, argumentCount, arguments);

    return Build(GameFolders()) && Build(TestFolders()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
