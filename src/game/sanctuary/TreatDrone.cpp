/*
 * Ties the shared delivery flight to the sanctuary: an event calls the drone in, and the drop is
 * played on its animator.
 */
#include "game/sanctuary/TreatDrone.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/sanctuary/SanctuaryEvents.h"

REGISTER_COMPONENT(TreatDrone);

void TreatDrone::Describe(Schema<TreatDrone>& schema) {
    schema.Inherit<DeliveryDrone>();
}

void TreatDrone::Subscribe() {
    SanctuaryEvents::SendIceCreamTruckEvent.Subscribe(this, &TreatDrone::IceCreamReadyHandler);
}

void TreatDrone::OnDisable() {
    DeliveryDrone::OnDisable();
    // Undoes Subscribe, so a disabled drone no longer answers the truck event.
    SanctuaryEvents::SendIceCreamTruckEvent.Unsubscribe(this);
}

bool TreatDrone::DeliversAtStart() const {
    return !GameConfig::Config::UseWorldMap();
}

Routine TreatDrone::CoDropCargo() {
    _droneAnimator->SetTrigger("DropCargo");
    PlayDropAnimation();
    // Holds the routine for 1.5 seconds after the drop starts, so whatever awaits it does not go
    // on at once.
    co_await Seconds(WaitAfterDrop);
}
