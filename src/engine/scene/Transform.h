#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>

template <class T>
class Schema;

/// Where a rectangle's corners are pinned in its parent's, as fractions of it. Content writes "0.5 1" for one point
/// and "0 0 1 1" for a rectangle that stretches.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

void ParseValue(std::string_view text, Anchors& value);

/// An object's place, turn and scale under its parent, and its rectangle. Outside the UI every rectangle has size 0,
/// so anchors make no difference there. Depth is not scaled: z adds up along the tree.
class Transform {
public:
    static void Describe(Schema<Transform>& schema);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    /// Keeps z, like every `Vec2` setter here.
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }

    /// From the parent's pivot.
    Vec3 LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 local) { Set(_position, local - Vec3(AnchorPoint(), 0)); }
    void SetLocalPosition(Vec2 local) { SetLocalPosition(Vec3(local, _position.z)); }

    /// From the anchors. This is what content writes as "position".
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { Set(_position, Vec3(position, _position.z)); }

    /// Degrees, counter-clockwise, not wrapped at 360.
    float Rotation() const { return _rotation + (_frame ? _frame->Rotation() : 0); }
    void SetRotation(float degrees) { SetLocalRotation(degrees - (_frame ? _frame->Rotation() : 0)); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees) { Set(_rotation, degrees); }

    /// The product of the scales along the tree.
    Vec2 WorldScale() const { return _frame ? _scale * _frame->WorldScale() : _scale; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale) { Set(_scale, scale); }
    void SetLocalScale(float scale) { Set(_scale, Vec2(scale)); }

    Anchors GetAnchors() const { return _anchors; }
    void SetAnchors(Anchors anchors) { Set(_anchors, anchors); }
    /// The point of the rectangle that lies at the position, as a fraction of it.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Set(_pivot, pivot); }

    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSize()); }
    /// How much larger the rectangle is than its anchors. This is what content writes as "size".
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Set(_sizeDelta, delta); }

    /// In this object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return Refreshed().rect; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    const Affine& LocalToWorld() const { return Refreshed().toWorld; }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Changes whenever this transform or one above it does: a cheap test for whether to redo work.
    std::uint32_t Version() const { return Refreshed().version; }
    /// For those who write the declared fields directly.
    void MarkChanged() { _cache.stale = true; }

protected:
    Transform() = default;
    ~Transform() = default;

    void SetFrame(const Transform* frame) { Set(_frame, frame); }

private:
    struct Cache {
        Affine toWorld;
        float z = 0;
        Rect rect;
        std::uint32_t version = 0;
        std::uint32_t frameVersion = 0;
        bool stale = true;
    };

    template <class T>
    void Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkChanged();
        }
    }

    const Cache& Refreshed() const;
    Rect FrameRect() const { return _frame ? _frame->LocalRect() : Rect(); }
    Vec2 AnchorPoint() const { return FrameRect().PointAt(glm::mix(_anchors.min, _anchors.max, _pivot)); }
    Vec2 AnchoredSize() const { return FrameRect().Size() * (_anchors.max - _anchors.min); }

    /// The parent's transform.
    const Transform* _frame = nullptr;
    Vec3 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    Anchors _anchors;
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    mutable Cache _cache;
};
