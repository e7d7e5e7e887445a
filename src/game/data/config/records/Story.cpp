/*
 * Each getter hands its list to `DrawByWeight` and unwraps the entry drawn, so two calls in a row
 * may give different results.
 */
#include "game/data/config/records/Story.h"

#include "game/data/config/records/Draw.h"

namespace GameConfig {

const std::string& Character::GetAction() const {
    return DrawByWeight(Actions).Name;
}

const std::string& Character::GetThought() const {
    return DrawByWeight(Thoughts).Name;
}

const Narration& Character::GetOneLiner() const {
    return DrawByWeight(OneLiners).Line;
}

} // namespace GameConfig
