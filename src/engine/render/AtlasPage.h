#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>

/// One texture of an atlas, shared by the sprites on it. Its file holds the size and then the texels as the graphics
/// card wants them, packed in a way that is quick to undo. They stay packed until the page is first drawn.
class AtlasPage {
public:
    static constexpr int MaxSide = 4096;

    /// These throw `ContentError`, naming the file, when its bytes are damaged.
    static Asset<AtlasPage> Load(std::string_view file);
    AtlasPage(const std::string& bytes, std::string_view file);
    static Bitmap Decode(std::string_view bytes, std::string_view file);
    /// Hands the texels to `take` a band of rows at a time, so that they are never all in memory at once. Bands
    /// before the damage may have been handed over when it throws.
    static void DecodeRows(std::string_view bytes, std::string_view file, const Texture::RowSink& take);

    static std::string Encode(const Bitmap& bitmap);

    const Texture& GetTexture() const { return _texture; }

private:
    Texture _texture;
};
