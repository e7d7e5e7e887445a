#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Sprites to look up by position or by name. A name is the sprite's own, without its folder.
class SpriteBank final : public Component {
public:
    static void Describe(Schema<SpriteBank>& schema);

    /// The first of that name; null when there is none.
    Asset<Sprite> GetSprite(std::string_view name) const { return Find(_sprites, name); }
    /// Null past the end. Throws `std::out_of_range` for a negative index.
    Asset<Sprite> GetSprite(int index) const;
    std::vector<std::string> GetSpriteList() const;

    /// The same look-up by name, in any list.
    static Asset<Sprite> Find(std::span<const Asset<Sprite>> sprites, std::string_view name);

private:
    std::vector<Asset<Sprite>> _sprites;
};
