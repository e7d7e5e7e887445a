#pragma once

#include "content/art/SpriteSource.h"
#include "content/builder/JobContext.h"

#include <span>
#include <string_view>

/// Draws and packs the sprites of an art folder, and emits its atlas: the index and the pages.
void WriteAtlas(std::string_view folder, std::span<const SpriteSource> sprites, JobContext& job);
