/*
 * Builds, checks and previews content from the command line. Parsing only fills in the options and
 * stores the chosen command, which runs once parsing has succeeded. Each command builds the
 * content it needs first, prints its faults to the error stream and answers with a bool, which
 * becomes the exit status.
 */
#include "content/builder/Builder.h"
#include "content/check/Checker.h"
#include "content/preview/Preview.h"
#include "engine/Engine.h"
#include "engine/assets/Files.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/AtlasPage.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace {

// `PROJECT_FOLDER` must be a string literal, since it is joined to the literal after it.
BuildFolders GameFolders() {
    return BuildFolders::In(BUILD_FOLDER, PROJECT_FOLDER "/content");
}

// The tests' content goes into the same build folder as the game's, told apart by the prefix.
BuildFolders TestFolders() {
    return BuildFolders::In(BUILD_FOLDER, PROJECT_FOLDER "/tests/content", "test-");
}

// True when there was nothing to report, so callers can return the result as their own success.
bool Report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.empty();
}

bool Build(const BuildFolders& folders) {
    const auto showProgress = [](std::size_t done, std::size_t count, const std::string& job) {
        fmt::print("[{}/{}] Content: {}\n", done, count, job);
        // Piped output is buffered in blocks, and without the flush the progress would show up
        // late.
        std::fflush(stdout);
    };
    return Report(Builder::Build(folders, showProgress).faults);
}

/// A whole game's content has a version; any other folder is an addition to the project's.
bool Check(const std::filesystem::path& source) {
    // Takes the build of a folder given by name, so that the project's own output is left alone.
    // It is declared first because it must last until the checks are done.
    const TemporaryFolder output;
    const bool isGame = source.empty() || std::filesystem::exists(source / "version.txt");
    const BuildFolders folders =
        source.empty() ? GameFolders() : BuildFolders::In(output.Path(), source, isGame ? "" : "added-");
    // The content is loaded and checked only after a build without faults, since `||` stops at the
    // first failure.
    if (!Report(Builder::Build(folders).faults) || !Report(CheckContent(folders, GameFolders().data))) {
        return false;
    }
    fmt::print("No faults in {}\n", folders.source.string());
    return true;
}

// What the parser fills in for a preview; the values here are the defaults when an option is left
// out.
struct PreviewRequest {
    std::string kind;
    std::string output = "preview.png";
    PreviewOptions options;
};

// The keys are also the values that KIND accepts, so a new kind needs only an entry here, and the
// lookup in `WritePreview` finds every kind that passed the parser.
const std::map<std::string, Bitmap (*)(Engine&, const PreviewOptions&)> PreviewKinds{{"scene", Preview::OfScene},
                                                                                     {"template", Preview::OfTemplate},
                                                                                     {"rig", Preview::OfRig},
                                                                                     {"sprites", Preview::OfSprites}};

bool WritePreview(const PreviewRequest& request) {
    const BuildFolders folders = GameFolders();
    if (!Build(folders)) {
        return false;
    }
    Engine engine({.shippedFolder = folders.data});
    // With an error code, a bundle folder that can't be opened gives an empty loop instead of an
    // exception.
    std::error_code noBundles;
    for (const auto& bundle : std::filesystem::directory_iterator(folders.Bundled(), noBundles)) {
        Files::Mount(std::make_shared<FolderSource>(bundle.path()));
    }
    PreviewKinds.at(request.kind)(engine, request.options).SavePng(request.output);
    fmt::print("Wrote {}\n", request.output);
    return true;
}

// The options are bound by reference and written during parsing, so `request` must outlive the
// parser's work.
void AddPreviewOptions(CLI::App& command, PreviewRequest& request) {
    PreviewOptions& options = request.options;
    command.add_option("KIND", request.kind, "What NAME is")->required()->check(CLI::IsMember(PreviewKinds));
    command.add_option("NAME", options.name, "Its name, or an art folder")->required();
    command.add_option("-o,--output", request.output, "The PNG file to write")->capture_default_str();
    // "1280x720" is split at the x into 1280 and 720, and each side must lie between 1 and the
    // largest side of an atlas page.
    command
        .add_option_function<std::array<int, 2>>(
            "--size", [&](const auto& size) { options.size = Int2(size[0], size[1]); },
            "Of each picture, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, AtlasPage::MaxSide));
    command.add_option("--time", options.time, "Seconds until the last picture")->check(CLI::NonNegativeNumber);
    command.add_option("--frames", options.frames, "How many pictures to take in that time")
        ->check(CLI::PositiveNumber);
    command.add_option("--animation", options.animations, "A rig's animations; by default all")->delimiter(',');
    command.add_option("--skin", options.skins, "A rig's skins; by default the first")->delimiter(',');
}

// An exception counts as a single fault, so a command may fail either way.
bool Succeeds(const std::function<bool()>& command) {
    try {
        return command();
    } catch (const std::exception& error) {
        return Report({error.what()});
    }
}

int Run(int argumentCount, char** arguments) {
    CLI::App app("Builds, checks and previews Pawvale's content.", "pawvale-content");
    // Exactly one subcommand is required, so `command` has been set whenever parsing succeeds.
    app.require_subcommand(1);
    std::function<bool()> command;

    app.add_subcommand("build", "Bring the shipped files, the bundles and the endpoint up to date")->callback([&] {
        // The tests' content is built only when the game's had no faults.
        command = [] { return Build(GameFolders()) && Build(TestFolders()); };
    });

    std::string folder;
    CLI::App* check = app.add_subcommand("check", "Load everything as the game does and report the faults");
    check->add_option("DIR", folder, "A content folder; by default the project's")->check(CLI::ExistingDirectory);
    // The folder is captured by reference and read when the command runs. Without DIR it is still
    // empty, which `Check` takes as the project's own content.
    check->callback([&] { command = [&] { return Check(folder); }; });

    PreviewRequest request;
    CLI::App* preview = app.add_subcommand("preview", "Draw a scene, a template, a rig or sprites to a PNG file");
    AddPreviewOptions(*preview, request);
    preview->callback([&] { command = [&] { return WritePreview(request); }; });

    // The macro returns from `Run` by itself on a parse error or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(app, argumentCount, arguments);
    return Succeeds(command) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// `Succeeds` covers only the command; this catch is for what is thrown while the options are set
// up.
int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        Report({error.what()});
        return EXIT_FAILURE;
    }
}
