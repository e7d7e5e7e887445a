#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The index of an art folder's sprites: on which page each lies, and where. The content builder writes it, and
/// `Sprite` reads it.
struct Atlas {
    struct Entry {
        int page = 0;
        SpriteShape shape;
    };

    /// By name, relative to the folder.
    std::map<std::string, Entry, std::less<>> sprites;

    /// "ui" gives "art/ui/sprites.atlas".
    static std::string IndexFile(std::string_view folder);
    static std::string PageFile(std::string_view folder, int page);

    static Asset<Atlas> Load(std::string_view folder);
    std::string ToXml() const;

    /// The full names of all sprites in the mounted atlases of this folder and of those below it; "" for all.
    static std::vector<std::string> ListSprites(std::string_view folder);
};
