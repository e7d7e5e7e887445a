#pragma once

#include "content/builder/Builder.h"

#include <string>
#include <vector>

/// Runs every `ContentCheck` on built content and answers the faults. Each bundle is checked with only what the game
/// is sure to have beside it: the shipped files and the bundles that it needs. Content that is not the game's own is
/// checked on top of `gameData`. Starts engines of its own.
std::vector<std::string> CheckContent(const BuildFolders& content, const std::filesystem::path& gameData);
