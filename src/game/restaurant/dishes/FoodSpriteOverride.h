#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct FoodSpriteOverrideEntry {
    static void Describe(Schema<FoodSpriteOverrideEntry>& schema);

    Asset<Sprite> SpriteToOverride;
    Asset<Sprite> SpriteToUseInstead;
};

/// Makes the machine on its object draw some foods with other pictures than the rest of the kitchen does.
class FoodSpriteOverride final : public Component {
public:
    static void Describe(Schema<FoodSpriteOverride>& schema);

    /// The sprite itself when no entry names it.
    Asset<Sprite> GetSpriteForSprite(const Asset<Sprite>& foodSprite) const;

private:
    std::vector<FoodSpriteOverrideEntry> _entries;
};
