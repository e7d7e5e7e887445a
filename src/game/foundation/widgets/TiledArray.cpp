/*
 * Rebuilds a row of copies of the object's own sprite each time the `UpdateArray` handler runs.
 * The copies are children placed after child 0, so a rerun first clears the earlier copies and
 * then makes new ones from the sprite's current settings.
 */
#include "game/foundation/widgets/TiledArray.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TiledArray);

void TiledArray::Describe(Schema<TiledArray>& schema) {
    schema.Required("offset", &TiledArray::_offset);
    schema.Field("clones", &TiledArray::_clones);
    schema.Handler("UpdateArray", &TiledArray::UpdateArray);
}

void TiledArray::UpdateArray() {
    Object& object = GetObject();
    // Each `Destroy` must lower `ChildCount` at once, or this loop would not end. Child 0 stays.
    while (object.ChildCount() > 1) {
        object.Child(1).Destroy();
    }

    const SpriteRenderer& original = *GetComponent<SpriteRenderer>();
    for (int i = 1; i <= _clones; ++i) {
        const Ref<Object> part = object.CreateChild(fmt::format("{}_part_{}", object.Name(), i));
        // Positions count from the object: with a step of (2, 0) and three clones, the copies
        // stand at x = 2, 4 and 6.
        part->SetLocalPosition(_offset->LocalPosition() * static_cast<float>(i));

        SpriteRenderer& copy = *part->AddComponent<SpriteRenderer>();
        copy.SetSprite(original.GetSprite());
        copy.SetFlipX(original.FlipX());
        copy.SetFlipY(original.FlipY());
        copy.SetSortingLayer(original.GetSortingLayer());
        copy.SetSortingOrder(original.SortingOrder());
    }
}
