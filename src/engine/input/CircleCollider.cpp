/*
 * Loads the radius through the schema and builds a world-space circle from it.
 */
#include "engine/input/CircleCollider.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(CircleCollider);

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Required("radius", &CircleCollider::_radius);
}

void CircleCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    // Centred on zero because `toWorld` already includes the offset.
    shape.SetCircle(Vec2(0), _radius, toWorld);
}
