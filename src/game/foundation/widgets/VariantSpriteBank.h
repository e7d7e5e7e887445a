#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct VariantSpriteBankEntryVariant {
    static void Describe(Schema<VariantSpriteBankEntryVariant>& schema);

    std::string variantName;
    Asset<Sprite> sprite;
};

struct VariantSpriteBankEntry {
    static void Describe(Schema<VariantSpriteBankEntry>& schema);

    std::string id;
    Asset<Sprite> defaultSprite;
    std::vector<VariantSpriteBankEntryVariant> variants;
};

/// Sprites by id, each of which may have other looks, such as one for a season.
class VariantSpriteBank final : public Component {
public:
    static void Describe(Schema<VariantSpriteBank>& schema);

    /// The entry's default when it has no such variant, and null when there is no such entry.
    Asset<Sprite> GetSprite(std::string_view id, std::string_view variantName = {}) const;

private:
    std::vector<VariantSpriteBankEntry> _entries;
};
