/*
 * Answers which colliders lie under a screen point, ranked the way they are drawn. `Raycast` turns
 * the point into a world position, asks `Collider::FindAllAt` for candidates, sorts them and
 * appends one `Hit` for each. `PlaceOf` supplies the sortable from which a collider borrows its
 * layer, order and position.
 */
#include "engine/input/ColliderRaycaster.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ColliderRaycaster);

namespace {

/// Empty for a collider that has nothing drawn on or above it.
Ref<Sortable> PlaceOf(const Collider& collider) {
    Ref<Sortable> place = collider.GetObject().GetComponentInParents<Renderer>();
    // The walk goes on to the root, so a later enabled group replaces an earlier one and the
    // outermost wins.
    for (Ref<Object> above = collider.GetObject(); above; above = above->Parent()) {
        if (const Ref<SortingGroup> group = above->GetComponent<SortingGroup>(); group && group->IsEnabled()) {
            place = group;
        }
    }
    return place;
}

// Colliders that share a place get the same position, which leaves their area to decide between
// them.
Vec3 SortingPosition(const Collider& collider) {
    const Ref<Sortable> place = PlaceOf(collider);
    return (place ? place->GetObject() : collider.GetObject()).Position();
}

Hit MakeHit(const Collider& collider, Camera& camera) {
    const Ref<Sortable> place = PlaceOf(collider);
    const SortingLayer layer = place ? place->GetSortingLayer() : SortingLayer();
    return {
        .object = collider.GetObject(),
        .camera = camera,
        .cameraDepth = static_cast<float>(camera.Depth()),
        .sortingLayer = collider.IsBackdrop() ? std::numeric_limits<int>::min() : layer.position,
        .sortingOrder = place ? place->SortingOrder() : 0,
        .distance = SortingPosition(collider).z - camera.GetObject().Position().z,
    };
}

} // namespace

void ColliderRaycaster::Describe(Schema<ColliderRaycaster>& schema) {
    schema.Field("eventMask", &ColliderRaycaster::_eventMask);
}

// Appends to `hits` without clearing it. The camera is dereferenced unchecked, relying on the rule
// in `Validate`.
void ColliderRaycaster::Raycast(Vec2 screenPosition, std::vector<Hit>& hits) {
    Camera& camera = *GetComponent<Camera>();
    if (!camera.IsEnabled() || !Rect{Vec2(0), Vec2(1)}.Contains(camera.ScreenToViewport(screenPosition))) {
        return;
    }
    Collider::FindAllAt(camera.ScreenToWorld(screenPosition), _found, {_eventMask.bits & camera.CullingMask().bits});

    // Hits of equal rank keep this order.
    std::ranges::sort(_found, {}, [&](Ref<Collider> each) {
        // Lower y comes first if the camera sorts by y, then smaller area: a 1 by 1 slot (1)
        // precedes its 3 by 2 machine (6).
        const Rect bounds = each->Bounds();
        return std::pair(camera.SortsByY() ? SortingPosition(*each).y : 0, bounds.Width() * bounds.Height());
    });
    for (const Ref<Collider>& each : _found) {
        hits.push_back(MakeHit(*each, camera));
    }
}

void ColliderRaycaster::Validate() const {
    if (!GetComponent<Camera>()) {
        throw std::invalid_argument("A ColliderRaycaster needs a Camera on its object");
    }
}
