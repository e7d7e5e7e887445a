#pragma once

#include "content/builder/JobContext.h"
#include "content/sound/Recipe.h"

/// Records recipes: plays each layer with abc2midi and FluidSynth or with sox, balances the layers by how loud they
/// seem, closes loops, levels the mix and encodes it. The same recipe always gives the same sound.
namespace Studio {

/// Raise it whenever the same recipe would come out differently.
inline constexpr std::string_view Version = "studio 3";

/// An Ogg Vorbis file for each variation. Throws `ContentError`, with the layer's file and line.
std::vector<std::string> Record(const Recipe& recipe, const JobContext& job);

} // namespace Studio
