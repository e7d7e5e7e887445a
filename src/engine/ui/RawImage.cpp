/*
 * Adds one quad in the object's own space; the list already maps that to the world, so `toWorld`
 * goes unused.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(RawImage);

void RawImage::Draw(DrawList& list, const Affine& /*toWorld*/, Color color) const {
    if (_texture) {
        list.AddQuad(GetObject().LocalRect(), Texture::WholeUv, {_texture.get(), color});
    }
}
