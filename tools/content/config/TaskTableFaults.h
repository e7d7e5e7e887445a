#pragma once

#include "game/progression/tasks/TaskGroup.h"

#include <string>
#include <vector>

namespace GameConfig {
class Config;
}

/// What the task table must keep to for the game to be played through on stars alone: every task leads to a record
/// of the configuration and costs at least a star; the groups form one tree below "1", which holds the "Sign" at a
/// star and opens the first rescue; one rescue is open at a time; the costs add up to the number of levels, and
/// through each theme or habitat unlock to the index of its first level, so nobody is ever left without the stars for
/// the next level; and a player who buys whatever they can finds something to buy at least every third level, and
/// ends with everything bought. Each fault names the group or the level it is in.
std::vector<std::string> FindTaskTableFaults(const TaskGroups& groups, const GameConfig::Config& config);
