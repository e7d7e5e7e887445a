/*
 * Tests how the application starts, in two ways. Some tests build an Application inside the test
 * process on a game of one empty scene, step it once and look at the scene, the settings and the
 * logs. The others run the real program through the shell and judge its exit code and its output.
 * Both kinds work inside a temporary folder, so what a launch writes can be read back through the
 * same disk source.
 */
#include "app/Application.h"

#include "engine/assets/FileSource.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "providers/backend/local/AccountDatabase.h"
#include "providers/gameservices/local/GameServicesDatabase.h"
#include "providers/settings/Settings.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using testing::HasSubstr;

// Gives each test a fresh folder and the two ways to launch: RunProgram for the built program,
// BareGame for options to construct an Application with.
class ApplicationTest : public testing::Test {
protected:
    /// The real program's exit code and all that it printed.
    std::pair<int, std::string> RunProgram(std::string_view arguments) const {
        // Without a display, so that no message box waits for a click.
        const std::string command =
            fmt::format("cd '{}' && HOME=. timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY '{}/pawvale' {} >output 2>&1",
                        folder.Path().string(), Folders::Program().string(), arguments);
        // The shell's status is that of the program, or 124 when timeout had to stop it after 30
        // seconds, so a program that hangs shows up as a failing exit code. The output file lies
        // in the test's folder and is overwritten by each run.
        const int status = std::system(command.c_str()); // NOLINT(bugprone-command-processor): the test's own command
        return {WEXITSTATUS(status), disk.Read("output").value()};
    }

    /// A game of one empty scene that keeps its files in the test's folder.
    ApplicationOptions BareGame() const {
        // A shipped folder of its own, with the real settings and back end files but a single
        // scene holding one object. That object is the one root that the tests count.
        const std::filesystem::path shipped = folder.Path() / "shipped";
        AtomicFile::Write(shipped / "scenes/__INIT__.xml", R"(<Scene><Object name="Boot"/></Scene>)");
        AtomicFile::Write(shipped / Settings::ShippedFile,
                          FolderSource(EngineOptions().ShippedFolder()).Read(Settings::ShippedFile).value());
        std::filesystem::copy(EngineOptions().ShippedFolder() / "backend", shipped / "backend");
        ApplicationOptions options{.settingsFile = folder.Path() / "mine.json", .writesLog = true};
        options.engine.shippedFolder = shipped;
        options.engine.platform = PlatformOptions::Reproducible(folder.Path());
        return options;
    }

    LogWatch log;
    TemporaryFolder folder;
    // Has to be declared after folder, because members are initialized in the order of declaration
    // and this one needs the folder's path.
    FolderSource disk{folder.Path()};
};

TEST_F(ApplicationTest, EachLaunchStartsTheFirstSceneWithItsOwnSettingsAndLog) {
    const ApplicationOptions options = BareGame();
    // The application of each pass is destroyed before the next one starts, so the second launch
    // finds a finished log of the first. Its settings file is rewritten in between, and each log
    // must show the title id of its own launch.
    for (const char* titleId : {"FIRST", "LATER"}) {
        AtomicFile::Write(options.settingsFile, fmt::format(R"({{"backEndTitleId": "{}"}})", titleId));
        Application application(options);
        application.GetEngine().Step(Time::ToTicks(0.01f));
        EXPECT_EQ(Scenes::Roots().size(), 1u);
        Log::Info("Title {}", Settings::Current().backEndTitleId);
    }
    // The older log has been moved to the numbered name, and the newest keeps the plain one.
    EXPECT_THAT(disk.Read("logs/pawvale.1.log").value(), HasSubstr("Title FIRST"));
    EXPECT_THAT(disk.Read("logs/pawvale.log").value(), HasSubstr("Title LATER"));
}

TEST_F(ApplicationTest, ADamagedAchievementsFileIsSetAsideAndTheGameStarts) {
    const ApplicationOptions options = BareGame();
    AtomicFile::Write(options.settingsFile, "{}");
    // 4096 letters x, which is no database. The same text is looked for later under the name with
    // ".damaged", to show that the content was kept.
    AtomicFile::Write(folder.Path() / GameServicesDatabase::FileName, std::string(4096, 'x'));
    {
        // The inner block ends the application before the log and the files are examined.
        Application application(options);
        application.GetEngine().Step(Time::ToTicks(0.01f));
        EXPECT_EQ(Scenes::Roots().size(), 1u);
    }
    // Takes the expected error out of the log watch; the launch itself must have gone on in spite
    // of it.
    EXPECT_TRUE(log.TakeError("Cannot use the achievements"));
    EXPECT_EQ(disk.Read(std::string(GameServicesDatabase::FileName) + ".damaged"), std::string(4096, 'x'));
}

TEST_F(ApplicationTest, TheProgramExplainsItself) {
    // Compares the whole output, so a single extra line from the start of the program would fail
    // the test.
    EXPECT_EQ(RunProgram("--version"), std::pair(0, fmt::format("pawvale {}\n", Device::AppVersion())));
    EXPECT_THAT(RunProgram("--help"), testing::Pair(0, HasSubstr("--data-dir")));
}

TEST_F(ApplicationTest, ABadOptionOrSettingGetsOneLineAndAFailingExit) {
    AtomicFile::Write(folder.Path() / "bad.json", R"({"contentEndpoint": "ftp://a.example"})");
    // Each pair holds the arguments and the words that the message must contain. The last case
    // asks for a folder beneath bad.json, which is a file, so the folder cannot be created.
    for (const auto& [arguments, named] : std::initializer_list<std::pair<const char*, const char*>>{
             {"--cheat", "--cheat"},
             {"--settings", "--settings"},
             {"--settings missing.json", "missing.json: no such file"},
             {"--settings bad.json", "contentEndpoint"},
             {"--data-dir bad.json/saves", "bad.json/saves"},
         }) {
        const auto [exitCode, output] = RunProgram(arguments);
        EXPECT_NE(exitCode, 0) << arguments;
        EXPECT_THAT(output, HasSubstr(named));
        // Exactly one line break means one line of explanation, with no log lines or usage text
        // around it.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(ApplicationTest, ASavedGameThatCannotBeOpenedIsLeftAsItIsAndTheReasonIsLogged) {
    const std::filesystem::path saves = folder.Path() / "saves";
    // Read by another program: closing a file of the saved game here would drop the locks that this one holds on it.
    const auto fingerprint = [this] {
        // NOLINTNEXTLINE(bugprone-command-processor): the test's own command
        std::system(
            fmt::format("cd '{}/saves' && sha256sum accounts.sqlite* >../sums", folder.Path().string()).c_str());
        return disk.Read("sums").value();
    };
    std::filesystem::create_directories(saves);
    std::optional<AccountDatabase> otherCopy;
    // Opened in this process and kept open, so that the program started below meets a saved game
    // in use.
    otherCopy.emplace(saves);
    otherCopy->InTransaction([&] { otherCopy->CreatePlayer("device", {.chefHats = 1}); });
    AtomicFile::Write(saves / "logs/pawvale.log", "The other copy's line\n");

    // The passes depend on their order. The first runs while the other copy is open; its end
    // closes that copy and overwrites the database with plain text, which sets up the second.
    for (const char* reason : {"another copy of the game is using it", "it is damaged"}) {
        // Taken anew in each pass, since the content on disk differs between the two.
        const std::string before = fingerprint();
        const auto [exitCode, output] = RunProgram("--data-dir saves");
        EXPECT_NE(exitCode, 0) << reason;
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_EQ(fingerprint(), before) << reason;
        // Only added to the newest log, which may be the other copy's.
        const std::string logged = disk.Read("saves/logs/pawvale.log").value();
        EXPECT_THAT(logged, testing::StartsWith("The other copy's line\n")) << reason;
        EXPECT_THAT(logged, HasSubstr(reason));
        // A numbered log would mean that the failed launch had moved the other copy's log away.
        EXPECT_FALSE(std::filesystem::exists(saves / "logs/pawvale.1.log"));

        // Closed before the file is overwritten, so that the database does not write into the new
        // content. At the end of the second pass the optional is already empty and this does
        // nothing.
        otherCopy.reset();
        AtomicFile::Write(saves / AccountDatabase::FileName, "not a database at all");
    }
}
