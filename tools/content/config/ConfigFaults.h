#pragma once

#include <string>
#include <vector>

namespace GameConfig {
class Config;
}

/// What the game relies on in its configuration without looking: that the needed settings are there, that names lead
/// somewhere, and that foods are not made from themselves. Each fault says which house, restaurant and level it is in.
std::vector<std::string> FindConfigFaults(const GameConfig::Config& config);
