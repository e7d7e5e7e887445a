#pragma once

#include "engine/input/Shape.h"
#include "engine/scene/Component.h"

class Collider;

/// Hears other colliders come to overlap a collider on its own object, and cease to. Overlaps are looked for once a
/// frame, before the updates; a collider that is disabled or destroyed leaves at once.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

/// An area of the world that moves, turns and scales with its object. It can be tapped through a camera's
/// `ColliderRaycaster`, found by queries and noticed by `TriggerHandler`s; it never moves anything.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// From the object's pivot, in its own units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// A backdrop is hit after everything else that the same camera sees.
    bool IsBackdrop() const { return _backdrop; }

    /// In the world. These two work while the collider is disabled too.
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    /// Whether both are enabled and overlap at this moment.
    bool IsTouching(const Collider& other) const;

    /// Replaces `found` with the enabled colliders on those layers that hold the point, nearest (lowest z) first.
    static void FindAllAt(Vec2 worldPoint, std::vector<Ref<Collider>>& found, LayerMask layers = {});
    /// The first that `FindAllAt` would give.
    static Ref<Collider> FindAt(Vec2 worldPoint, LayerMask layers = {});

    /// Tells the `TriggerHandler`s what has changed. For the engine's loop.
    static void UpdateTriggers();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// `toWorld` includes the offset.
    virtual void BuildShape(Shape& shape, const Affine& toWorld) const = 0;

private:
    const Shape& WorldShape() const;
    bool IsAt(Vec2 worldPoint, LayerMask layers) const;
    void NoteOverlaps();
    void SetOverlapping(Collider& other, bool overlapping);

    Vec2 _offset{0};
    bool _backdrop = false;
    mutable Shape _shape;
    /// The colliders whose entry the handlers on this object have heard of.
    std::vector<Ref<Collider>> _overlapping;
};
