/*
 * Reads insets from text: "10 20" gives 10 at left and right, 20 at bottom and top.
 */
#include "engine/ui/Insets.h"

#include "engine/core/Parse.h"

void ParseValue(std::string_view text, Insets& value) {
    if (SplitWords(text).size() <= 2) {
        const auto both = Parse<Vec2>(text);
        value = {both.x, both.y, both.x, both.y};
    } else {
        const auto each = Parse<Rect>(text);
        value = {each.min.x, each.min.y, each.max.x, each.max.y};
    }
}
