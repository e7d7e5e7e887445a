/*
 * Gathers the sprites of all enabled masks into one mask on the draw list, which the caller pops
 * when the masked drawing is done.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Required("sprite", &SpriteMask::_sprite);
}

void SpriteMask::PushAll(DrawList& list) {
    list.BeginMask();
    _enabledMasks.ForEach([&](const SpriteMask& mask) {
        // A mask without a sprite uncovers nothing.
        if (mask._sprite) {
            list.SetTransform(mask.GetObject().LocalToWorld());
            list.AddSprite(*mask._sprite);
        }
    });
    list.EndMask();
}
