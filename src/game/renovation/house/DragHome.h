#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class BoxCollider;
class Camera;
class ParallaxLayer;
class UpgradeableFeature;

/// A recorded view of the house: where the picture stood and how wide the camera looked.
class CameraState {
public:
    CameraState() = default;
    CameraState(Vec3 position, float orthoSize) : _positiion(position), _orthoSize(orthoSize) {}

    Vec3 Positiion() const { return _positiion; }
    float OrthoSize() const { return _orthoSize; }

private:
    Vec3 _positiion{0};
    float _orthoSize = 0;
};

/// The house view's picture under a camera that stays put: a drag moves the picture, the wheel and a two-finger
/// pinch zoom the camera, the picture is kept within its box, parallax layers follow, and a short tap is offered to
/// the props under the finger.
///
/// The picture hangs from its origin: its box is `_draggableBox`'s size, centred on x, with its top at the origin.
/// A zoom factor of 1 is the widest view and 0 the closest.
class DragHome final : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    /// A press that lasts this long is no tap.
    static constexpr float TapSeconds = 0.3f;
    static constexpr float FocusSeconds = 1.5f;
    /// The screen shape that `_orthoSize` was framed for.
    static constexpr float ReferenceAspect = 1.7777778f;

    static void Describe(Schema<DragHome>& schema);

    static Ref<DragHome> Instance() { return _instance; }

    void MoveView(Vec2 target, float lerp);
    void ScrollUp();
    void ScrollDown();
    void ScrollLeft();
    void ScrollRight();

    void FocusOn(const UpgradeableFeature& feature);
    /// Keeps the present zoom.
    void FocusOn(const Object& target);
    void RecordState();
    void RestoreState();

    void AddParallax(ParallaxLayer& layer);
    void AdjustZoom();
    void AdjustZoom(Vec2 centre);
    /// Where the picture stands between its limits, each axis from 0 to 1.
    Vec2 PanPosition() const;
    Vec3 ConstrainWithinBounds(Vec3 position, float orthoSize) const;
    float OrthoSizeToZoomFactor(float size) const { return size / _maxFOV; }
    float ZoomFactorToOrthOSize(float zoom) const { return _minFOV + (_maxFOV - _minFOV) * zoom; }
    void SetFOV();
    void ResetCamera();
    void PreviewCamera(Vec3 position, float orthoSize);

    Ref<Camera> DragCamera() const { return _dragCamera; }
    Vec2 DragLimits() const { return _dragLimits; }
    bool Draggable() const { return _draggable; }
    void SetDraggable(bool draggable) { _draggable = draggable; }
    bool Pinching() const { return _pinching; }
    float ZoomFactor() const { return _zoomFactor; }
    float MaxFOV() const { return _maxFOV; }
    float MinFOV() const { return _minFOV; }
    bool Moving() const { return _moving; }
    const CameraState& LastState() const { return _lastState; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static inline Ref<DragHome> _instance;

    Vec2 PointerWorld(const PointerEvent& event) const;
    Vec2 BoxSize() const;
    void SetLimits(float orthoSize);
    bool Frozen() const;
    void OfferTap(Vec2 world);
    Routine CoFocusOn(Vec2 focalPoint, float orthoSize, float seconds);
    /// Moves the picture to the position, and the camera to the size when one is given, easing out.
    Routine CoRestore();
    Routine CoGlide(Vec3 position, std::optional<float> orthoSize, float seconds);

    Ref<Camera> _dragCamera;
    Ref<BoxCollider> _draggableBox;
    float _orthoSize = 5.39f;
    float _maxOrthoSize = 9.6f;
    float _zoomInOffset = 1.5f;
    Vec2 _dragSpeed{0.2f, 0.2f};
    Vec2 _dragLimits{0.6f, 1.8f};
    float _zoomFactor = 1;
    float _minFOV = 3.4f;
    float _lastZoom = 1;
    float _zoomSpeed = 0.025f;
    /// What one notch of the wheel moves the zoom factor by.
    float _wheelStep = 0.1f;

    float _maxFOV = 9.6f;
    float _leftLimit = 0;
    float _rightLimit = 0;
    float _topLimit = 0;
    float _bottomLimit = 0;
    Vec2 _mouseOffset{0};
    std::vector<Ref<ParallaxLayer>> _parallaxLayers;
    bool _draggable = false;
    double _tapTime = 0;
    RoutineHandle _focusRoutine;
    RoutineHandle _restoreRoutine;
    bool _moving = false;
    CameraState _lastState;
    bool _pinching = false;
};

/// A layer of the house picture that shifts up or down as the view pans, by its depth at most.
class ParallaxLayer final : public Component {
public:
    enum class Anchor { Top, Bottom };

    static void Describe(Schema<ParallaxLayer>& schema);

    /// `pan` is `DragHome::PanPosition`.
    void AdjustPostion(Vec2 pan);

    void OnEnable() override;

private:
    float _depth = 0;
    Anchor _anchor = Anchor::Top;
    Vec3 _startPos{0};
};
