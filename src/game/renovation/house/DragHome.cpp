/*
 * Lets the player look around a large picture by moving the picture under a camera placed at the
 * origin. Drags and scrolls go through MoveView, which clamps to the limits and shifts the
 * parallax layers; the wheel and a pinch change _zoomFactor, which OnUpdate turns into a camera
 * size. The limits depend on that size, so SetLimits has to follow a zoom. Focus and restore glide
 * the picture with _draggable off.
 */
#include "game/renovation/house/DragHome.h"

#include "engine/core/Ease.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/props/TapableProp.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(DragHome);
REGISTER_COMPONENT(ParallaxLayer);

namespace {

/// Focusing on a transform keeps the zoom.
constexpr float KeepZoom = -1;

} // namespace

void DragHome::Describe(Schema<DragHome>& schema) {
    schema.Required("dragCamera", &DragHome::_dragCamera);
    schema.Required("draggableBox", &DragHome::_draggableBox);
    schema.Field("orthoSize", &DragHome::_orthoSize);
    schema.Field("maxOrthoSize", &DragHome::_maxOrthoSize);
    schema.Field("zoomInOffset", &DragHome::_zoomInOffset);
    schema.Field("dragSpeed", &DragHome::_dragSpeed);
    schema.Field("dragLimits", &DragHome::_dragLimits);
    schema.Field("zoomFactor", &DragHome::_zoomFactor);
    schema.Field("minFOV", &DragHome::_minFOV);
    schema.Field("zoomSpeed", &DragHome::_zoomSpeed);
    schema.Field("wheelStep", &DragHome::_wheelStep);
}

// Set-up

void DragHome::OnEnable() {
    SetFOV();
    _dragCamera->SetOrthoSize(_maxFOV);
    SetLimits(_dragCamera->OrthoSize());
    ResetCamera();
    // ResetCamera has just set the size to _orthoSize, so the widest size is set again to agree
    // with the limits above.
    _dragCamera->SetOrthoSize(_maxFOV);
    _draggable = true;
    _instance = this;
    // The picture starts within its limits on any shape of screen.
    const Vec3 at = GetObject().Position();
    MoveView(Vec2(at.x, at.y), 1);
}

void DragHome::OnDisable() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void DragHome::SetFOV() {
    const Ref<Camera> main = Camera::Main();
    const float aspect = main ? main->Aspect() : _dragCamera->Aspect();
    // Keeps the visible width the same across screen shapes: at half the reference aspect the size
    // doubles, until _maxOrthoSize caps it.
    _maxFOV = std::min(_orthoSize * (ReferenceAspect / aspect), _maxOrthoSize);
}

void DragHome::ResetCamera() {
    _dragCamera->GetObject().SetPosition(Vec3(0, 0, _dragCamera->GetObject().Position().z));
    _dragCamera->SetOrthoSize(_orthoSize);
}

Vec2 DragHome::BoxSize() const {
    return _draggableBox->Size() * _draggableBox->GetObject().LocalScale();
}

// Counts on the camera being at the origin and the picture hanging from its top centre. For a 20
// by 12 box, aspect 1.5 and size 4, x runs from -4 to 4, and y from 4, where the top edges meet,
// to 8, where the bottom edges meet.
void DragHome::SetLimits(float orthoSize) {
    const Vec2 box = BoxSize();
    _rightLimit = box.x * 0.5f - _dragCamera->Aspect() * orthoSize;
    _leftLimit = -_rightLimit;
    _bottomLimit = box.y - orthoSize;
    _topLimit = orthoSize;
}

// Moving the picture

void DragHome::MoveView(Vec2 target, float lerp) {
    // The share of the way to the clamped target that this call covers: from x 0 towards 10, with
    // a right limit of 4, a lerp of 0.5 ends at 2.
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    // On a screen that sees past the picture the limits cross: the picture then stays centred across, and hangs from
    // the screen's top, so that what shows past it is below the ground.
    const Vec2 clamped(_leftLimit <= _rightLimit ? std::clamp(target.x, _leftLimit, _rightLimit) : 0,
                       _topLimit <= _bottomLimit ? std::clamp(target.y, _topLimit, _bottomLimit) : _topLimit);
    const Vec3 current = GetObject().Position();
    GetObject().SetPosition(Vec3(current.x + t * (clamped.x - current.x), current.y + t * (clamped.y - current.y), 0));
    const Vec2 pan = PanPosition();
    for (const Ref<ParallaxLayer>& layer : _parallaxLayers) {
        if (layer) {
            layer->AdjustPostion(pan);
        }
    }
}

// The picture moves against the view: to look up, it goes down. With a lerp of 0.5, a call shifts
// it by half of _dragSpeed, or less near a limit.
void DragHome::ScrollUp() {
    const Vec3 at = GetObject().Position();
    MoveView(Vec2(at.x, at.y - _dragSpeed.y), 0.5f);
}

void DragHome::ScrollDown() {
    const Vec3 at = GetObject().Position();
    MoveView(Vec2(at.x, at.y + _dragSpeed.y), 0.5f);
}

void DragHome::ScrollLeft() {
    const Vec3 at = GetObject().Position();
    MoveView(Vec2(at.x + _dragSpeed.x, at.y), 0.5f);
}

void DragHome::ScrollRight() {
    const Vec3 at = GetObject().Position();
    MoveView(Vec2(at.x - _dragSpeed.x, at.y), 0.5f);
}

// Gives 0 at the left and top limits and 1 at the right and bottom ones: x 2 between -4 and 4
// gives 6 / 8 = 0.75. An axis without room gives 0.5.
Vec2 DragHome::PanPosition() const {
    const Vec3 at = GetObject().Position();
    const float width = _rightLimit - _leftLimit;
    const float height = _bottomLimit - _topLimit;
    return {width != 0 ? (at.x - _leftLimit) / width : 0.5f, height != 0 ? (at.y - _topLimit) / height : 0.5f};
}

// Works out the limits for a size the camera may not have reached yet, leaving the stored ones
// alone. The max calls keep the bounds in the order that std::clamp requires.
Vec3 DragHome::ConstrainWithinBounds(Vec3 position, float orthoSize) const {
    const Vec2 box = BoxSize();
    const float side = std::max(box.x / 2 - _dragCamera->Aspect() * orthoSize, 0.0f);
    return {std::clamp(position.x, -side, side),
            std::clamp(position.y, orthoSize, std::max(orthoSize, box.y - orthoSize)), position.z};
}

void DragHome::AddParallax(ParallaxLayer& layer) {
    if (std::ranges::none_of(_parallaxLayers,
                             [&layer](const Ref<ParallaxLayer>& each) { return each.Get() == &layer; })) {
        _parallaxLayers.emplace_back(&layer);
    }
}

// Zoom

void DragHome::AdjustZoom() {
    const Vec3 at = GetObject().Position();
    AdjustZoom(Vec2(at.x, at.y));
}

void DragHome::AdjustZoom(Vec2 centre) {
    const float size = ZoomFactorToOrthOSize(_zoomFactor);
    _dragCamera->SetOrthoSize(size);
    SetLimits(size);
    // Goes the whole way at once, since zooming out narrows the limits and the picture may now lie
    // outside them.
    MoveView(centre, 1);
}

bool DragHome::Frozen() const {
    const Ref<HomeScreen> screen = HomeScreen::Instance();
    return !_draggable || (screen && screen->InProgress());
}

void DragHome::OnUpdate() {
    if (Frozen()) {
        return;
    }
    // A notch is a fixed step, however long the frame.
    if (const float notches = Input::Wheel().y; notches != 0) {
        _zoomFactor = std::clamp(_zoomFactor - notches * _wheelStep, 0.0f, 1.0f);
    }
    const std::span<const Pointer> touches = Input::Touches();
    if (touches.size() == 2) {
        _pinching = true;
        const float now = glm::distance(touches[0].position, touches[1].position);
        // Positions less their deltas give the former distance. Fingers moving apart make before -
        // now negative, which pushes the factor the same way as a positive wheel notch.
        const float before =
            glm::distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
        _zoomFactor = std::clamp(_zoomFactor + (before - now) * _zoomSpeed * Time::Delta(), 0.0f, 1.0f);
    } else {
        _pinching = false;
    }
    // Focus and restore set _lastZoom together with _zoomFactor, so this does not override the
    // size they glided to.
    if (_zoomFactor != _lastZoom) {
        _lastZoom = _zoomFactor;
        AdjustZoom();
    }
}

// Pointer

Vec2 DragHome::PointerWorld(const PointerEvent& event) const {
    return _dragCamera->ScreenToWorld(event.position);
}

void DragHome::OnPointerDown(const PointerEvent& event) {
    const Vec3 at = GetObject().Position();
    // Keeps the grabbed point with the pointer: picture at x 1, pressed at 3, gives -2; dragging
    // to 5 then aims at 3, and a drag event covers half the distance left.
    _mouseOffset = Vec2(at.x, at.y) - PointerWorld(event);
    _tapTime = Time::Now();
}

void DragHome::OnDrag(const PointerEvent& event) {
    if (Frozen() || _pinching) {
        return;
    }
    MoveView(PointerWorld(event) + _mouseOffset, 0.5f);
}

void DragHome::OnPointerUp(const PointerEvent& event) {
    if (_pinching || Time::Now() - _tapTime >= TapSeconds) {
        return;
    }
    OfferTap(PointerWorld(event));
}

void DragHome::OfferTap(Vec2 world) {
    std::vector<Ref<Collider>> hits;
    Collider::FindAllAt(world, hits);
    std::vector<Ref<TapableProp>> props;
    for (const Ref<Collider>& hit : hits) {
        if (const Ref<Object> parent = hit ? hit->GetObject().Parent() : nullptr) {
            if (const Ref<TapableProp> prop = parent->GetComponent<TapableProp>()) {
                props.push_back(prop);
            }
        }
    }
    // The tap goes to the props in the order of the hits until one takes it. They are gathered
    // first, so no handler runs while the hits are being read.
    for (const Ref<TapableProp>& prop : props) {
        if (prop && prop->HandleTapped()) {
            return;
        }
    }
}

// Focus

void DragHome::FocusOn(const UpgradeableFeature& feature) {
    _focusRoutine.Stop();
    _focusRoutine = StartRoutine(CoFocusOn(feature.FocalPoint(), feature.OrthoSize(), FocusSeconds));
}

void DragHome::FocusOn(const Object& target) {
    _focusRoutine.Stop();
    const Vec3 at = target.Position();
    _focusRoutine = StartRoutine(CoFocusOn(Vec2(at.x, at.y), KeepZoom, FocusSeconds));
}

Routine DragHome::CoFocusOn(Vec2 focalPoint, float orthoSize, float seconds) {
    _moving = true;
    _draggable = false;
    const Vec3 picture = GetObject().Position();
    // Shifting the picture by minus the focal point brings that point to the camera's centre:
    // picture x 1 and focal x 3 give -2.
    const Vec3 target(picture.x - focalPoint.x, picture.y - (focalPoint.y - _zoomInOffset * (orthoSize / _maxFOV)),
                      picture.z);
    // KeepZoom and sizes beyond _maxFOV take the other branch, which moves the picture only.
    if (orthoSize > 0 && orthoSize <= _maxFOV) {
        co_await CoGlide(ConstrainWithinBounds(target, orthoSize), orthoSize, seconds);
        _draggable = true;
        _zoomFactor = _lastZoom = orthoSize / _maxFOV;
        SetLimits(orthoSize);
    } else {
        co_await CoGlide(ConstrainWithinBounds(target, ZoomFactorToOrthOSize(_zoomFactor)), std::nullopt, seconds);
    }
    _moving = false;
    _draggable = true;
}

void DragHome::RecordState() {
    _lastState = CameraState(GetObject().Position(), _dragCamera->OrthoSize());
}

void DragHome::RestoreState() {
    _focusRoutine.Stop();
    _restoreRoutine.Stop();
    // Stopping a focus midway skips the lines that reset its flags, so both are set afresh here
    // and reset when CoRestore ends.
    _moving = true;
    _draggable = false;
    _restoreRoutine = StartRoutine(CoRestore());
}

Routine DragHome::CoRestore() {
    co_await CoGlide(_lastState.Positiion(), _lastState.OrthoSize(), FocusSeconds);
    _moving = false;
    _draggable = true;
    _zoomFactor = _lastZoom = _lastState.OrthoSize() / _maxFOV;
    SetLimits(_lastState.OrthoSize());
}

// Interpolates from the starting values, and caps elapsed so that the last frame lands on the
// target; half way in time, OutQuad is at 0.75. MoveView's clamping is bypassed, so the caller has
// to pass a position within bounds.
Routine DragHome::CoGlide(Vec3 position, std::optional<float> orthoSize, float seconds) {
    const Vec3 from = GetObject().Position();
    const float fromSize = _dragCamera->OrthoSize();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed = std::min(elapsed + Time::Delta(), seconds);
        const float eased = Eased(Ease::OutQuad, elapsed / seconds);
        GetObject().SetPosition(from + (position - from) * eased);
        if (orthoSize) {
            _dragCamera->SetOrthoSize(fromSize + (*orthoSize - fromSize) * eased);
        }
    }
}

// Moves the camera and leaves the picture in place, unlike a focus. SetFOV comes first because the
// offset is divided by _maxFOV.
void DragHome::PreviewCamera(Vec3 position, float orthoSize) {
    SetFOV();
    const Vec2 box = BoxSize();
    const float side = std::max(box.x / 2 - _dragCamera->Aspect() * orthoSize, 0.0f);
    const float y = position.y - _zoomInOffset * (orthoSize / _maxFOV);
    // Here the camera's lower edge meets the picture's foot: picture y 4, box height 12 and size 3
    // give -5.
    const float lowest = GetObject().Position().y - box.y + orthoSize;
    Object& camera = _dragCamera->GetObject();
    camera.SetPosition(Vec3(std::clamp(position.x, -side, side), std::clamp(y, lowest, std::max(lowest, 2 * orthoSize)),
                            camera.Position().z));
    _dragCamera->SetOrthoSize(orthoSize);
}

// Parallax

void ParallaxLayer::Describe(Schema<ParallaxLayer>& schema) {
    schema.Field("depth", &ParallaxLayer::_depth);
    schema.Field("anchor", &ParallaxLayer::_anchor);
}

void ParallaxLayer::OnEnable() {
    _startPos = GetObject().LocalPosition();
    if (const Ref<DragHome> view = GetObject().GetComponentInParents<DragHome>()) {
        view->AddParallax(*this);
    } else if (const Ref<DragHome> instance = DragHome::Instance()) {
        instance->AddParallax(*this);
    }
}

void ParallaxLayer::AdjustPostion(Vec2 pan) {
    // Top-anchored layers rest at pan 0, others at pan 1. With a depth of 2 and a pan.y of 0.25,
    // the first are raised by 0.5 and the others by 1.5.
    const float y = _anchor == Anchor::Top ? _startPos.y + pan.y * _depth : _startPos.y + std::abs(pan.y - 1) * _depth;
    GetObject().SetLocalPosition(Vec3(_startPos.x, y, _startPos.z));
}
