/*
 * Runs the ice-cream delivery as a chain of routines, with _state deciding which events and taps
 * are heeded. CoStart or a ready event begins CoDelivery, which flies the drone in and leaves it
 * idle; a tap then starts CoHandOver, which drops the cones, awards them and flies the drone out.
 * IceCreamUI is told when a hand-over begins, and must then be told that it ended or was
 * abandoned. A reminder for the next delivery is planned and cancelled separately through the
 * notification manager.
 */
#include "game/progression/icecream/DeliveryDrone.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/Localize.h"
#include "game/progression/icecream/IceCreamPopUpMenu.h"
#include "game/progression/icecream/IceCreamUI.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/services/notifications/GameNotificationManager.h"

using PlayerData::Profile;

namespace {

constexpr const char* DroneIn = "DroneIn";
constexpr const char* DroneOut = "DroneOut";
constexpr const char* DroneLoop = "DroneLoop";
constexpr const char* DroneDrop = "DroneDrop";
constexpr const char* NotificationTitle = "IceCreamTruckNotification_Title";
constexpr const char* NotificationBody = "IceCreamTruckNotification_Msg";
constexpr float ShakeSeconds = 0.25f;
constexpr float ShakeStrength = 0.1f;
constexpr int Vibrato = 10;
constexpr float ShakeRandomness = 90;
constexpr float PunchSeconds = 0.3f;
constexpr float PunchScale = -0.05f;
constexpr float PunchElasticity = 2;
/// Cones fall this far to either side of the drone, and in front of everything.
constexpr float ConeSpread = 2;
constexpr float ConeDepth = -10;

/// A marker shows in the world or on a canvas.
void SwitchOffMarker(Object& object) {
    if (const Ref<SpriteRenderer> marker = object.GetComponent<SpriteRenderer>()) {
        marker->SetEnabled(false);
    }
    if (const Ref<Image> marker = object.GetComponent<Image>()) {
        marker->SetEnabled(false);
    }
}

} // namespace

void DeliveryDrone::Describe(Schema<DeliveryDrone>& schema) {
    schema.Required("stopHere", &DeliveryDrone::_stopHere);
    schema.Required("finalStop", &DeliveryDrone::_finalStop);
    schema.Required("collectableCone", &DeliveryDrone::_collectableCone);
    schema.Required("cameraLoc", &DeliveryDrone::_cameraLoc);
    schema.Required("audioLoc", &DeliveryDrone::_audioLoc);
    schema.Required("droneAnimator", &DeliveryDrone::_droneAnimator);
    schema.Required("droneSpine", &DeliveryDrone::_droneSpine);
    schema.Field("loopTime", &DeliveryDrone::_loopTime);
}

void DeliveryDrone::ScheduleNotification() {
    using Brennock::MobileNotifications::GameNotificationManager;
    const Ref<GameNotificationManager> manager = GameNotificationManager::Instance();
    if (!manager || !manager->Initialized()) {
        return;
    }
    // The truck has one wait at a time, so an earlier reminder would announce a delivery that is not due.
    CancelNotification();
    const std::shared_ptr<Brennock::MobileNotifications::IGameNotification> notification =
        manager->CreateNotification();
    if (!notification) {
        return;
    }
    notification->SetTitle(Utils::Localize(NotificationTitle));
    notification->SetBody(Utils::Localize(NotificationBody));
    notification->SetDeliveryTime(DeviceClock::LocalNow().AddHours(IceCreamUI::HoursBetweenDeliveries));
    // Cleared with the others when the game comes back, and planned again for the same time.
    if (const auto pending = manager->ScheduleNotification(notification)) {
        pending->Reschedule = true;
    }
}

void DeliveryDrone::CancelNotification() {
    using Brennock::MobileNotifications::GameNotificationManager;
    const Ref<GameNotificationManager> manager = GameNotificationManager::Instance();
    if (!manager || !manager->Initialized()) {
        return;
    }
    // One planned in an earlier stay comes back from the saved list with its own id, so it is known by its text.
    const std::string title = Utils::Localize(NotificationTitle);
    const std::string body = Utils::Localize(NotificationBody);
    // The ids are gathered first and cancelled after the loop, so the pending list is not being
    // walked while cancelling may change it.
    std::vector<int> reminders;
    for (const auto& pending : manager->PendingNotifications()) {
        const Brennock::MobileNotifications::IGameNotification& notification = *pending->Notification;
        if (notification.Id() && notification.Title() == title && notification.Body() == body) {
            reminders.push_back(*notification.Id());
        }
    }
    for (const int id : reminders) {
        manager->CancelNotification(id);
    }
}

// The drone may be drawn on a canvas or in the world, so both kinds of skeleton are tried. Callers
// must expect null, and then skip the animation while the flight itself goes on.
Skeleton* DeliveryDrone::DroneSkeleton() const {
    if (const Ref<SkeletonGraphic> graphic = _droneSpine->GetComponent<SkeletonGraphic>()) {
        return &graphic->GetSkeleton();
    }
    if (const Ref<SkeletonRenderer> renderer = _droneSpine->GetComponent<SkeletonRenderer>()) {
        return &renderer->GetSkeleton();
    }
    return nullptr;
}

void DeliveryDrone::HideDrone() {
    SwitchOffMarker(*_stopHere);
    SwitchOffMarker(*_finalStop);
    // The drone's own picture on a canvas is what takes its taps, so only a sprite in the world goes.
    if (const Ref<SpriteRenderer> marker = GetObject().GetComponent<SpriteRenderer>()) {
        marker->SetEnabled(false);
    }
    _droneSpine->SetActive(false);
}

Vec2 DeliveryDrone::CameraPoint() const {
    return Vec2(_cameraLoc->LocalPosition());
}

void DeliveryDrone::OnStart() {
    StartRoutine(CoStart());
}

Routine DeliveryDrone::CoStart() {
    HideDrone();
    _state = TruckState::Waiting;
    // Nothing starts behind the loading screen. The drone is hidden before this wait, so it does
    // not show while the screen goes away.
    co_await Until([] { return !LoadingScreen::IsUp(); });
    OnLoaded();
    Subscribe();
    // A truck that is already ready gets its delivery here; the handler answers the events that
    // come later.
    if (DeliversAtStart() && IceCreamUI::IsFeatureUnlocked() && Profile::Instance()->IsIceCreamTruckReady()) {
        StartRoutine(CoDelivery());
    }
}

void DeliveryDrone::IceCreamReadyHandler(IceCreamTruckEvent event) {
    // Only a drone that is waiting or has flown out may start, so a second ready event during a
    // delivery cannot run two flights on one object.
    if (event == IceCreamTruckEvent::Ready && (_state == TruckState::Waiting || _state == TruckState::Out)) {
        HideDrone();
        PrepareFlight();
        StartRoutine(CoDelivery());
    }
    // During the fly-out the event is only noted, and FlownOut starts the next delivery from the
    // note. In the other states the note is cleared.
    _redo = _state == TruckState::MoveOut;
}

Routine DeliveryDrone::CoDelivery() {
    _state = TruckState::MoveIn;
    co_await Seconds(WaitBeforeFlyIn);
    _collected = false;
    GetObject().SetLocalScale(0);
    PrepareDelivery();
    _droneAnimator->SetTrigger("FlyIn");
    _droneSpine->SetActive(true);
    if (Skeleton* skeleton = DroneSkeleton()) {
        // The pose and track are reset because an earlier fly-out leaves "Fly_NoCargo" looping.
        // The cargo flight then plays once and passes into the hover loop.
        skeleton->SetToSetupPose();
        skeleton->ClearTrack(0);
        skeleton->Queue("Fly_Cargo", Playback::Once);
        skeleton->Queue("Idle_Hover_Cargo", Playback::Loop);
    }
    Audio::Play(DroneIn);
    // The state stays MoveIn until this flight ends and Arrived sets Idle, so taps on the way in
    // are ignored.
    co_await Tween::MoveLocal(GetObject(), _stopHere->LocalPosition(), FlightSeconds);
    Arrived();
}

void DeliveryDrone::Arrived() {
    GetObject().SetLocalScale(ArrivalScale());
    Tween::Shake(GetObject(), ShakeStrength, ShakeSeconds, Vibrato, ShakeRandomness);
    Tween::PunchScale(GetObject(), Vec2(PunchScale), PunchSeconds, Vibrato, PunchElasticity);
    _state = TruckState::Idle;
    Audio::Play(DroneLoop, {.follow = _audioLoc});
    // Starts the time that OnUpdate measures: the hover sound plays for _loopTime seconds from
    // here.
    _timer = 0;
    _looping = true;
}

void DeliveryDrone::OnUpdate() {
    if (!_looping) {
        return;
    }
    _timer += Time::Delta();
    if (_timer < _loopTime) {
        const Vec2 camera = CameraPoint();
        // The sound's source is placed from the camera point with x negated, so (3, 2) becomes
        // (-3, 2, 0).
        _audioLoc->SetPosition(Vec3(-camera.x, camera.y, 0));
    } else {
        Audio::FadeOutFollowers(_audioLoc, SoundFadeSeconds);
        // Clearing the flag makes the fade start once and stops further updates until the next
        // arrival.
        _looping = false;
    }
}

// A tap counts on release, so the press does nothing.
void DeliveryDrone::OnPointerDown(const PointerEvent& /*event*/) {}

void DeliveryDrone::OnPointerUp(const PointerEvent& event) {
    // CoHandOver sets _collected at once, which keeps a second tap from starting another hand-over
    // while the state is still Idle.
    if (!event.cancelled && !_collected && _state == TruckState::Idle) {
        // The routine is kept so that AbandonHandOver can stop it.
        _handOver = StartRoutine(CoHandOver());
    }
}

Routine DeliveryDrone::CoHandOver() {
    _collected = true;
    if (!Profile::Instance()->IsIceCreamTruckReady()) {
        // The delivery was taken from the HUD while the drone waited: it has nothing left to give.
        co_await CoFlyOut();
        co_return;
    }
    if (IceCreamUI::GetQuantity() >= IceCreamUI::GetMaxQuantity()) {
        IceCreamPopUpMenu::Show(true);
        // The player has no room, so the drone stays idle with its delivery and the flag is
        // cleared to let a later tap try again.
        _collected = false;
        co_return;
    }
    if (!IceCreamUI::BeginHandOver()) {
        _collected = false;
        co_return;
    }
    // From here until the award is made, losing the drone must undo the hand-over; AbandonHandOver
    // checks this flag.
    _handingOver = true;
    Audio::Play(DroneDrop);
    co_await Seconds(WaitBeforeDrop);
    co_await CoDropCargo();
    _totalIceCream = IceCreamUI::GetQuantityToAwardOnDroneDelivery();
    if (const Ref<IceCreamUI> widget = IceCreamUI::Instance()) {
        // The widget learns the number before the first cone exists, so it is set before any cone
        // can arrive and count.
        widget->SetExpectedCones(_totalIceCream);
    }
    co_await CoDropCones(_totalIceCream);
    AfterAward();
    co_await Seconds(WaitBeforeLeaving);
    co_await CoFlyOut();
}

// Drops one cone per frame and awards the whole delivery in a single call afterwards. The drone
// can be disabled between those frames, which is why each cone is also kept in _droppedCones until
// the award.
Routine DeliveryDrone::CoDropCones(int cones) {
    std::vector<std::string> award;
    Random& random = Random::Shared();
    const Vec2 drop = ConeDrop();
    Object* parent = GetObject().Parent().Get();
    for (int i = 0; i < cones; ++i) {
        const Vec3 here = GetObject().LocalPosition();
        const Ref<Object> cone = parent ? _collectableCone.Instantiate(*parent) : _collectableCone.Instantiate();
        if (cone) {
            // The drop's x and y are the two ends of a vertical range, not a point. For a drone at
            // (5, 1) and a drop of (-2, -1), cones land between 3 and 7 across and between -1 and
            // 0 up.
            cone->SetLocalPosition(
                Vec3(here.x + random.Range(-ConeSpread, ConeSpread), here.y + random.Range(drop.x, drop.y), ConeDepth));
            _droppedCones.push_back(cone);
        }
        // The award grows even if no cone could be made, so the player is paid by the count and
        // not by the pictures.
        award.emplace_back(IceCreamUI::IceCreamItem);
        co_await NextFrame();
    }
    Profile::Instance()->AwardItems(award, {this, [] { Log::Info("ICE CREAM SUCCEED"); }},
                                    {this, [] { Log::Warning("Ice Cream Fail"); }});
    // The wait starts with the award, so that nothing can end between them and let the delivery be paid again.
    _handingOver = false;
    // These cones are paid for now, so a later teardown must not destroy them on their way to the
    // counter.
    _droppedCones.clear();
    IceCreamUI::EndHandOver();
    co_await NextFrame();
}

void DeliveryDrone::PlayDropAnimation() {
    if (Skeleton* skeleton = DroneSkeleton()) {
        skeleton->SetToSetupPose();
        // Clearing the track removes the looping cargo hover, so the drop does not have to queue
        // behind it.
        skeleton->ClearTrack(0);
        skeleton->Queue("DropCargo", Playback::Once);
        skeleton->Queue("Idle_Hover_NoCargo", Playback::Loop);
    }
}

Routine DeliveryDrone::CoFlyOut() {
    Audio::StopGroup(DroneLoop);
    Audio::Play(DroneOut);
    PlaceExit();
    // Set before the flight, so that a ready event during it is noted in _redo and does not start
    // a delivery over the tween.
    _state = TruckState::MoveOut;
    if (Skeleton* skeleton = DroneSkeleton()) {
        skeleton->Queue("Fly_NoCargo", Playback::Loop);
    }
    co_await Tween::MoveLocal(GetObject(), _finalStop->LocalPosition(), FlightSeconds);
    FlownOut();
}

void DeliveryDrone::FlownOut() {
    Audio::StopGroup(DroneIn);
    Audio::StopGroup(DroneOut);
    _state = TruckState::Out;
    _droneSpine->SetActive(false);
    // The note is taken and cleared in one step, so it leads to one more delivery and no further
    // ones.
    if (std::exchange(_redo, false)) {
        StartRoutine(CoDelivery());
    }
}

void DeliveryDrone::StopSounds() {
    for (const char* sound : {DroneIn, DroneOut, DroneLoop, DroneDrop}) {
        Audio::StopGroup(sound);
    }
}

void DeliveryDrone::OnDisable() {
    AbandonHandOver();
}

void DeliveryDrone::AbandonHandOver() {
    // Gone before its cones were given, the drone leaves the delivery due for the next one.
    if (std::exchange(_handingOver, false)) {
        // Turning off only this component leaves its routines running, and the delivery could then be paid twice.
        _handOver.Stop();
        _collected = false;
        // Its cones would count into the widget what was never awarded.
        for (const Ref<Object>& cone : std::exchange(_droppedCones, {})) {
            if (cone) {
                cone->Destroy();
            }
        }
        // Closes what BeginHandOver opened, in place of the EndHandOver that the stopped routine
        // will not reach.
        IceCreamUI::AbandonHandOver();
    }
}

void DeliveryDrone::OnDestroy() {
    AbandonHandOver();
    StopSounds();
    // Flights, shakes and punches all run on this object, so they are ended with it and cannot go
    // on driving it.
    Tween::KillAll(GetObject());
}
