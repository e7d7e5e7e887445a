/*
 * Works out the screen rectangle, in pixels, where one object can be tapped or seen. An enabled
 * collider is tried first, then a graphic on a canvas, then a plain renderer; colliders and
 * renderers are projected through the cameras, graphics through their canvas. The two public
 * functions share the graphic's path and differ in whether the result is cut to the screen.
 * Nothing is kept between calls, so an answer holds only for the scene as it stands.
 */
#include "drive/Footprint.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/input/Collider.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextBlock.h"

#include <ranges>

namespace {

constexpr float FaintestVisibleAlpha = 0.02f;

// An empty cut becomes no value, so callers need not test for a rectangle without area. On a
// 1280x720 screen, (-50, 10) to (30, 60) is cut to (0, 10) to (30, 60).
std::optional<Rect> CutToScreen(const Rect& pixels) {
    const Rect cut = pixels.Intersection({Vec2(0), Screen::Size()});
    return cut.IsEmpty() ? std::nullopt : std::optional(cut);
}

/// Through the topmost camera that passes the test and shows some of the rectangle on the screen.
template <class Test>
std::optional<Rect> ThroughCameras(const Rect& world, float leastPixels, Test sees) {
    // Walked from the back of the list, and the first camera that fits ends the search.
    for (const Camera* camera : Camera::All() | std::views::reverse) {
        Rect pixels = camera->WorldToScreen().Bounds(world);
        // Grown about its centre, so that a point survives the cut: with a least size of 1, (100,
        // 50) becomes (99.5, 49.5) to (100.5, 50.5).
        pixels = Rect::Around(pixels.Centre(), glm::max(pixels.Size(), leastPixels));
        if (const std::optional<Rect> cut = CutToScreen(pixels); cut && !camera->Target() && sees(*camera)) {
            return cut;
        }
    }
    return std::nullopt;
}

std::optional<Rect> OfCollider(const Collider& collider) {
    return ThroughCameras(collider.Bounds(), 0, [&](const Camera& camera) {
        return camera.GetComponent<ColliderRaycaster>() && camera.CullingMask().Contains(collider.GetObject().Layer());
    });
}

std::optional<Rect> OfRenderer(const Renderer& renderer) {
    // One that does not know its bounds counts as a dot.
    return ThroughCameras(renderer.Bounds(), renderer.LocalBounds() ? 0 : 1,
                          [&](const Camera& camera) { return renderer.IsSeenBy(camera); });
}

/// Where a graphic shows itself: its rectangle, or for a skeleton without one, the parts that it draws.
Rect DrawnRect(const Graphic& graphic) {
    const Rect rect = graphic.HitRect();
    if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(&graphic); skeleton && rect.IsEmpty()) {
        return skeleton->GetSkeleton().Bounds();
    }
    return rect;
}

/// Before it is cut to the screen.
std::optional<Rect> PlaceOfGraphic(const Graphic& graphic) {
    const Object& object = graphic.GetObject();
    const Ref<Canvas> canvas = object.GetComponentInParents<Canvas>();
    if (!canvas || !canvas->IsOnScreen()) {
        return std::nullopt;
    }
    Rect world = object.LocalToWorld().Bounds(DrawnRect(graphic));
    // A raycast target starts from full alpha whatever its colour, since a transparent one can
    // still take taps. Under a group of alpha 0.5, a colour of alpha 0 leaves a target at 0.5 but
    // any other graphic at 0, which hides it.
    float alpha = graphic.IsRaycastTarget() ? 1 : graphic.GetColor().a;
    // Starts at the graphic itself and goes on past the canvas to the root: groups fade it from
    // anywhere above, while clips count only within its canvas.
    for (Ref<Object> above = graphic.GetObject(); above; above = above->Parent()) {
        if (const auto* group = FindEnabled<CanvasGroup>(*above)) {
            alpha *= group->Alpha();
        }
        if (const auto* clip = FindEnabled<Clip>(*above); clip && above->IsWithin(canvas->GetObject())) {
            world = world.Intersection(above->LocalToWorld().Bounds(clip->Window()));
        }
    }
    if (alpha < FaintestVisibleAlpha || world.IsEmpty()) {
        return std::nullopt;
    }
    // The corners are sorted again, so that the result is a proper rectangle even if the
    // conversion flips an axis.
    const Vec2 a = canvas->WorldToScreen(world.min);
    const Vec2 b = canvas->WorldToScreen(world.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
}

std::optional<Rect> OfGraphic(const Graphic& graphic) {
    const std::optional<Rect> place = PlaceOfGraphic(graphic);
    return place ? CutToScreen(*place) : std::nullopt;
}

} // namespace

std::optional<Rect> UncutFootprintOf(const Object& object) {
    const auto* graphic = object.IsActiveInTree() ? FindEnabled<Graphic>(object) : nullptr;
    return graphic ? PlaceOfGraphic(*graphic) : std::nullopt;
}

std::optional<Rect> FootprintOf(const Object& object) {
    if (!object.IsActiveInTree()) {
        return std::nullopt;
    }
    if (const auto* collider = FindEnabled<Collider>(object)) {
        // A collider that no camera shows does not settle the matter; the object may still have a
        // graphic to go by.
        if (const std::optional<Rect> area = OfCollider(*collider)) {
            return area;
        }
    }
    // The box of an empty text has an area but draws nothing. This comes after the collider, so an
    // empty text with a collider in view still counts.
    if (const auto* text = FindEnabled<TextBlock>(object); text && text->Text().empty()) {
        return std::nullopt;
    }
    if (const auto* graphic = FindEnabled<Graphic>(object)) {
        return OfGraphic(*graphic);
    }
    const auto* renderer = FindEnabled<Renderer>(object);
    return renderer && !object.GetComponent<Canvas>() ? OfRenderer(*renderer) : std::nullopt;
}
