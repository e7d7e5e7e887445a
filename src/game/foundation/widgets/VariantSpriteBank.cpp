/*
 * Looks up a sprite in two steps, first the entry by id and then the variant by name within that
 * entry. Both are linear searches over lists filled in from the schema.
 */
#include "game/foundation/widgets/VariantSpriteBank.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(VariantSpriteBank);

void VariantSpriteBankEntryVariant::Describe(Schema<VariantSpriteBankEntryVariant>& schema) {
    schema.Required("variantName", &VariantSpriteBankEntryVariant::variantName);
    schema.Required("sprite", &VariantSpriteBankEntryVariant::sprite);
}

void VariantSpriteBankEntry::Describe(Schema<VariantSpriteBankEntry>& schema) {
    schema.Required("id", &VariantSpriteBankEntry::id);
    schema.Field("defaultSprite", &VariantSpriteBankEntry::defaultSprite);
    schema.Field("variants", &VariantSpriteBankEntry::variants);
}

void VariantSpriteBank::Describe(Schema<VariantSpriteBank>& schema) {
    schema.Field("entries", &VariantSpriteBank::_entries);
}

// With duplicate ids or variant names, the first match wins.
Asset<Sprite> VariantSpriteBank::GetSprite(std::string_view id, std::string_view variantName) const {
    const auto entry = std::ranges::find(_entries, id, &VariantSpriteBankEntry::id);
    if (entry == _entries.end()) {
        return nullptr;
    }
    const auto variant = std::ranges::find(entry->variants, variantName, &VariantSpriteBankEntryVariant::variantName);
    // An entry that has only a "winter" variant gives its default for "summer". That is null too
    // if the entry has no default, so null does not prove that the id is unknown.
    return variant == entry->variants.end() ? entry->defaultSprite : variant->sprite;
}
