#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

class DrawList;

/// The base of everything that a `Canvas` draws. Graphics are drawn in the order of the tree, a parent under its
/// children, and take taps within their object's rectangle.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Off, taps pass through. A graphic takes them however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// Where it takes taps, in its object's space.
    Rect HitRect() const { return _hitPadding.Grow(GetObject().LocalRect()); }

    /// Adds this frame's triangles. `toWorld` and `color` stand for the object's transformation and the graphic's
    /// colour, with the squashes and fades from above. The list is already clipped, and set to `toWorld`.
    virtual void Draw(DrawList& list, const Affine& toWorld, Color color) const = 0;

protected:
    Graphic() = default;
    /// For a subclass whose fields have other defaults.
    Graphic(Color color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget = true;
    /// Makes a small picture easier to tap.
    Insets _hitPadding;
};
