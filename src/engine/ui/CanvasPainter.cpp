/*
 * Walks an object tree and sends its graphics to the draw list, each parent before its children
 * and children in index order. PaintCanvas first collects the effects of the objects above; from
 * there the appearance travels down by value, so what one object changes reaches its descendants
 * but not its siblings.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Appearance.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Graphic.h"

namespace {

void PaintObject(const Object& object, Appearance appearance, DrawList& list);

void ApplyModifiers(const Object& object, Appearance& appearance) {
    ForEachEnabled<AppearanceModifier>(object, [&](const AppearanceModifier& each) { each.Modify(appearance); });
}

Appearance InheritedBy(const Object& object) {
    Appearance appearance;
    if (const Ref<Object> parent = object.Parent()) {
        // Recursing first applies the modifiers from the top down. The object's own are left to
        // PaintObject; applied here too, an alpha of 0.5 would count as 0.25.
        appearance = InheritedBy(*parent);
        ApplyModifiers(*parent, appearance);
    }
    return appearance;
}

void PaintGraphic(const Graphic& graphic, const Affine& toWorld, Color color, DrawList& list) {
    list.SetTransform(toWorld);
    Guarded("drawing a graphic", [&] { graphic.Draw(list, toWorld, color); });
}

void PaintChildren(const Object& object, const Appearance& appearance, DrawList& list) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        // A nested canvas is a renderer with its own place in the order, so painting it here would
        // draw it twice.
        if (const Object& child = object.Child(index); child.IsActive() && !child.GetComponent<Canvas>()) {
            PaintObject(child, appearance, list);
        }
    }
}

void PaintClippedChildren(const Clip& clip, const Affine& toWorld, const Appearance& appearance, DrawList& list) {
    list.SetTransform(toWorld);
    if (!list.IsVisible(clip.Window())) {
        return;
    }
    // A clip by shape whose object has no enabled graphic falls back to its rectangle.
    const Graphic* shape = clip.UsesShape() ? FindEnabled<Graphic>(clip.GetObject()) : nullptr;
    // The list's own clip is much cheaper than a mask, but cannot be turned.
    const bool masked = shape || list.LocalToPixels().x.y != 0 || list.LocalToPixels().y.x != 0;

    list.PushClip(clip.Window());
    if (masked) {
        list.BeginMask();
        // The shape is painted in white, without the graphic's own colour or the inherited tint.
        shape ? PaintGraphic(*shape, toWorld, Color::White(), list) : list.AddQuad(clip.Window(), {}, {});
        list.EndMask();
    }
    PaintChildren(clip.GetObject(), appearance, list);
    if (masked) {
        list.PopMask();
    }
    list.PopClip();
}

void PaintObject(const Object& object, Appearance appearance, DrawList& list) {
    ApplyModifiers(object, appearance);
    const Affine toWorld = appearance.distortion * object.LocalToWorld();
    // This ends the whole branch, so no modifier further down can bring back something faded to 0.
    // A zero determinant means the object is flattened to a line or a point.
    if (appearance.tint.a <= 0 || toWorld.Determinant() == 0) {
        return;
    }

    const auto* clip = FindEnabled<Clip>(object);
    if (const auto* graphic = FindEnabled<Graphic>(object); graphic && (!clip || clip->ShowsGraphic())) {
        list.SetDrained(appearance.drained);
        PaintGraphic(*graphic, toWorld, graphic->GetColor() * appearance.tint, list);
        // The flag stays set on the list, so it is cleared before anything else is drawn.
        list.SetDrained(false);
    }
    if (clip) {
        PaintClippedChildren(*clip, toWorld, appearance, list);
    } else {
        PaintChildren(object, appearance, list);
    }
}

} // namespace

void PaintCanvas(const Object& root, DrawList& list) {
    PaintObject(root, InheritedBy(root), list);
}
