/*
 * Checks that preferences survive a new launch with their types, and what becomes of a file that
 * cannot be read or written. Launch and the loss of focus stand for the moments at which values
 * must have reached the disk.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/FileSource.h"
#include "engine/platform/AtomicFile.h"
#include "support/EngineTest.h"

class PreferencesTest : public EngineTest {
protected:
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeOverARelaunch) {
    Preferences::SetInt("Consent", -3);
    // A whole number on purpose: written as a bare 1 it could come back as an integer, yet GetInt
    // below must give its default, 7.
    Preferences::SetFloat("Volume", 1);
    Preferences::SetString("Language", "Français");
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    Launch();
    EXPECT_EQ(Preferences::GetInt("Consent"), -3);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 1.0f);
    EXPECT_EQ(Preferences::GetString("Language"), "Français");
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("Consent", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("Gone"));

    Preferences::DeleteAll();
    Launch();
    EXPECT_FALSE(Preferences::HasKey("Consent"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // The engine is already running, so the broken text is found because the file is not read
    // before the first use.
    AtomicFile::Write(file, R"({"Consent": 1, "Vol)");
    EXPECT_FALSE(Preferences::HasKey("Consent"));
    EXPECT_EQ(log.Lines("preferences.json.damaged").size(), 1u);
    // The text is kept as it was, so nothing is lost when new preferences are written.
    EXPECT_EQ(FolderSource(dataFolder.Path()).Read("preferences.json.damaged"), R"({"Consent": 1, "Vol)");
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndTriedAgainWhenFocusIsLost) {
    Preferences::SetInt("Consent", 1);
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(file);
    Preferences::Save();
    EXPECT_TRUE(log.TakeError("preferences.json cannot be written"));

    std::filesystem::remove(file);
    // Nothing has been set since the failed save, so the values must still count as unsaved for
    // this to write them.
    Engine::SetFocused(false);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}
