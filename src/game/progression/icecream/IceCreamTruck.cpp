/*
 * Works out where the world map's drone starts, hovers and leaves, and plugs that into the
 * delivery that DeliveryDrone runs. PlaceFlight reads the camera marker when loading ends and
 * again for a delivery brought by Ready, so the flight follows wherever the map stands then.
 * PrepareDelivery relies on the start point it stored.
 */
#include "game/progression/icecream/IceCreamTruck.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/Schema.h"
#include "game/worldmap/WorldMapEvents.h"

#include <algorithm>

REGISTER_COMPONENT(IceCreamTruck);

void IceCreamTruck::Describe(Schema<IceCreamTruck>& schema) {
    schema.Inherit<DeliveryDrone>();
    schema.Field("avoidObjs", &IceCreamTruck::_avoidObjs);
}

void IceCreamTruck::Subscribe() {
    WorldMapEvents::OnIceCreamTruckEvent.Subscribe(this, &IceCreamTruck::IceCreamReadyHandler);
}

void IceCreamTruck::OnDisable() {
    DeliveryDrone::OnDisable();
    WorldMapEvents::OnIceCreamTruckEvent.Unsubscribe(this);
}

// The markers hold local positions, so an object from elsewhere in the scene must be converted
// before its x can be compared with theirs.
float IceCreamTruck::XInFlightSpace(const Object& object) const {
    const Ref<Object> parent = GetObject().Parent();
    return parent ? parent->ToLocal(Vec2(object.Position())).x : object.Position().x;
}

// One end of the range is open, so an object exactly at the far reach does not count. HoverPoint
// asks for [0, 1.5) and then (-1.5, 0]: an object straight above the marker fits both, and the
// first answer sends the drone left, to 4.5 below the marker's x.
bool IceCreamTruck::AnyAvoidObjectBetween(float from, float to, bool closedBelow) const {
    const float cx = CameraPoint().x;
    return std::ranges::any_of(_avoidObjs, [this, cx, from, to, closedBelow](const Ref<Object>& object) {
        if (!object) {
            return false;
        }
        const float dx = XInFlightSpace(*object) - cx;
        return closedBelow ? dx >= from && dx < to : dx > from && dx <= to;
    });
}

Vec2 IceCreamTruck::HoverPoint() const {
    const Vec2 camera = CameraPoint();
    // Something just right of the marker sends the drone left; failing that, something just left of it, right.
    if (AnyAvoidObjectBetween(0, AvoidReach, true)) {
        return {camera.x - AvoidShift, camera.y + HoverHeight};
    }
    if (AnyAvoidObjectBetween(-AvoidReach, 0, false)) {
        return {camera.x + AvoidShift, camera.y + HoverHeight};
    }
    return {camera.x, camera.y + HoverHeight};
}

void IceCreamTruck::PlaceFlight() {
    _stopHere->SetLocalPosition(Vec3(HoverPoint(), 0));
    const Vec2 camera = CameraPoint();
    _startPos = Vec3(camera + StartOffset, 0);
}

void IceCreamTruck::PrepareDelivery() {
    GetObject().SetLocalPosition(_startPos);
}

Routine IceCreamTruck::CoDropCargo() {
    _droneAnimator->SetTrigger("DropCargo");
    co_return;
}

void IceCreamTruck::PlaceExit() {
    const Vec3 exit = _finalStop->LocalPosition();
    _finalStop->SetLocalPosition(Vec3(CameraPoint().x + ExitOffset, exit.y, exit.z));
}
