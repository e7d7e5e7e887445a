#pragma once

#include "drive/Driver.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

/// Plays the real game from its start, as a new player, through the `Driver`. What the driver cannot do fails the
/// test, and so does an error in the log unless it is claimed with `log.TakeError`.
class PlayTest : public testing::Test {
protected:
    void SetUp() override { game.emplace(Options()); }
    void TearDown() override;

    virtual DriverOptions Options() const { return {}; }

    /// Runs commands of `pawvale-drive`, one a line.
    void Play(std::string_view script);
    /// From the title screen through the intro and the first level, won, to the sanctuary. A player shown round (the
    /// usual) has every tutorial behind them before the level, so that none stops what the test plays.
    void WinTheFirstLevel(bool shownRound = true);
    /// Marks every tutorial done, and saved, for the player now playing.
    static void ShowRound();

    LogWatch log;
    std::optional<Driver> game;
};
