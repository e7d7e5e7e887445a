/*
 * Finds a sprite's entry in the atlas indexes and builds the sprite on the texture of its atlas
 * page. Loading and the check for existence share one search, and only loading goes on to the
 * page.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPage.h"

#include <fmt/core.h>

namespace {

struct Location {
    std::string_view folder;
    Atlas::Entry entry;
};

/// A variant's name may hold folders that are no art folders, so the search goes up from the nearest.
std::optional<Location> Locate(std::string_view name) {
    // For "ui/icons/Star" this looks for "Star" in "ui/icons", then "icons/Star" in "ui", and last
    // the whole name in the top folder, whose name is empty.
    for (std::string_view folder = name; !folder.empty();) {
        const std::size_t slash = folder.rfind('/');
        const bool isTop = slash == std::string_view::npos;
        folder = folder.substr(0, isTop ? 0 : slash);
        if (Files::Exists(Atlas::IndexFile(folder))) {
            const Asset<Atlas> atlas = Assets::Load<Atlas>(folder);
            if (const auto found = atlas->sprites.find(name.substr(isTop ? 0 : slash + 1));
                found != atlas->sprites.end()) {
                return Location{folder, found->second};
            }
        }
    }
    return std::nullopt;
}

} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<const Texture> texture, const SpriteShape& shape)
    : _name(std::move(name)), _texture(std::move(texture)), _shape(shape) {}

Asset<Sprite> Sprite::Load(std::string_view name) {
    const std::optional<Location> location = Locate(name);
    if (!location) {
        throw ContentError(fmt::format("there is no sprite \"{}\"", name));
    }
    const Asset<AtlasPage> page = Assets::Load<AtlasPage>(Atlas::PageFile(location->folder, location->entry.page));
    // Points at the texture but shares ownership of the page, so the page lives as long as a
    // sprite uses it.
    const std::shared_ptr<const Texture> texture(page, &page->GetTexture());
    return std::make_shared<Sprite>(std::string(name), texture, location->entry.shape);
}

bool Sprite::Exists(std::string_view name) {
    return Locate(name).has_value();
}
