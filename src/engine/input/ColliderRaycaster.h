#pragma once

#include "engine/input/Raycaster.h"

class Collider;

/// Lets the colliders that the camera on its object sees take taps.
///
/// They are hit in the order in which things are drawn: a collider takes the place of the outermost sorting group
/// around it, or else of the nearest renderer on or above its object. Of two in the same place the smaller is on
/// top, so a slot wins over the machine that it is part of.
class ColliderRaycaster final : public Raycaster {
public:
    static void Describe(Schema<ColliderRaycaster>& schema);

    /// Only colliders on layers that are in this mask and in the camera's culling mask are hit.
    LayerMask EventMask() const { return _eventMask; }
    void SetEventMask(LayerMask mask) { _eventMask = mask; }

    void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) override;
    void Validate() const override;

private:
    LayerMask _eventMask;
    std::vector<Ref<Collider>> _found;
};
