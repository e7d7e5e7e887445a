/*
 * Defines a collider from a list of points that the schema requires, rejects fewer than three, and
 * passes them with the transform to `Shape` for building.
 */
#include "engine/input/PolygonCollider.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Required("points", &PolygonCollider::_points);
}

void PolygonCollider::Validate() const {
    if (_points.size() < 3) {
        throw std::invalid_argument("A polygon needs at least three points");
    }
}

void PolygonCollider::BuildShape(Shape& shape, const Affine& toWorld) const {
    shape.SetPolygon(_points, toWorld);
}
