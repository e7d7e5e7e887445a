/*
 * Moves the map's camera by dragging, lets it glide on after release and keeps its view inside the
 * bounds. Pointer events pass through `_fingers`, whose answers decide when the camera moves and
 * when a drag is over. During a drag `OnLateUpdate` records camera positions; `EndDrag` turns them
 * into a velocity, which later updates apply and damp. The bounds are enforced last in each late
 * update, so they also hold for warps and pans.
 */
#include "game/sanctuary/selector/SanctuarySelectorCamera.h"

#include "engine/animation/tween/Tween.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SanctuarySelectorCamera);

namespace {

constexpr std::size_t MostRecordedPositions = 10;
// Applied once per late update: a glide of 0.1 units per update slows to the stop speed after
// about 152 of them.
constexpr float Friction = 0.97f;
constexpr float GlideStopSpeed = 0.001f;

} // namespace

void SanctuarySelectorCamera::Describe(Schema<SanctuarySelectorCamera>& schema) {
    schema.Required("camera", &SanctuarySelectorCamera::_camera);
    schema.Required("bounds", &SanctuarySelectorCamera::_bounds);
}

void SanctuarySelectorCamera::OnCreate() {
    // The map's pieces overlap as they stand: the lower one is in front.
    _camera->SetSortByY(true);
    _cameraTransform = _camera->GetObject();
    _instance = this;
}

void SanctuarySelectorCamera::OnDisable() {
    // Another camera may have become the instance since, and must not be cleared by this one.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void SanctuarySelectorCamera::MoveCamera(Vec2 by) {
    _cameraTransform->SetPosition(Vec2(_cameraTransform->Position()) + by);
}

void SanctuarySelectorCamera::WarpTo(float x, float y, float /*z*/) {
    _cameraTransform->SetPosition(Vec2(x, y));
}

void SanctuarySelectorCamera::PanTo(float x, float y, float /*z*/, float duration, Callback<> onComplete) {
    Tween::Move(*_cameraTransform, Vec2(x, y), duration).SetEase(Ease::InOutCubic).OnComplete(std::move(onComplete));
}

void SanctuarySelectorCamera::OnPointerDown(const PointerEvent& event) {
    if (_fingers.Down(event)) {
        _isGliding = false;
    }
}

void SanctuarySelectorCamera::OnPointerUp(const PointerEvent& event) {
    _fingers.Up(event);
}

void SanctuarySelectorCamera::OnBeginDrag(const PointerEvent& event) {
    _fingers.BeginDrag(event);
}

void SanctuarySelectorCamera::OnDrag(const PointerEvent& event) {
    if (const std::optional<Vec2> delta = _fingers.Drag(event)) {
        // The delta is a distance, but `ScreenToWorld` converts points. Subtracting the converted
        // origin removes the camera's own position and leaves the distance in world units.
        MoveCamera(_camera->ScreenToWorld(*delta) - _camera->ScreenToWorld(Vec2(0)));
    }
}

void SanctuarySelectorCamera::OnEndDrag(const PointerEvent& event) {
    if (_fingers.EndDrag(event)) {
        EndDrag();
    }
}

void SanctuarySelectorCamera::EndDrag() {
    if (_lastCameraPositions.size() < 2) {
        _lastCameraPositions.clear();
        return;
    }
    _lastCameraPositions.pop_front();
    // Nine positions left give eight steps: moving x from 1.0 to 1.8 makes 0.1 per update. If only
    // two were recorded, one is left and there are no steps, so the velocity is zero rather than a
    // division by zero.
    const auto steps = static_cast<float>(_lastCameraPositions.size() - 1);
    _velocity = steps > 0 ? (_lastCameraPositions.back() - _lastCameraPositions.front()) / steps : Vec3(0);
    _lastCameraPositions.clear();
    _isGliding = true;
}

void SanctuarySelectorCamera::OnLateUpdate() {
    if (_fingers.IsDragging()) {
        // Trims to nine before adding one, so the velocity reflects just the last ten positions of
        // the drag.
        while (_lastCameraPositions.size() > MostRecordedPositions - 1) {
            _lastCameraPositions.pop_front();
        }
        _lastCameraPositions.push_back(_cameraTransform->Position());
    } else if (_isGliding) {
        MoveCamera(Vec2(_velocity));
        _velocity *= Friction;
        if (glm::length(_velocity) <= GlideStopSpeed) {
            _isGliding = false;
        }
    }
    KeepInsideBounds();
}

void SanctuarySelectorCamera::KeepInsideBounds() {
    // `OrthoSize` serves as half the view's height. At 5 with an aspect of 1.6, the view reaches 8
    // units to either side of the camera.
    const float halfHeight = _camera->OrthoSize();
    const float halfWidth = halfHeight * _camera->Aspect();
    const Rect box = _bounds->Bounds();
    const auto correct = [this](Vec2 by) {
        MoveCamera(by);
        // A correction is not the player's movement and would distort the release velocity. A drag
        // let go while pressed against an edge therefore has no positions left and does not glide.
        _lastCameraPositions.clear();
    };
    // With a half width of 8 and the box starting at -20, a camera at -13 sees as far as -21 and
    // is moved right by 1. Each check rereads the position, so it takes earlier corrections into
    // account.
    if (const float left = _cameraTransform->Position().x - halfWidth; left < box.min.x) {
        correct({box.min.x - left, 0});
    }
    if (const float right = _cameraTransform->Position().x + halfWidth; right > box.max.x) {
        correct({box.max.x - right, 0});
    }
    if (const float top = _cameraTransform->Position().y + halfHeight; top > box.max.y) {
        correct({0, box.max.y - top});
    }
    if (const float bottom = _cameraTransform->Position().y - halfHeight; bottom < box.min.y) {
        correct({0, box.min.y - bottom});
    }
}
