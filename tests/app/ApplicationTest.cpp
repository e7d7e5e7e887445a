#include "app/Application.h"

#include "engine/assets/FileSource.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "providers/settings/Settings.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using testing::HasSubstr;

class ApplicationTest : public testing::Test {
protected:
    /// The real program's exit code and all that it printed.
    std::pair<int, std::string> RunProgram(std::string_view arguments) const {
        const std::string command = fmt::format("cd '{}' && HOME=. timeout 30 '{}/pawvale' {} >output 2>&1",
                                                folder.Path().string(), Folders::Program().string(), arguments);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), disk.Read("output").value()};
    }

    LogWatch log;
    TemporaryFolder folder;
    FolderSource disk{folder.Path()};
};

TEST_F(ApplicationTest, EachLaunchStartsTheFirstSceneWithItsOwnSettingsAndLog) {
    const std::filesystem::path shipped = folder.Path() / "shipped";
    AtomicFile::Write(shipped / "scenes/__INIT__.xml", R"(<Scene><Object name="Boot"/></Scene>)");
    AtomicFile::Write(shipped / Settings::ShippedFile,
                      FolderSource(EngineOptions().ShippedFolder()).Read(Settings::ShippedFile).value());
    std::filesystem::copy(EngineOptions().ShippedFolder() / "backend", shipped / "backend");
    ApplicationOptions options{.settingsFile = folder.Path() / "mine.json", .writesLog = true};
    options.engine.shippedFolder = shipped;
    options.engine.platform = PlatformOptions::Reproducible(folder.Path());

    for (const char* titleId : {"FIRST", "LATER"}) {
        AtomicFile::Write(options.settingsFile, fmt::format(R"({{"backEndTitleId": "{}"}})", titleId));
        Application application(options);
        application.GetEngine().Step(0.01f);
        EXPECT_EQ(Scenes::Roots().size(), 1u);
        Log::Info("Title {}", Settings::Current().backEndTitleId);
    }
    EXPECT_THAT(disk.Read("logs/pawvale.1.log").value(), HasSubstr("Title FIRST"));
    EXPECT_THAT(disk.Read("logs/pawvale.log").value(), HasSubstr("Title LATER"));
}

TEST_F(ApplicationTest, TheProgramExplainsItself) {
    EXPECT_EQ(RunProgram("--version"), std::pair(0, fmt::format("pawvale {}\n", Device::AppVersion())));
    EXPECT_THAT(RunProgram("--help"), testing::Pair(0, HasSubstr("--data-dir")));
}

TEST_F(ApplicationTest, ABadOptionOrSettingGetsOneLineAndAFailingExit) {
    AtomicFile::Write(folder.Path() / "bad.json", R"({"contentEndpoint": "ftp://a.example"})");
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
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}
