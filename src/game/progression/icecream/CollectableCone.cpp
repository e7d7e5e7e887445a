/*
 * Carries one cone from its pop-up to its end. Collect is the single way on, reached by the timer
 * routine or the "Collect" handler, and it picks a flight to the counter or a float away. Both
 * finish in Arrive, which counts the cone if a counter exists and destroys the object.
 */
#include "game/progression/icecream/CollectableCone.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "game/progression/icecream/IceCreamUI.h"

REGISTER_COMPONENT(CollectableCone);

namespace {

constexpr float PoppedScale = 60;
constexpr float PopSeconds = 1;
/// Seconds of flight for each world unit of the way.
constexpr float FlightSecondsPerUnit = 0.09f;
constexpr float SlowestFlightFactor = 2;
constexpr float FastestFlightFactor = 0.95f;
/// Where no counter shows them, the cones have been counted already, and rise this far, in the drop's units, as they
/// go.
constexpr float FloatRise = 1.5f;
constexpr float FloatSeconds = 0.6f;

/// The camera that draws the object: the first, in drawing order, that sees its layer.
Ref<Camera> CameraSeeing(const Object& object) {
    for (Camera* camera : Camera::All()) {
        if (camera->CullingMask().Contains(object.Layer())) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace

void CollectableCone::Describe(Schema<CollectableCone>& schema) {
    schema.Handler("Collect", &CollectableCone::Collect);
}

void CollectableCone::OnStart() {
    // The random delay of up to 1 second and the 1 second of growth fit into the 2 seconds before
    // the cone collects itself.
    StartRoutine(CoCollectLater());
    GetObject().SetLocalScale(0);
    Tween::Scale(GetObject(), PoppedScale, PopSeconds)
        .SetDelay(Random::Shared().Range(0.0f, 1.0f))
        .SetEase(Ease::InOutElastic);
}

Routine CollectableCone::CoCollectLater() {
    co_await Seconds(SecondsBeforeCollecting);
    Collect();
}

void CollectableCone::Collect() {
    // The tap and the timer can both get here, so the first call sets the flag and later ones do
    // nothing.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    if (!IceCreamUI::Instance()) {
        FloatAway();
        return;
    }
    const Vec2 target = TargetInOwnWorld();
    const float distance = glm::distance(Vec2(GetObject().Position()), target);
    // A way of 10 units takes 0.9 seconds at factor 1, so between 0.855 and 1.8 seconds here. The
    // spread keeps cones dropped together from landing together.
    const float seconds =
        distance * FlightSecondsPerUnit * Random::Shared().Range(FastestFlightFactor, SlowestFlightFactor);
    Tween::Move(GetObject(), Vec3(target, 0), seconds)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &CollectableCone::Arrive});
}

void CollectableCone::FloatAway() {
    const Vec3 here = GetObject().LocalPosition();
    Tween::MoveLocal(GetObject(), Vec3(here.x, here.y + FloatRise, here.z), FloatSeconds).SetEase(Ease::InCubic);
    // Both tweens last equally long, and only this one calls Arrive, so the cone is destroyed
    // once.
    Tween::Scale(GetObject(), 0, FloatSeconds).SetEase(Ease::InBack).OnComplete({this, &CollectableCone::Arrive});
}

Vec2 CollectableCone::TargetInOwnWorld() const {
    const Ref<IceCreamUI> widget = IceCreamUI::Instance();
    if (!widget) {
        return Vec2(GetObject().Position());
    }
    const Ref<Camera> widgetCamera = CameraSeeing(widget->GetObject());
    const Ref<Camera> ownCamera = CameraSeeing(GetObject());
    if (!widgetCamera || !ownCamera || widgetCamera == ownCamera) {
        return widget->ConeTarget();
    }
    // The two cameras have only the screen in common, so the point goes from the widget's world to
    // the screen and from there into the cone's world. With a shared camera the target needs no
    // conversion.
    return ownCamera->ScreenToWorld(widgetCamera->WorldToScreen(widget->ConeTarget()));
}

void CollectableCone::Arrive() {
    // The counter is looked up again because it may have gone during the flight; the cone is then
    // destroyed without counting.
    if (const Ref<IceCreamUI> widget = IceCreamUI::Instance()) {
        widget->GiveIceCream(1);
    }
    GetObject().Destroy();
}
