#pragma once

#include "engine/input/Collider.h"

/// An outline of any shape that does not cross itself.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    void Validate() const override;

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    std::vector<Vec2> _points;
};
