#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Direction.h"

/// Draws the graphics on and under its object, as one piece in the drawing order.
///
/// A canvas inside another takes that one's mode and camera, and the fades from above, but has its own sorting layer
/// and order and is not cut by the clips around it.
class Canvas final : public Renderer {
public:
    enum class Mode {
        /// Over everything that the cameras draw. Its objects' world positions are screen pixels.
        Overlay,
        /// Fills the view of its camera, so that its objects have positions in that camera's world. An overlay for as
        /// long as it has no camera.
        Camera,
        /// Placed and sized like any other object, and seen by every camera that sees its layer.
        World,
    };

    static void Describe(Schema<Canvas>& schema);

    /// The outermost canvas on or above the object, if any.
    static Ref<Canvas> RootOf(const Object& object);

    Mode GetMode() const { return Root()._mode; }
    /// A canvas that leaves the screen for the world stays where it is.
    void SetMode(Mode mode);

    /// The camera through which the canvas is tapped; empty for an overlay. A world canvas that was given none uses
    /// the topmost one that shows it on the screen.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// The size of the screen or texture that it is drawn on. Its own size, in canvas units, is its object's: the
    /// reference size, widened or heightened to the same shape.
    Vec2 PixelSize() const;
    /// The anchors of a child that keeps clear of notches and rounded corners.
    Anchors SafeAnchors() const;
    /// Whether it and the canvases around it are enabled, and are drawn on the screen.
    bool IsOnScreen() const;

    Vec2 ScreenToWorld(Vec2 screenPosition) const;
    Vec2 WorldToScreen(Vec2 worldPosition) const;
    /// Into the space of any object under a canvas.
    static Vec2 ScreenToLocal(const Object& object, Vec2 screenPosition);
    /// How far along the object's rectangle a point of the screen is; outside 0..1 beyond its ends.
    static float FractionAlong(const Object& object, Direction direction, Vec2 screenPosition);

    /// Fits every canvas to its screen or camera. Part of `Layout::SettleAll`.
    static void FitAll();

    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool IsOverlay() const override;

private:
    const Canvas& Root() const { return *RootOf(GetObject()); }
    bool IsEnabledThroughout() const;
    void Fit();

    Mode _mode = Mode::Overlay;
    Ref<Camera> _camera;
};
