#pragma once

#include "engine/animation/skeleton/SkeletonView.h"
#include "engine/render/Renderer.h"

/// Shows a skeleton in the world, with the rig's origin at its object. All its parts sort as one.
class SkeletonRenderer final : public Renderer, public SkeletonView {
public:
    static void Describe(Schema<SkeletonRenderer>& schema);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Vec2 BoneWorldPosition(std::string_view bone) const;

    void Draw(DrawList& list) override;
    std::optional<Rect> LocalBounds() const override;

    void OnUpdate() override;
    void Validate() const override;

private:
    Affine PixelsToUnits() const { return Affine::From(Vec2(0), 0, Vec2(1 / _pixelsPerUnit)); }

    Color _color;
    /// Set here and not in the art, because the same figure stands in scenes of different units.
    float _pixelsPerUnit = 1;
};
