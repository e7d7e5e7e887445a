#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/sanctuary/DragFingers.h"

#include <deque>

class BoxCollider;
class Camera;

namespace GameConfig {
class Config;
}

/// Moves the sanctuary's orthographic camera: one finger or the mouse drags the view and lets it glide, two fingers
/// or the wheel zoom, and the sanctuary's sequences pan, zoom, warp and follow. The view stays inside `_bounds`, and
/// the habitat under the middle of the screen becomes the player's current house.
///
/// It sits on an object with a backdrop collider that the camera's ray caster sees, which hands it the taps and drags
/// that nothing in front of it takes. Sizes are half the view's height in world units.
class SanctuaryCameraController final : public Component,
                                        public PointerDownHandler,
                                        public PointerUpHandler,
                                        public DragHandler {
public:
    static void Describe(Schema<SanctuaryCameraController>& schema);

    /// Empty while no sanctuary is loaded.
    static Ref<SanctuaryCameraController> Instance() { return _instance; }

    /// Changes x and y at once.
    void WarpTo(Vec3 position);
    /// Eased in and out; `onComplete` is called when it arrives.
    void PanTo(Vec3 position, float duration, Callback<> onComplete = {});
    /// Replaces a zoom that is under way.
    void ZoomTo(float orthoSize, float duration);
    void PanAndZoomTo(Vec3 position, float orthoSize, float duration);
    void ResetZoomToDefault(float duration) { ZoomTo(_orthoDefault, duration); }
    /// Keeps the object in the middle of the view, at its tappable part's focal point if it has one, until
    /// `ClearFollowedEntity`; meanwhile the player cannot drag, pinch or zoom.
    void FollowEntity(Object& entity, float orthoSize, float zoomDuration);
    /// Stops following and zooms back to the default size.
    void ClearFollowedEntity();
    Ref<Object> FollowedEntity() const { return _entityToFollow; }

    /// Moves x and y toward the point by a share of the way, from 0 to 1.
    void MoveView(Vec3 point, float lerp);
    void ScrollUp(float distance);
    void ScrollDown(float distance);
    void ScrollLeft(float distance);
    void ScrollRight(float distance);

    Ref<Camera> GetCamera() const { return _camera; }
    float OrthoDefault() const { return _orthoDefault; }
    bool Draggable() const { return _draggable; }
    void SetDraggable(bool draggable) { _draggable = draggable; }
    bool Pinching() const { return _isPinching; }
    bool Gliding() const { return _isGliding; }
    const std::string& HoveredHouseId() const { return _currentHoveredHouseId; }

    /// How far a dragged keeper may go, and where it begins to scroll the view.
    Vec2 DragLimits() const { return _dragLimits; }
    float LeftLimit() const { return _leftLimit; }
    void SetLeftLimit(float x) { _leftLimit = x; }
    float RightLimit() const { return _rightLimit; }
    void SetRightLimit(float x) { _rightLimit = x; }
    float TopLimit() const { return _topLimit; }
    void SetTopLimit(float y) { _topLimit = y; }
    float BottomLimit() const { return _bottomLimit; }

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    static constexpr int MAX_LAST_TOUCHES = 10;
    static constexpr float FRICTION = 0.97f;
    static constexpr float PINCH_COEF = 0.0065f;

    void EndDrag();

    void Pinch();
    void RecordPosition();
    void Glide();
    void Wheel();
    void KeepInsideBounds();
    void TrackHoveredHabitat();

    void Follow();
    Vec2 FocalPointOf(const Object& entity) const;
    Vec3 CameraPosition() const;
    void MoveCamera(Vec2 by);

    static inline Ref<SanctuaryCameraController> _instance;

    Ref<Camera> _camera;
    Ref<BoxCollider> _bounds;
    Ref<Object> _topCharLimit;
    Ref<Object> _bottomCharLimit;
    Ref<Object> _rightCharLimit;
    Ref<Object> _leftCharLimit;
    float _orthoMin = 1.5f;
    float _orthoMax = 5;
    float _orthoDefault = 3.4f;
    Vec2 _dragSpeed{0.5f, 0.5f};
    Vec2 _dragLimits{1, 1};

    bool _draggable = true;
    std::deque<Vec3> _lastCameraPositions;
    bool _isPinching = false;
    float _pinchStartDelta = 0;
    float _pinchStartCamOrtho = 0;
    bool _isGliding = false;
    Vec3 _velocity{0};
    Tween _zoomTweener;
    Ref<Object> _entityToFollow;
    Vec2 _followedEntityLastPos{0};
    Tween _followTweener;
    int _habitatZoneLayer = 0;
    std::string _currentHoveredHouseId;
    DragFingers _fingers;
    const GameConfig::Config* _config = nullptr;
    float _leftLimit = 0;
    float _rightLimit = 0;
    float _topLimit = 0;
    float _bottomLimit = 0;
};
