/*
 * Swaps one sprite for another through a list of pairs.
 */
#include "game/restaurant/dishes/FoodSpriteOverride.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(FoodSpriteOverride);

void FoodSpriteOverrideEntry::Describe(Schema<FoodSpriteOverrideEntry>& schema) {
    schema.Required("spriteToOverride", &FoodSpriteOverrideEntry::SpriteToOverride);
    schema.Required("spriteToUseInstead", &FoodSpriteOverrideEntry::SpriteToUseInstead);
}

void FoodSpriteOverride::Describe(Schema<FoodSpriteOverride>& schema) {
    schema.Field("entries", &FoodSpriteOverride::_entries);
}

Asset<Sprite> FoodSpriteOverride::GetSpriteForSprite(const Asset<Sprite>& foodSprite) const {
    // The first matching entry wins, and its result is not looked up again: with A to B and B to
    // C, A gives B.
    const auto entry = std::ranges::find(_entries, foodSprite, &FoodSpriteOverrideEntry::SpriteToOverride);
    return entry == _entries.end() ? foodSprite : entry->SpriteToUseInstead;
}
