#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/sanctuary/DragFingers.h"

#include <deque>

class BoxCollider;
class Camera;

/// Moves the camera over the map of sanctuaries: a finger, or the mouse, drags the view and lets it glide;
/// the view stays inside `_bounds`. It sits on an object with a backdrop collider that the camera's ray caster sees.
class SanctuarySelectorCamera final : public Component,
                                      public PointerDownHandler,
                                      public PointerUpHandler,
                                      public DragHandler {
public:
    static void Describe(Schema<SanctuarySelectorCamera>& schema);

    /// Empty while the map is not shown.
    static Ref<SanctuarySelectorCamera> Instance() { return _instance; }

    Ref<Camera> GetCamera() const { return _camera; }
    bool Gliding() const { return _isGliding; }
    Vec3 Velocity() const { return _velocity; }

    /// These keep the camera's z.
    void WarpTo(float x, float y, float z);
    void PanTo(float x, float y, float z, float duration, Callback<> onComplete = {});

    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void EndDrag();
    void KeepInsideBounds();
    void MoveCamera(Vec2 by);

    static inline Ref<SanctuarySelectorCamera> _instance;

    Ref<Camera> _camera;
    Ref<BoxCollider> _bounds;

    Ref<Object> _cameraTransform;
    std::deque<Vec3> _lastCameraPositions;
    bool _isGliding = false;
    /// World units a frame.
    Vec3 _velocity{0};
    DragFingers _fingers;
};
