#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <span>

class Texture;

/// An orthographic view of the world, centred on its object, drawn over the whole screen or into a texture. It sees
/// every depth. Viewport points run from (0, 0) at the bottom left of the view to (1, 1) at its top right.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The enabled cameras in the order in which they draw. Valid until one is enabled or disabled.
    static std::span<Camera* const> All();
    /// The first enabled camera whose object has this name.
    static Ref<Camera> Find(std::string_view name);
    static Ref<Camera> Main() { return Find("Main Camera"); }

    /// Half the height of the view, in world units. With "keepWidth" that is on a screen at least as wide as the
    /// reference; a narrower one sees more above and below.
    float OrthoSize() const { return _orthoSize; }
    void SetOrthoSize(float size) { _orthoSize = size; }
    /// Width over height: that of the screen or the target, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    /// The width and height of the view, in world units.
    Vec2 ViewSize() const;
    Rect WorldRect() const { return ViewportToWorld().Bounds({Vec2(0), Vec2(1)}); }
    Int2 PixelSize() const;

    /// A camera draws over those of lower depth.
    int Depth() const { return _depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    /// What the camera clears to; without it, what earlier cameras drew shows through.
    std::optional<Color> Background() const { return _background; }
    void SetBackground(std::optional<Color> color) { _background = color; }
    /// Whether, all else being equal, what is lower in the world is drawn in front.
    bool SortsByY() const { return _sortByY; }
    void SetSortByY(bool sortByY) { _sortByY = sortByY; }

    /// Null for the screen. Textures are drawn before the screen is.
    const std::shared_ptr<Texture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<Texture> target) { _target = std::move(target); }

    Vec2 ViewportToWorld(Vec2 point) const { return ViewportToWorld().Point(point); }
    Vec2 WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }
    Vec2 ScreenToViewport(Vec2 point) const { return point / Vec2(PixelSize()); }
    Vec2 ViewportToScreen(Vec2 point) const { return point * Vec2(PixelSize()); }
    Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    Affine WorldToScreen() const;

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    Affine ViewportToWorld() const;

    float _orthoSize = 540;
    bool _keepWidth = false;
    std::optional<float> _aspect;
    int _depth = 0;
    LayerMask _cullingMask;
    std::optional<Color> _background;
    bool _sortByY = false;
    std::shared_ptr<Texture> _target;
};
