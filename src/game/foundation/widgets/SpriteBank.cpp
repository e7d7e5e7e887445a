/*
 * Looks up sprites in a list set by content, by index or by name. Names are compared exactly, and
 * empty slots are skipped in that search.
 */
#include "game/foundation/widgets/SpriteBank.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpriteBank);

void SpriteBank::Describe(Schema<SpriteBank>& schema) {
    schema.Field("sprites", &SpriteBank::_sprites);
}

Asset<Sprite> SpriteBank::GetSprite(int index) const {
    // The signed size keeps a negative index negative in the comparison, so it reaches `at`, which
    // throws.
    return index < std::ssize(_sprites) ? _sprites.at(index) : nullptr;
}

std::vector<std::string> SpriteBank::GetSpriteList() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const Asset<Sprite>& sprite : _sprites) {
        // An empty slot still yields an entry, so positions in this list match the sprite indices.
        names.emplace_back(sprite ? sprite->ShortName() : "");
    }
    return names;
}

Asset<Sprite> SpriteBank::Find(std::span<const Asset<Sprite>> sprites, std::string_view name) {
    const auto found = std::ranges::find_if(
        sprites, [name](const Asset<Sprite>& sprite) { return sprite && sprite->ShortName() == name; });
    return found == sprites.end() ? nullptr : *found;
}
