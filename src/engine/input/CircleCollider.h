/*
 * Adds a radius to the base collider, which asks for the shape when it needs one.
 */
#pragma once

#include "engine/input/Collider.h"

/// A circle around the collider's offset.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    // Takes effect when the shape is next built.
    void SetRadius(float radius) { _radius = radius; }

private:
    void BuildShape(Shape& shape, const Affine& toWorld) const override;

    float _radius = 0.5f;
};
