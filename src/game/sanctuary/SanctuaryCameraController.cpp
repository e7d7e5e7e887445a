/*
 * Moves and zooms the sanctuary's camera by touch, wheel, tween or a followed object. Pointer
 * handlers shift the view as events arrive; OnLateUpdate then applies following, or else pinch,
 * glide and wheel, and finishes by holding the view inside its bounds and finding the habitat in
 * its middle. Recent camera positions link these steps: RecordPosition collects them during a
 * drag, EndDrag turns them into a glide, and a correction at the bounds discards them.
 */
#include "game/sanctuary/SanctuaryCameraController.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/renovation/InputHandler.h"
#include "game/sanctuary/HabitatZone.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(SanctuaryCameraController);

namespace {

constexpr std::string_view HabitatZoneLayer = "HabitatZone";
// In world units per frame, as Glide applies its velocity.
constexpr float GlideStopSpeed = 0.001f;
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float FollowMovedDistanceSquared = 1e-10f;
constexpr float ZoomBackSeconds = 0.3f;

} // namespace

void SanctuaryCameraController::Describe(Schema<SanctuaryCameraController>& schema) {
    schema.Required("camera", &SanctuaryCameraController::_camera);
    schema.Required("bounds", &SanctuaryCameraController::_bounds);
    schema.Required("topCharLimit", &SanctuaryCameraController::_topCharLimit);
    schema.Required("bottomCharLimit", &SanctuaryCameraController::_bottomCharLimit);
    schema.Required("rightCharLimit", &SanctuaryCameraController::_rightCharLimit);
    schema.Required("leftCharLimit", &SanctuaryCameraController::_leftCharLimit);
    schema.Field("orthoMin", &SanctuaryCameraController::_orthoMin);
    schema.Field("orthoMax", &SanctuaryCameraController::_orthoMax);
    schema.Field("orthoDefault", &SanctuaryCameraController::_orthoDefault);
    schema.Field("dragSpeed", &SanctuaryCameraController::_dragSpeed);
    schema.Field("dragLimits", &SanctuaryCameraController::_dragLimits);
}

void SanctuaryCameraController::OnCreate() {
    _draggable = true;
    _config = ConfigPlugin::Current();
    // Keepers, pets and features overlap as they stand: the lower one is in front.
    _camera->SetSortByY(true);
    _camera->SetOrthoSize(_orthoDefault);
    // A layer that is not found falls back to layer 0.
    _habitatZoneLayer = Layers::Find(HabitatZoneLayer).value_or(0);
    // The four markers are read once; moving them later does not change the limits.
    _rightLimit = _rightCharLimit->Position().x;
    _leftLimit = _leftCharLimit->Position().x;
    _topLimit = _topCharLimit->Position().y;
    _bottomLimit = _bottomCharLimit->Position().y;
    _instance = this;
}

void SanctuaryCameraController::OnDisable() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

Vec3 SanctuaryCameraController::CameraPosition() const {
    return _camera->GetObject().Position();
}

void SanctuaryCameraController::MoveCamera(Vec2 by) {
    Object& camera = _camera->GetObject();
    camera.SetPosition(Vec2(camera.Position()) + by);
}

void SanctuaryCameraController::WarpTo(Vec3 position) {
    _camera->GetObject().SetPosition(Vec2(position));
}

// This tween is not kept in a member, so ClearFollowedEntity, which ends the follow tween, leaves
// a pan running.
void SanctuaryCameraController::PanTo(Vec3 position, float duration, Callback<> onComplete) {
    Tween::Move(_camera->GetObject(), Vec2(position), duration)
        .SetEase(Ease::InOutCubic)
        .OnComplete(std::move(onComplete));
}

void SanctuaryCameraController::ZoomTo(float orthoSize, float duration) {
    // Two zooms at once would both write the camera's size, so the running one ends first.
    if (!_zoomTweener.IsDone()) {
        _zoomTweener.Kill();
    }
    _zoomTweener = Tween::Value(*_camera, &Camera::OrthoSize, &Camera::SetOrthoSize, orthoSize, duration)
                       .SetEase(Ease::InOutCubic);
}

void SanctuaryCameraController::PanAndZoomTo(Vec3 position, float orthoSize, float duration) {
    ZoomTo(orthoSize, duration);
    Tween::Move(_camera->GetObject(), Vec2(position), duration);
}

// Starts the zoom and the approach together, with the same duration. Follow later retargets the
// tween made here, so it must exist before the next late update.
void SanctuaryCameraController::FollowEntity(Object& entity, float orthoSize, float zoomDuration) {
    _entityToFollow = entity;
    _followedEntityLastPos = FocalPointOf(entity);
    ZoomTo(orthoSize, zoomDuration);
    _followTweener.Kill();
    _followTweener = Tween::Move(_camera->GetObject(), _followedEntityLastPos, zoomDuration);
}

void SanctuaryCameraController::ClearFollowedEntity() {
    // With no entity set, OnLateUpdate goes back to pinch, glide and wheel, and drags move the
    // view again.
    _entityToFollow = nullptr;
    _followTweener.Kill();
    ZoomTo(_orthoDefault, ZoomBackSeconds);
}

Vec2 SanctuaryCameraController::FocalPointOf(const Object& entity) const {
    // A tappable object names its own focal point; anything else is centred on its position.
    const Ref<InputHandler> tappable = entity.GetComponent<InputHandler>();
    return tappable ? tappable->GetCameraFocalPoint() : Vec2(entity.Position());
}

void SanctuaryCameraController::Follow() {
    const Vec2 focus = FocalPointOf(*_entityToFollow);
    const Vec2 moved = focus - _followedEntityLastPos;
    // The tween restarts only when the target has really moved. Restarting it every frame for a
    // target at rest would keep it from ever settling.
    if (glm::dot(moved, moved) > FollowMovedDistanceSquared) {
        _followTweener.Retarget(focus).Restart();
        _followedEntityLastPos = focus;
    }
}

void SanctuaryCameraController::MoveView(Vec3 point, float lerp) {
    const Vec2 from = CameraPosition();
    // A lerp of 1 lands on the point and 0 stays put; values outside that range are clamped, so
    // the view cannot overshoot.
    MoveCamera((Vec2(point) - from) * std::clamp(lerp, 0.0f, 1.0f));
}

void SanctuaryCameraController::ScrollUp(float distance) {
    // The factor 2 and the lerp of 0.5 cancel out: with distance 3 and a drag speed of 0.5 the
    // point lies 3 units up, and the view moves 1.5.
    MoveView(CameraPosition() + Vec3(0, 2 * distance * _dragSpeed.y, 0), 0.5f);
}

void SanctuaryCameraController::ScrollDown(float distance) {
    MoveView(CameraPosition() - Vec3(0, 2 * distance * _dragSpeed.y, 0), 0.5f);
}

void SanctuaryCameraController::ScrollLeft(float distance) {
    MoveView(CameraPosition() - Vec3(2 * distance * _dragSpeed.x, 0, 0), 0.5f);
}

void SanctuaryCameraController::ScrollRight(float distance) {
    MoveView(CameraPosition() + Vec3(2 * distance * _dragSpeed.x, 0, 0), 0.5f);
}

void SanctuaryCameraController::OnPointerDown(const PointerEvent& event) {
    // A touch stops a view that is still gliding.
    _isGliding = false;
    _fingers.Down(event);
}

void SanctuaryCameraController::OnPointerUp(const PointerEvent& event) {
    _fingers.Up(event);
}

void SanctuaryCameraController::OnBeginDrag(const PointerEvent& event) {
    if (_draggable) {
        _fingers.BeginDrag(event);
    }
}

void SanctuaryCameraController::OnDrag(const PointerEvent& event) {
    if (!_draggable) {
        return;
    }
    // The finger is tracked while the view follows something, so that the drag goes on from where it is afterwards.
    const std::optional<Vec2> delta = _fingers.Drag(event);
    if (delta && !_entityToFollow) {
        // Taking the difference of two converted points cancels the camera's own position and
        // leaves only the movement in world units.
        MoveCamera(_camera->ScreenToWorld(*delta) - _camera->ScreenToWorld(Vec2(0)));
    }
}

void SanctuaryCameraController::OnEndDrag(const PointerEvent& event) {
    if (_draggable && _fingers.EndDrag(event)) {
        EndDrag();
    }
}

// Makes the glide's velocity from the positions recorded during the drag, as an average step per
// frame. Fewer than two positions give no direction, so there is no glide.
void SanctuaryCameraController::EndDrag() {
    if (_lastCameraPositions.size() < 2) {
        _lastCameraPositions.clear();
        return;
    }
    const Vec3 oldest = _lastCameraPositions.front();
    _lastCameraPositions.pop_front();
    // The oldest position is already removed, so the size equals the number of steps. Recorded x
    // values of 0, 1, 2 and 4 give 4 / 3, about 1.33 per frame.
    _velocity = (_lastCameraPositions.back() - oldest) / static_cast<float>(_lastCameraPositions.size());
    _lastCameraPositions.clear();
    _isGliding = true;
}

void SanctuaryCameraController::OnLateUpdate() {
    if (_entityToFollow) {
        Follow();
    } else {
        if (Input::Touches().size() == 2) {
            Pinch();
        } else {
            // Makes the next pinch measure from its own first frame.
            _isPinching = false;
        }
        if (_fingers.IsDragging()) {
            RecordPosition();
        } else if (_isGliding) {
            Glide();
        }
        Wheel();
    }
    // Runs after everything that moves or zooms the view in this update, and before the habitat
    // lookup, which needs the corrected position.
    KeepInsideBounds();
    TrackHoveredHabitat();
}

void SanctuaryCameraController::Pinch() {
    const std::span<const Pointer> touches = Input::Touches();
    const float delta = glm::distance(touches[0].position, touches[1].position);
    if (!_isPinching) {
        _isPinching = true;
        _pinchStartDelta = delta;
        _pinchStartCamOrtho = _camera->OrthoSize();
    }
    // Measured from the start of the pinch, not from the last frame. With a positive PINCH_COEF,
    // fingers moving from 200 to 300 apart shrink the size by 100 * PINCH_COEF, which zooms in.
    const float size = _pinchStartCamOrtho + (_pinchStartDelta - delta) * PINCH_COEF;
    if (size < _orthoMin || size > _orthoMax) {
        const float limit = size < _orthoMin ? _orthoMin : _orthoMax;
        _camera->SetOrthoSize(limit);
        // The pinch starts afresh at the limit, so that reversing the fingers takes effect at once
        // instead of first undoing the overshoot.
        _pinchStartDelta = delta;
        _pinchStartCamOrtho = limit;
        return;
    }
    _camera->SetOrthoSize(size);
}

void SanctuaryCameraController::RecordPosition() {
    // Leaves room for the position added below, so at most MAX_LAST_TOUCHES are held.
    while (_lastCameraPositions.size() > MAX_LAST_TOUCHES - 1) {
        _lastCameraPositions.pop_front();
    }
    _lastCameraPositions.push_back(CameraPosition());
}

void SanctuaryCameraController::Glide() {
    // The velocity is a step per frame and is not scaled by frame time.
    MoveCamera(Vec2(_velocity));
    _velocity *= FRICTION;
    if (glm::length(_velocity) <= GlideStopSpeed) {
        _isGliding = false;
    }
}

void SanctuaryCameraController::Wheel() {
    const float axis = Input::WheelAxis();
    // A positive axis zooms in, within the same limits as a pinch.
    if (axis != 0) {
        _camera->SetOrthoSize(std::clamp(_camera->OrthoSize() - axis, _orthoMin, _orthoMax));
    }
}

// Pushes the view back edge by edge. For a box from x 0 to 10 and a half width of 3, a centre at 2
// puts the left edge at -1, so the camera moves 1 to the right. Later checks read the position
// again because earlier ones may have moved it. If the view is larger than the box, the last check
// wins: the right and bottom edges line up.
void SanctuaryCameraController::KeepInsideBounds() {
    const float halfHeight = _camera->OrthoSize();
    const float halfWidth = halfHeight * _camera->Aspect();
    const Rect box = _bounds->Bounds();
    const Vec2 centre = CameraPosition();
    const auto correct = [this](Vec2 by) {
        MoveCamera(by);
        // Positions from before the push would give a false velocity, and a drag that ends against
        // the edge should not glide on.
        _lastCameraPositions.clear();
    };
    if (centre.x - halfWidth < box.min.x) {
        correct({box.min.x - (centre.x - halfWidth), 0});
    }
    if (const float right = CameraPosition().x + halfWidth; right > box.max.x) {
        correct({box.max.x - right, 0});
    }
    if (const float top = CameraPosition().y + halfHeight; top > box.max.y) {
        correct({0, box.max.y - top});
    }
    if (const float bottom = CameraPosition().y - halfHeight; bottom < box.min.y) {
        correct({0, box.min.y - bottom});
    }
}

void SanctuaryCameraController::TrackHoveredHabitat() {
    const Vec2 middle = _camera->ViewportToWorld(Vec2(0.5f));
    const Ref<Collider> hit = Collider::FindAt(middle, LayerMask::Only(_habitatZoneLayer));
    const Ref<HabitatZone> zone = hit ? hit->GetComponent<HabitatZone>() : nullptr;
    const std::string hovered = zone ? zone->HouseId() : "";
    // The profile and the listeners are touched only when the habitat changes, not every frame.
    if (hovered == _currentHoveredHouseId) {
        return;
    }
    _currentHoveredHouseId = hovered;
    const GameConfig::House* house = _config ? _config->GetHouse(std::string_view(hovered)) : nullptr;
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (house && profile) {
        // Sanctuary::CheckNewlyAddedHabitat reads this index, so looking at a habitat also makes
        // its house the current one. Open ground has an empty id, which is still announced below.
        profile->CurrentHouseIndex = house->HouseNum;
    }
    SanctuaryEvents::HoveredHabitatChanged(_currentHoveredHouseId);
}
