#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <span>
#include <vector>

class Object;

/// One sprite for each texture that these objects can show, active or not: the sprites and rigs in their components'
/// fields, and those of the templates that they can make, and of the templates that those can make in turn. The
/// objects' own come first, and then those of each template in the order of how many makings away it is.
std::vector<Asset<Sprite>> SpritesOnEachTexture(std::span<const Ref<Object>> roots);
