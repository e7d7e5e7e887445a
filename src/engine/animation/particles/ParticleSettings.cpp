/*
 * Reads a range from text: "2 5" is accepted, "5 2" refused, and equal ends pass.
 */
#include "engine/animation/particles/ParticleSettings.h"

#include "engine/core/Parse.h"

void ParseValue(std::string_view text, ParticleRange& range) {
    const Vec2 ends = Parse<Vec2>(text);
    if (ends.x > ends.y) {
        ThrowExpected("the lower number first", text);
    }
    range = {ends.x, ends.y};
}
