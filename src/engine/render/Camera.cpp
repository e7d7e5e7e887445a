/*
 * Keeps the enabled cameras sorted by depth and converts between world, viewport and pixels. Both
 * transforms are computed afresh from the object's position and rotation and from ViewSize, which
 * in turn depends on Aspect and PixelSize.
 */
#include "engine/render/Camera.h"

#include "engine/core/Statics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace {

// Plain pointers, added by OnEnable and removed by OnDisable.
UntilQuit<std::vector<Camera*>> camerasByDepth;

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("orthoSize", &Camera::_orthoSize);
    schema.Field("keepWidth", &Camera::_keepWidth);
    schema.Field("depth", &Camera::_depth);
    schema.Field("cullingMask", &Camera::_cullingMask);
    schema.Field("background", &Camera::_background);
    schema.Field("sortByY", &Camera::_sortByY);
}

std::span<Camera* const> Camera::All() {
    return *camerasByDepth;
}

// Among cameras of the same name, the one with the lowest depth wins. Null when there is none.
Ref<Camera> Camera::Find(std::string_view name) {
    const auto found = std::ranges::find_if(All(), [&](Camera* camera) { return camera->GetObject().Name() == name; });
    return found == All().end() ? nullptr : *found;
}

float Camera::Aspect() const {
    const Vec2 pixels = PixelSize();
    return _aspect.value_or(pixels.x / pixels.y);
}

Vec2 Camera::ViewSize() const {
    const float aspect = Aspect();
    const float narrowness = Screen::ReferenceSize.x / Screen::ReferenceSize.y / aspect;
    // If the reference is 2:1 and the screen square, narrowness is 2: the height doubles and the
    // width stays that of the reference.
    const float height = 2 * _orthoSize * (_keepWidth ? std::max(narrowness, 1.0f) : 1);
    return {height * aspect, height};
}

Int2 Camera::PixelSize() const {
    return _target ? _target->Size() : Screen::Size();
}

Affine Camera::WorldToScreen() const {
    const Vec2 pixels = PixelSize();
    // Applied from right to left: centre on the camera, undo its rotation, then scale to pixels
    // around the middle of the picture.
    return Affine::From(pixels / 2.0f, 0, pixels / ViewSize()) * Affine::From(Vec2(0), -GetObject().Rotation()) *
           Affine::From(-Vec2(GetObject().Position()));
}

void Camera::OnEnable() {
    // Among equal depths the newcomer goes last, so it draws on top.
    camerasByDepth->insert(std::ranges::upper_bound(*camerasByDepth, _depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() {
    std::erase(*camerasByDepth, this);
}

void Camera::Validate() const {
    if (_orthoSize <= 0) {
        throw std::invalid_argument("orthoSize must be above 0");
    }
}

Affine Camera::ViewportToWorld() const {
    // Viewport (0.5, 0.5) moves to the origin first, so that scaling and turning happen about the
    // view's centre.
    return Affine::From(GetObject().Position(), GetObject().Rotation(), ViewSize()) * Affine::From(Vec2(-0.5f));
}
