/*
 * Refits every frame, so the parent may change size at any time.
 */
#include "game/foundation/loading/CoverParent.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(CoverParent);

void CoverParent::Fit() {
    Object& object = GetObject();
    const Vec2 ratio = object.Parent()->Size() / object.Size();
    // A 200x100 parent and a 100x100 picture give 2 and 1; only the larger covers both axes.
    object.SetLocalScale(std::max(ratio.x, ratio.y));
}
