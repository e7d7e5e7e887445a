/*
 * Turns the written continue flag into a bool: "true" in any letter case counts, and all else,
 * empty text included, is false.
 */
#include "game/data/config/records/Tutorial.h"

#include "engine/core/Strings.h"

namespace GameConfig {

bool TutorialStepNarration::Continue() const {
    return Strings::EqualsIgnoreCase(ContinueInternal, "true");
}

} // namespace GameConfig
