/*
 * Opens the settings from the title screen, the sanctuary and the pause menu, by taps alone.
 * Choices made on the title screen are checked in the preferences, the localization and the texts
 * on screen.
 */
#include "drive/Sight.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using SettingsPlay = PlayTest;

TEST_F(SettingsPlay, TheTitleScreenOpensTheSettingsAndTheLanguagesBeforePlay) {
    Play(R"(
            tap Accept
            until Play
            tap Options
            until OptionsMenu/Panel/Okay
            tap OptionsMenu/Panel/Music/Switch
            tap OptionsMenu/Panel/Okay
            gone OptionsMenu)");
    // The fallback of 1 differs from the expected 0, so a switch that stored nothing fails here.
    EXPECT_EQ(Preferences::GetInt("PlayMusic", 1), 0);

    Play(R"(
            tap Language
            until LanguagesMenu/Panel/List
            tap LanguagesMenu/Panel/List/Viewport/Content/German
            back
            gone LanguagesMenu)");
    EXPECT_EQ(LocalizationManager::Instance()->Language(), "German");
    EXPECT_THAT(Sight::Tree(), HasSubstr("Spielen"));

    // The choice outlives the run.
    Play("relaunch \n until Play");
    // Read from the new run's title screen, so the language must have been stored and not just
    // held in memory.
    EXPECT_THAT(Sight::Tree(), HasSubstr("Spielen"));
}

TEST_F(SettingsPlay, TheSanctuaryHudAndThePauseMenuOpenTheSettings) {
    // The sanctuary's buttons can be tapped only once the first level is won.
    WinTheFirstLevel(true);
    Play(R"(
            tap MenuHud/SettingsButton
            until OptionsMenu/Panel/Okay
            back
            gone OptionsMenu
            tap SanctuaryUI/Play
            tap LevelStartMenu/Play
            tap Pause
            tap PauseMenu/Panel/Options
            until OptionsMenu/Panel/Okay
            tap OptionsMenu/Panel/Okay
            gone OptionsMenu
            until PauseMenu/Panel/Continue)");
}

} // namespace
