/*
 * Loads the box's size through the schema and turns it into a world-space polygon.
 */
#include "engine/input/BoxCollider.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Required("size", &BoxCollider::_size);
}

void BoxCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    const Vec2 half = _size / 2.0f;
    // In order around the edge: size 4 by 2 starts (-2, -1), (2, -1).
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    shape.SetPolygon(corners, toWorld);
}
