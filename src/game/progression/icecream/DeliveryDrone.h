#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class Animator;
class Skeleton;

enum class IceCreamTruckEvent;

/// What the ice-cream truck's two delivery drones share: each flies in with its cargo when a delivery is due, hovers
/// until tapped, drops the delivery's cones, which fly to the HUD's counter, starts the next four-hour wait and flies
/// away. A scene places one; no code makes or looks it up. Where the world map's and the sanctuary's drones differ,
/// they override the hooks below.
class DeliveryDrone : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class TruckState { Waiting, MoveIn, Idle, MoveOut, Out };

    static constexpr float WaitBeforeFlyIn = 1.5f;
    static constexpr float FlightSeconds = 1.64f;
    static constexpr float WaitBeforeDrop = 0.8f;
    static constexpr float WaitBeforeLeaving = 2;
    static constexpr float SoundFadeSeconds = 4;

    static void Describe(Schema<DeliveryDrone>& schema);

    /// A local notification for when the next delivery is due, planned again whenever the device's notifications
    /// are cleared on the game's return. It replaces the one for an earlier wait. None before the notification
    /// manager has started.
    static void ScheduleNotification();
    /// Takes back the pending reminder, for a truck that has become ready before it.
    static void CancelNotification();

    TruckState GetState() const { return _state; }
    bool IsCollected() const { return _collected; }

    void IceCreamReadyHandler(IceCreamTruckEvent event);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Listens for the deliveries' Ready.
    virtual void Subscribe() = 0;
    /// Whether a delivery due when the scene starts flies in at once.
    virtual bool DeliversAtStart() const = 0;
    /// Sets the flight up once the loading screen has gone.
    virtual void OnLoaded() = 0;
    /// Sets the flight up for a delivery that a Ready brings.
    virtual void PrepareFlight() = 0;
    /// Run at the start of each delivery, before the drone shows.
    virtual void PrepareDelivery() {}
    virtual float ArrivalScale() const = 0;
    /// The part of the hand-over between the drop's sound and the cones.
    virtual Routine CoDropCargo() = 0;
    /// Where below the drone, at most and at least, cones fall.
    virtual Vec2 ConeDrop() const = 0;
    /// The part of the hand-over once the award has gone out.
    virtual void AfterAward() {}
    /// Moves the exit point, if the drone must.
    virtual void PlaceExit() {}

    /// Switches off the editor's markers and hides the drone's art.
    void HideDrone();
    /// The camera marker's x and y.
    Vec2 CameraPoint() const;
    void PlayDropAnimation();
    Skeleton* DroneSkeleton() const;

    Ref<Object> _stopHere;
    Ref<Object> _finalStop;
    Template _collectableCone;
    Ref<Object> _cameraLoc;
    Ref<Object> _audioLoc;
    Ref<Animator> _droneAnimator;
    /// Carries the drone's skeleton, drawn in the world or on a canvas.
    Ref<Object> _droneSpine;
    Vec3 _startPos{0};
    TruckState _state = TruckState::Waiting;

private:
    Routine CoStart();
    Routine CoDelivery();
    Routine CoHandOver();
    Routine CoFlyOut();
    void Arrived();
    void FlownOut();
    /// Creates the cones one a frame; the award's list has one ice cream for each.
    Routine CoDropCones(int cones);
    void StopSounds();
    void AbandonHandOver();

    /// The cones of the drop under way, which go with it when it is abandoned.
    std::vector<Ref<Object>> _droppedCones;
    RoutineHandle _handOver;
    int _totalIceCream = 0;
    bool _collected = false;
    /// Between the start of a hand-over and its award.
    bool _handingOver = false;
    bool _looping = false;
    bool _redo = false;
    float _loopTime = 2;
    float _timer = 0;
};
