#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"
#include "engine/ui/text/TextBlock.h"

/// Text on a canvas, set in its object's rectangle. It is ink-coloured and lets taps through unless told otherwise.
class Label final : public Graphic, public TextBlock, public LayoutSource {
public:
    static void Describe(Schema<Label>& schema);

    Label() : Graphic(TextStyle::Ink, false) {}

    LayoutSize Measure(Axis axis) const override;
    void Draw(DrawList& list, const Affine& toWorld, Color color) const override;

private:
    Rect Box() const override { return GetObject().LocalRect(); }
};
