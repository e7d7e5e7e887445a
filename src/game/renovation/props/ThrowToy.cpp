/*
 * Keeps a toy still until its action throws it, then moves it frame by frame in its parent's space
 * and destroys it once it is far enough to the side.
 */
#include "game/renovation/props/ThrowToy.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"

REGISTER_COMPONENT(ThrowToy);

namespace {

/// Beyond this far from the middle of its parent, a thrown toy has left the yard.
constexpr float OutOfTheYard = 12;

} // namespace

void ThrowToy::Describe(Schema<ThrowToy>& schema) {
    schema.Inherit<Prop>();
    schema.Field("throwDir", &ThrowToy::_throwDir);
    schema.Field("trajectory", &ThrowToy::_trajectory);
    schema.Field("speed", &ThrowToy::_speed);
    schema.Field("acceleration", &ThrowToy::_acceleration);
    schema.Field("gravity", &ThrowToy::_gravity);
    schema.Handler("SetThrowDirection", &ThrowToy::SetThrowDirection);
}

void ThrowToy::UnBlockNode() {
    if (MyNode && MyNode->Grid()) {
        MyNode->Grid()->UnblockNode(*MyNode);
    }
}

void ThrowToy::DoAction() {
    _thrown = true;
    if (_throwDir == ThrowDirection::left) {
        // The trajectory is set up for a throw to the right; only its x is mirrored.
        _trajectory.x = -_trajectory.x;
    }
}

void ThrowToy::OnUpdate() {
    if (!_thrown) {
        return;
    }
    const float dt = Time::Delta();
    // The move uses the values from before this frame's changes. With the default values and a
    // frame of 0.5 seconds, the toy first moves by (0.5, 0.5), then y drops to 0.5 and the next
    // move is (0.5, 0.25).
    GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3(_trajectory * dt * _speed, 0));
    _trajectory.y -= _gravity * dt;
    _speed += _acceleration * dt;
    if (const float x = GetObject().LocalPosition().x; x < -OutOfTheYard || x > OutOfTheYard) {
        GetObject().Destroy();
    }
}
