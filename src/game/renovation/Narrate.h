#pragma once

#include "engine/core/Routine.h"
#include "game/data/config/records/Story.h"

#include <vector>

/// Tells the lines of the table "Narration" that the records name, in the narrator's default dialog, and ends once
/// they have been told. Without lines, or without a narrator, it ends at once.
Routine CoNarrate(std::vector<GameConfig::Narration> lines);
