#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <limits>
#include <vector>

class Camera;

/// Something under a pointer, with where it comes in the order of drawing. The fields after `camera` rank hits,
/// each deciding only when those before it are equal; the hit that is drawn last is on top.
struct Hit {
    /// The `cameraDepth` of an overlay canvas, which is drawn after every camera.
    static constexpr float Overlay = std::numeric_limits<float>::infinity();

    Ref<Object> object;
    /// Empty on an overlay canvas.
    Ref<Camera> camera;

    float cameraDepth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// How far from the viewer; the nearer hit is on top.
    float distance = 0;
    /// The place in the drawing order of one canvas; the higher is on top.
    int depth = 0;
};

/// Tells the `EventSystem` what lies under a point of the screen. It is asked only while it is enabled, so a
/// subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Raycaster : public Component {
public:
    /// Appends its hits; those of equal rank stay in that order. `screenPosition` is in pixels from the bottom left.
    virtual void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) = 0;

    /// Replaces `hits` with those of every enabled ray caster, topmost first.
    static void RaycastAll(Vec2 screenPosition, std::vector<Hit>& hits);

    void OnEnable() override;
    void OnDisable() override;
};
