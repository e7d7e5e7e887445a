/*
 * Finds the colliders at a point and tells trigger handlers when overlaps begin and end. Enabled
 * colliders are listed in one shared roster, which the queries and UpdateTriggers walk.
 * UpdateTriggers rebuilds each world shape first, then compares the cached ones, and
 * `_overlapping` remembers what is known so that handlers hear only of changes.
 */
#include "engine/input/Collider.h"

#include "engine/core/Roster.h"
#include "engine/core/Statics.h"
#include "engine/input/Delivery.h"
#include "engine/scene/Schema.h"

namespace {

UntilQuit<Roster<Collider>> colliders;

float DepthOf(Ref<Collider> collider) {
    return collider->GetObject().Position().z;
}

} // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::_offset);
    schema.Field("backdrop", &Collider::_backdrop);
}

bool Collider::IsTouching(const Collider& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && WorldShape().Overlaps(other.WorldShape());
}

void Collider::FindAllAt(Vec2 worldPoint, std::vector<Ref<Collider>>& found, LayerMask layers) {
    found.clear();
    colliders->ForEach([&](Collider& each) {
        if (each.IsAt(worldPoint, layers)) {
            // Keeps the list sorted by z, lowest first; colliders of equal depth stay in roster
            // order.
            found.emplace(std::ranges::upper_bound(found, DepthOf(each), {}, DepthOf), each);
        }
    });
}

Ref<Collider> Collider::FindAt(Vec2 worldPoint, LayerMask layers) {
    Ref<Collider> nearest;
    colliders->ForEach([&](Collider& each) {
        // Strictly less, so the first of equal depth wins, as in FindAllAt.
        if (each.IsAt(worldPoint, layers) && (!nearest || DepthOf(each) < DepthOf(nearest))) {
            nearest = each;
        }
    });
    return nearest;
}

void Collider::UpdateTriggers() {
    // Once for each collider and not once for each pair.
    colliders->ForEach([](Collider& each) { each.WorldShape(); });
    colliders->ForEach([](Collider& each) {
        if (HasHandler<TriggerHandler>(each.GetObject())) {
            each.NoteOverlaps();
        }
    });
}

void Collider::OnEnable() {
    colliders->Add(this);
    // NoteOverlaps reads the cached shape without building it, so it must be current from the
    // start.
    WorldShape();
}

void Collider::OnDisable() {
    colliders->Remove(this);
    colliders->ForEach([this](Collider& each) { each.SetOverlapping(*this, false); });
    // The list is emptied before any handler runs, so a handler that changes overlaps cannot
    // disturb this loop.
    for (const Ref<Collider>& other : std::exchange(_overlapping, {})) {
        if (other) {
            Deliver(GetObject(), &TriggerHandler::OnTriggerExit, *other);
        }
    }
}

const Shape& Collider::WorldShape() const {
    BuildShape(_shape, GetObject().LocalToWorld() * Affine{.origin = _offset});
    return _shape;
}

bool Collider::IsAt(Vec2 worldPoint, LayerMask layers) const {
    return layers.Contains(GetObject().Layer()) && Contains(worldPoint);
}

void Collider::NoteOverlaps() {
    colliders->ForEach([this](Collider& other) {
        // Asked again for each collider, since a handler called in an earlier turn may have
        // disabled this one.
        if (IsActiveAndEnabled() && &other.GetObject() != &GetObject()) {
            SetOverlapping(other, _shape.Overlaps(other._shape));
        }
    });
}

void Collider::SetOverlapping(Collider& other, bool overlapping) {
    const auto known = std::ranges::find(_overlapping, other.GetOwnerId(), &Ref<Collider>::Id);
    if (overlapping && known == _overlapping.end()) {
        // The list changes before the handler is called, so that a handler which disables a
        // collider finds it up to date.
        _overlapping.emplace_back(other);
        Deliver(GetObject(), &TriggerHandler::OnTriggerEnter, other);
    } else if (!overlapping && known != _overlapping.end()) {
        _overlapping.erase(known);
        Deliver(GetObject(), &TriggerHandler::OnTriggerExit, other);
    }
}
