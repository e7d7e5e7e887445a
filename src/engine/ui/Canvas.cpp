/*
 * Fits a canvas object to the screen or a camera's view, converts points between the two, and
 * passes the tree to the painter. Mode and camera are read from the outermost canvas, so a nested
 * canvas's own settings have no effect while it is nested, and Fit leaves it alone. Enabled
 * canvases sit in a roster that FitAll goes through.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasPainter.h"

#include <ranges>

REGISTER_COMPONENT(Canvas);

namespace {

UntilQuit<Roster<Canvas>> canvases;

} // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Inherit<Renderer>();
    schema.Field("mode", &Canvas::_mode);
    schema.Field("camera", &Canvas::_camera);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    canvases->Add(this);
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    canvases->Remove(this);
}

Ref<Canvas> Canvas::RootOf(const Object& object) {
    Ref<Canvas> root;
    // The climb does not stop at the first canvas: each one found higher up replaces the last,
    // which leaves the outermost.
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

void Canvas::SetMode(Mode mode) {
    _mode = mode;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

Ref<Camera> Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._mode == Mode::World && !root._camera) {
        // The search runs from the back of the camera list and skips cameras that draw into a
        // target. In world mode IsSeenBy asks the Renderer version, so it does not come back here.
        for (Camera* camera : Camera::All() | std::views::reverse) {
            if (!camera->Target() && IsSeenBy(*camera)) {
                return camera;
            }
        }
    }
    return root._mode == Mode::Overlay ? nullptr : root._camera;
}

bool Canvas::IsOverlay() const {
    return GetMode() != Mode::World && !GetCamera();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return GetMode() == Mode::World ? Renderer::IsSeenBy(camera) : GetCamera().Get() == &camera;
}

bool Canvas::IsEnabledThroughout() const {
    const Ref<Object> parent = GetObject().Parent();
    // The search starts at the parent, since starting at this object would find this same canvas
    // and recurse forever.
    const Ref<Canvas> outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return IsActiveAndEnabled() && (!outer || outer->IsEnabledThroughout());
}

bool Canvas::IsOnScreen() const {
    const Ref<Camera> camera = GetCamera();
    // A world canvas for which no camera is found counts as off screen, because IsOverlay is false
    // for that mode.
    return IsEnabledThroughout() && (camera ? camera->IsActiveAndEnabled() && !camera->Target() : IsOverlay());
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = GetCamera();
    // The floor of 1 keeps Fit and SafeAnchors from dividing by zero when the screen or target has
    // no size.
    return glm::max(camera ? camera->PixelSize() : Screen::Size(), 1);
}

Anchors Canvas::SafeAnchors() const {
    const Rect safe = Screen::SafeArea();
    return {safe.min / PixelSize(), safe.max / PixelSize()};
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPosition) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->ScreenToWorld(screenPosition) : screenPosition;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPosition) const {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(worldPosition) : worldPosition;
}

Vec2 Canvas::ScreenToLocal(const Object& object, Vec2 screenPosition) {
    // The object must have a canvas on or above it, as the root is used without a check.
    return object.ToLocal(RootOf(object)->ScreenToWorld(screenPosition));
}

float Canvas::FractionAlong(const Object& object, Direction direction, Vec2 screenPosition) {
    const float length = Along(object.Size(), AxisOf(direction));
    const float passed = Along(ScreenToLocal(object, screenPosition) - object.LocalRect().min, AxisOf(direction));
    // A point 50 along a rectangle 200 wide gives 0.25 for Right and 0.75 for Left. A rectangle
    // without length gives 0 in either direction.
    return length > 0 ? Oriented(direction, passed / length) : 0;
}

void Canvas::FitAll() {
    canvases->ForEach([](Canvas& canvas) { canvas.Fit(); });
}

void Canvas::Fit() {
    if (&Root() != this || _mode == Mode::World) {
        return;
    }
    const Vec2 pixels = PixelSize();
    const Vec2 zoom = pixels / Screen::ReferenceSize;
    // If the reference were 1000 by 500, a screen of 2000 by 1500 would give zooms of 2 and 3.
    // Dividing by the smaller makes the canvas 1000 by 750, so neither side falls below the
    // reference.
    const Vec2 size = pixels / std::min(zoom.x, zoom.y);
    const Ref<Camera> camera = GetCamera();

    Object& object = GetObject();
    const Vec2 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec2(1);
    // The pivot comes before the position, because SetPosition measures from an anchor point that
    // depends on it when the anchors are apart. The centre matches the point placed below.
    object.SetPivot(Vec2(0.5f));
    object.SetSize(size);
    // Dividing by the parent's scale cancels it, so the world size comes out as the view or the
    // screen whatever the object hangs under.
    object.SetLocalScale((camera ? camera->ViewSize() : pixels) / size / parentScale);
    object.SetRotation(camera ? camera->GetObject().Rotation() : 0);
    object.SetPosition(camera ? Vec2(camera->GetObject().Position()) : pixels / 2.0f);
}

void Canvas::Draw(DrawList& list) {
    if (IsEnabledThroughout()) {
        PaintCanvas(GetObject(), list);
    }
}
