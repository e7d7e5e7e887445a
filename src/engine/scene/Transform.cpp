/*
 * Works out world placement and the rectangle on demand and caches them. A change only marks its
 * own transform stale; descendants notice on their next read, because Refreshed brings the frames
 * above up to date first and compares versions.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Schema.h"

void ParseValue(std::string_view text, Anchors& value) {
    if (SplitWords(text).size() > 2) {
        const Rect rect = Parse<Rect>(text);
        value = {rect.min, rect.max};
    } else {
        value.min = value.max = Parse<Vec2>(text);
    }
}

void Transform::Describe(Schema<Transform>& schema) {
    schema.Field("position", &Transform::_position);
    schema.Field("rotation", &Transform::_rotation);
    schema.Field("scale", &Transform::_scale);
    schema.Field("anchor", &Transform::_anchors);
    schema.Field("pivot", &Transform::_pivot);
    schema.Field("size", &Transform::_sizeDelta);
}

Vec3 Transform::Position() const {
    const Cache& cache = Refreshed();
    return {cache.toWorld.origin, cache.z};
}

void Transform::SetPosition(Vec3 world) {
    // Depth takes no part in the 2D inverse, so it is made local by plain subtraction.
    SetLocalPosition(_frame ? Vec3(_frame->ToLocal(world), world.z - _frame->Position().z) : world);
}

const Transform::Cache& Transform::Refreshed() const {
    static constexpr Cache World;
    const Cache& frame = _frame ? _frame->Refreshed() : World;
    if (_cache.stale || _cache.frameVersion != frame.version) {
        const Rect anchored{frame.rect.PointAt(_anchors.min), frame.rect.PointAt(_anchors.max)};
        // In a frame 100 wide, anchors from 0 to 1 and a delta of -20 give a width of 80. With the
        // pivot at 0.5 the local rectangle then runs from -40 to 40.
        const Vec2 size = anchored.Size() + _sizeDelta;
        _cache = {
            .toWorld = frame.toWorld * Affine::From(anchored.PointAt(_pivot) + Vec2(_position), _rotation, _scale),
            .z = frame.z + _position.z,
            .rect = {-_pivot * size, (1.0f - _pivot) * size},
            .version = _cache.version + 1,
            .frameVersion = frame.version,
            .stale = false,
        };
    }
    return _cache;
}
