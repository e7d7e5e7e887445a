#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Collider;

/// Marks out an area of the yard where characters may stop and talk, for whoever lays out the cells' social zones.
/// The characters themselves go by their cells' zones.
class ConversationZone final : public Component {
public:
    /// The colour in which the area is shown while cells are edited.
    static constexpr Color GizmoColor{0, 0, 1, 60.0f / 255.0f};

    static void Describe(Schema<ConversationZone>& schema);

    Ref<Collider> Area() const { return _collider; }

private:
    Ref<Collider> _collider;
};
