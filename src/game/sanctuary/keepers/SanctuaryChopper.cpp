/*
 * Flies a helicopter in to deliver a rescued pet and out again on the far side. Show places it to
 * one side of the pet and starts the flight; Land then plays the landing and take-off animations.
 * From there the skeleton's events take over: one reveals the pet, the other starts the departure
 * and reports completion. Gone ends the flight by dropping the event subscription and hiding the
 * helicopter.
 */
#include "game/sanctuary/keepers/SanctuaryChopper.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

REGISTER_COMPONENT(SanctuaryChopper);

namespace {

constexpr std::string_view HoverAnimation = "Idle_Hover";
constexpr std::string_view LandAnimation = "Land";
constexpr std::string_view TakeOffAnimation = "Take Off";

} // namespace

void SanctuaryChopper::Describe(Schema<SanctuaryChopper>& schema) {
    schema.Required("chopperAnimation", &SanctuaryChopper::_chopperAnimation);
    schema.Field("showPetSpineEventName", &SanctuaryChopper::_showPetSpineEventName);
    schema.Field("takeOffSpineEventName", &SanctuaryChopper::_takeOffSpineEventName);
}

void SanctuaryChopper::OnStart() {
    // Show may have run before OnStart; hiding then would make a helicopter in flight vanish.
    if (!_flying) {
        SetVisible(false);
    }
}

void SanctuaryChopper::Show(Ref<SanctuaryPet> pet, Callback<> onComplete) {
    // Without a pet there is no landing place, so no flight starts and onComplete is not called.
    if (!pet) {
        return;
    }
    _pet = pet;
    _onComplete = std::move(onComplete);
    _flying = true;
    SetVisible(true);
    Skeleton& skeleton = _chopperAnimation->GetSkeleton();
    // Showing again before Gone has run would otherwise leave two subscriptions, and each event
    // would be handled twice.
    skeleton.AnimationEvent.Unsubscribe(this);
    skeleton.AnimationEvent.Subscribe(this, &SanctuaryChopper::HandleSpineEvent);
    skeleton.Play(HoverAnimation, Playback::Loop);
    SoundPicker::PlaySound(Sounds::ChopperDropOffPet);

    _landingPosition = pet->GetObject().Position() + Vec3(LandingOffset, 0);
    // Enters from positive x and later leaves towards negative x: landing at x 5 with a distance
    // of 20 means starting at 25 and ending at -15.
    GetObject().SetPosition(_landingPosition + Vec3(FlightDistance, 0, 0));
    Tween::Move(GetObject(), _landingPosition, FlightSeconds).OnComplete({this, &SanctuaryChopper::Land});
}

void SanctuaryChopper::Land() {
    Skeleton& skeleton = _chopperAnimation->GetSkeleton();
    skeleton.Play(LandAnimation, Playback::Once);
    // Queued behind the landing, so the three animations follow each other without further calls;
    // hovering then loops during the flight out.
    skeleton.Queue(TakeOffAnimation, Playback::Once);
    skeleton.Queue(HoverAnimation, Playback::Loop);
}

void SanctuaryChopper::HandleSpineEvent(std::string_view name) {
    if (name == _showPetSpineEventName) {
        if (_pet) {
            _pet->Rescued();
        }
    } else if (name == _takeOffSpineEventName) {
        // The departure is set up and the keepers are sent to idle before the caller's callback
        // runs.
        FlyAway();
        _onComplete();
    }
}

void SanctuaryChopper::FlyAway() {
    // The keepers go back to their spots as the helicopter lifts off, before it leaves.
    if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
        sanctuary->SetCharactersToIdle();
    }
    Tween::Move(GetObject(), _landingPosition - Vec3(FlightDistance, 0, 0), FlightSeconds)
        .SetDelay(TakeOffDelay)
        .OnComplete({this, &SanctuaryChopper::Gone});
}

void SanctuaryChopper::Gone() {
    _chopperAnimation->GetSkeleton().AnimationEvent.Unsubscribe(this);
    SetVisible(false);
    _flying = false;
}

void SanctuaryChopper::SetVisible(bool visible) {
    _chopperAnimation->GetObject().SetActive(visible);
}
