#pragma once

#include "engine/ui/layout/Layout.h"

/// Sizes its object, about the pivot, to what the object's label, image or layout group asks for.
class ContentFitter final : public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    static void Describe(Schema<ContentFitter>& schema);

    void SetFit(Axis axis, Fit fit) { (axis == Axis::Horizontal ? _horizontal : _vertical) = fit; }
    /// The size that the next settling will give.
    float FittedSize(Axis axis) const;

private:
    void Arrange(Axis axis) override;
    bool SizesOwnObject() const override { return true; }

    Fit _horizontal = Fit::None;
    Fit _vertical = Fit::None;
};
