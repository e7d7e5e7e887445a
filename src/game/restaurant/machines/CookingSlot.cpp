/*
 * Runs one slot through cooking, complete, burnt and available again. SetState is the one way to
 * change state: it stamps the level time, shows the state and then tells the slot of the change.
 * OnUpdate measures from that stamp to finish or burn the food, while taps send finished food on
 * or throw burnt food away.
 */
#include "game/restaurant/machines/CookingSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/effects/MachineSlotEffect.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/machines/CookingMachine.h"
#include "game/restaurant/machines/MachineSlotMeter.h"

using Mode = MachineSlotMeter::MeterMode;

void CookingSlot::Describe(Schema<CookingSlot>& schema) {
    schema.Required("meterPrefab", &CookingSlot::_meterPrefab);
    schema.Required("meterPosition", &CookingSlot::_meterPosition);
    schema.Field("processingEffect", &CookingSlot::_processingEffect);
    schema.Field("completeEffect", &CookingSlot::_completeEffect);
    schema.Field("burntEffect", &CookingSlot::_burntEffect);
}

void CookingSlot::Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
                       TimeSource& timeSource) {
    MachineSlot::Init(machine, foodSpriteBank, dishBank, enabled, timeSource);
    Prepare();
    _meter = _meterPrefab.Instantiate<MachineSlotMeter>(*_meterPosition);
    _meter->GetObject().SetLocalPosition(Vec3(0));
    _meter->GetObject().SetLocalScale(1);
    _meter->SetMode(Mode::Hidden);
    // Comes after the meter is made, since showing a state sets the meter's mode.
    SetState(enabled ? State::Available : State::Unavailable);
    Restaurant::Events::RoundRedeemedEvent.Subscribe(this, &CookingSlot::HandleRoundRedeemedEvent);
}

void CookingSlot::Terminate() {
    Restaurant::Events::RoundRedeemedEvent.Unsubscribe(this);
    StopProcessingSound();
}

// The cast is unchecked, so this slot may only be given to a CookingMachine.
CookingMachine& CookingSlot::Cooker() const {
    return static_cast<CookingMachine&>(GetMachine());
}

void CookingSlot::SetState(State state) {
    _state = state;
    _stateStartTime = Clock().Milliseconds();
    ShowState();
    // Burnt falls under the default case of ShowState, which hides the meter and stops the
    // effects. The poof and the burnt effect therefore have to start after that call.
    if (state == State::Burnt) {
        Log::Info("Food burnt {}", GetObject().Name());
        _meter->SetMode(Mode::Poof);
        StopProcessingSound();
        SoundPicker::PlaySound(Cooker().BurntSound());
        if (const Ref<Restaurant> restaurant = GetMachine().GetRestaurant()) {
            Restaurant::Events::FoodOverCookedEvent.Raise(*restaurant, *this);
        }
        MachineSlotEffect::StartAll(_burntEffect);
    }
    SlotChangedState();
}

void CookingSlot::ShowState() {
    switch (_state) {
    case State::Complete:
        // Food that can't burn is finished, so meter and sound end here. Otherwise the meter
        // starts again from 0 for burning, and the processing sound plays on.
        if (Cooker().OvercookTime() <= 0) {
            _meter->SetMode(Mode::Hidden);
            StopProcessingSound();
        } else {
            _meter->SetMode(Mode::Burning);
            _meter->SetFill(0);
        }
        SoundPicker::PlaySound(Cooker().CompleteSound());
        MachineSlotEffect::StopAll(_processingEffect);
        MachineSlotEffect::StartAll(_completeEffect);
        return;
    case State::Processing:
        // The old loop is stopped first, because its handle is about to be overwritten.
        StopProcessingSound();
        _loopSound = SoundPicker::PlayLoop(Cooker().ProcessingSound(), this);
        _meter->SetMode(Mode::Cooking);
        _meter->SetFill(0);
        MachineSlotEffect::StartAll(_processingEffect);
        return;
    default:
        StopProcessingSound();
        _meter->SetMode(Mode::Hidden);
        MachineSlotEffect::StopAll(_processingEffect);
        MachineSlotEffect::StopAll(_completeEffect);
        MachineSlotEffect::StopAll(_burntEffect);
        return;
    }
}

void CookingSlot::StopProcessingSound() {
    _loopSound.Stop();
    _loopSound = {};
}

void CookingSlot::OnUpdate() {
    if (!_meter) {
        return;
    }
    if (_state == State::Processing) {
        UpdateProcessing();
    } else if (_state == State::Complete) {
        UpdateComplete();
    }
}

void CookingSlot::UpdateProcessing() {
    const int elapsed = Clock().Milliseconds() - _stateStartTime;
    const int cookTime = Cooker().CookTime();
    // Guards the division: a cook time of 0 skips the meter and completes at this update. With
    // 4000, 1000 ms elapsed fills a quarter.
    if (cookTime > 0) {
        _meter->SetFill(float(elapsed) / float(cookTime));
    }
    // Time beyond the cook time isn't carried over. With a cook time of 1000 and updates at 992
    // and 1008, burning is counted from 1008.
    if (elapsed >= cookTime) {
        SetState(State::Complete);
        ShowContents();
        Squish();
    }
}

void CookingSlot::UpdateComplete() {
    const int overcookTime = Cooker().OvercookTime();
    if (overcookTime > 0 && *TutorialSystem::BurningEnabled) {
        const int elapsed = Clock().Milliseconds() - _stateStartTime;
        _meter->SetFill(float(elapsed) / float(overcookTime));
        if (elapsed >= overcookTime) {
            SetState(State::Burnt);
            ShowContents();
            Squish();
        }
    }
    if (Cooker().AutoMoveFoodToTargetMachine()) {
        HandleTap();
    }
}

bool CookingSlot::HandleTap() {
    // Every tap is recorded, whatever the state, and in real time rather than level time. The
    // first one has no previous tap to pair with.
    const std::optional<Time::Ticks> previous = std::exchange(_lastClickTime, Time::NowTicks());
    if (_state == State::Complete) {
        // When the machine refuses, the food stays and its start time is kept, so burning goes on
        // counting.
        if (!GetMachine().SlotTapped(Contents(), GetObject())) {
            return false;
        }
        Empty();
        SetState(State::Available);
        AfterSent();
        return true;
    }
    // Burnt food takes two taps within the interval; a single tap only sets the time for the next
    // to be compared with.
    if (_state == State::Burnt && previous && *_lastClickTime - *previous < Time::ToTicks(DoubleClickInterval)) {
        Empty();
        SetState(State::Available);
        SoundPicker::PlaySound(Sounds::ThrowingSomethingInTheTrash);
        Restaurant::Events::FoodSentToTrashEvent.Raise();
        return true;
    }
    return false;
}

void CookingSlot::HandleRoundRedeemedEvent() {
    if (_state == State::Complete) {
        // Entering the same state again restarts the burn time: food 4500 ms into an overcook time
        // of 5000 gets the full 5000 back. Food still cooking is left alone.
        SetState(State::Complete);
        ShowContents();
    } else if (_state == State::Burnt) {
        // Burnt food is cleared without the trash sound or event that a double tap would raise.
        Empty();
        SetState(State::Available);
    }
}
