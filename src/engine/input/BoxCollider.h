#pragma once

#include "engine/input/Collider.h"

/// A rectangle around the collider's offset.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// In the object's own units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    Vec2 _size{1};
};
