#pragma once

#include "content/art/SpriteSource.h"
#include "content/art/SvgFile.h"

#include <span>
#include <vector>

/// The sprites that an SVG file holds: itself or its marked elements, once for each variant. `defaults` are the
/// defaults files of its folder and those above, nearest first. Throws `ContentError`.
std::vector<SpriteSource> ReadSprites(const SvgFile& file, std::span<const SvgFile* const> defaults);
