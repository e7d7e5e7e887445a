/*
 * Drives the game by lines of script and turns a driver's failure into one that quotes the line at
 * fault. The longer helpers are built on Play.
 */
#include "support/PlayTest.h"

#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Sight.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"

#include <sstream>

void PlayTest::TearDown() {
    // The screen is printed before the reset, while there is still a game to look at; a game that
    // never started or has quit is skipped.
    if (HasFailure() && game && game->IsRunning()) {
        fmt::print("On the screen at the end:\n{}", Sight::Tree());
    }
    game.reset();
}

void PlayTest::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        try {
            Command::RunLine(*game, line);
        } catch (const DriveError& failure) {
            // The rest of the script is dropped, since later lines build on this one.
            throw DriveError("{}: {}", Arguments(line).Rest(), failure.what());
        }
    }
}

void PlayTest::WinTheFirstLevel(bool shownRound) {
    Play(R"(
            tap Accept
            tap Play
            until IntroVideo/Hint
            tap 960 540
            onboard)");
    // This must come before the level is started, or a tutorial could stop the cooking.
    if (shownRound) {
        ShowRound();
    }
    Play(R"(
            tap LevelStartMenu/Play
            cook
            wait 1
            tap LevelWinMenu/Accept
            until SanctuaryUI/Play)");
}

void PlayTest::ShowRound() {
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    for (const GameConfig::Tutorial& tutorial : ConfigPlugin::Current()->Tutorials) {
        player.SetTutorialComplete(tutorial.Id);
    }
    // One save after the loop covers all the marks.
    player.SaveTutorials();
}
