#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

/// Does what a running tutorial asks, as a player who reads it would: goes on past a line that offers to, and taps
/// the object in the ring.
namespace TutorialFollower {

struct Tap {
    /// Pixels from the bottom left.
    Vec2 point;
    /// For the log.
    std::string what;
};

/// The tap that a tutorial waits for; none while no tutorial runs, or while it waits for something else.
std::optional<Tap> LineToGoOnFrom();
std::optional<Tap> RingedObject();

/// Whether a running tutorial shows the player the way: a ring, one still to come, a line to read, or nothing of its
/// own while the game tells its part. A player waits for it then. A line that waits for what is no longer in sight,
/// as after the back key closed the menu that it rang something in, shows no way, and the player goes on alone.
bool ShowsTheWay();

} // namespace TutorialFollower
