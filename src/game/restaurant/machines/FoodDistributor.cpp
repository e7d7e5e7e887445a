/*
 * Makes a batch of one food when pressed. The press starts the processing state, updates fill the
 * meter until the cook time has passed, and the batch then goes to the machine's own slots or
 * straight to the target machine. The state guards both ends: presses count only while idle,
 * updates only while processing. Tapping a filled slot is a separate path, which sends that food
 * on.
 */
#include "game/restaurant/machines/FoodDistributor.h"

#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/restaurant/effects/MachineSlotEffect.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/machines/MachineSlotMeter.h"

REGISTER_COMPONENT(FoodDistributor);
REGISTER_COMPONENT(FoodDistributorSlot);

using Mode = MachineSlotMeter::MeterMode;

namespace {

bool HasInstaCook() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    // Without a round there is no boost, and the level's cook time applies.
    return round && round->IsBoostEnabled(BoostType::InstaCook);
}

} // namespace

void FoodDistributor::Describe(Schema<FoodDistributor>& schema) {
    schema.Inherit<Machine>();
    schema.Field("inputFoodId", &FoodDistributor::_inputFoodId);
    schema.Required("outputFoodId", &FoodDistributor::_outputFoodId);
    schema.Field("targetMachine", &FoodDistributor::_targetMachine);
    schema.Field("autoMoveFoodToTargetMachine", &FoodDistributor::_autoMoveFoodToTargetMachine);
    schema.Field("fillAllTargetMachineSlots", &FoodDistributor::_fillAllTargetMachineSlots);
    schema.Required("meterPrefab", &FoodDistributor::_meterPrefab);
    schema.Required("meterPosition", &FoodDistributor::_meterPosition);
    schema.Field("processingSound", &FoodDistributor::_processingSound);
    schema.Field("completeSound", &FoodDistributor::_completeSound);
    schema.Field("processingEffect", &FoodDistributor::_processingEffect);
}

void FoodDistributor::Init(RestaurantInit& init) {
    Machine::Init(init);
    // Assigned directly because `SetState` uses the meter, which is created only further down.
    _state = State::Idle;
    MachineSlotEffect::StopAll(_processingEffect);
    _meter = _meterPrefab.Instantiate<MachineSlotMeter>(*_meterPosition);
    _meter->GetObject().SetLocalPosition(Vec3(0));
    _meter->GetObject().SetLocalScale(1);
    _meter->SetMode(Mode::Hidden);
    Restaurant::Events::ActivatedBoostEvent.Subscribe(this, &FoodDistributor::HandleActivatedBoostEvent);
}

void FoodDistributor::Terminate() {
    Machine::Terminate();
    // Undoes the subscription made in `Init`. The loop is stopped as well, since the machine may
    // end in the middle of a batch.
    Restaurant::Events::ActivatedBoostEvent.Unsubscribe(this);
    _loopSound.Stop();
}

void FoodDistributor::OnPreSlotInit(RestaurantInit&) {
    _cookTime = HasInstaCook() ? 0 : LevelConfig().Time;
}

void FoodDistributor::HandleActivatedBoostEvent(BoostType) {
    // The round is asked instead of the event's argument, so any activated boost leads to the same
    // check. A batch already under way then completes on its next update, as its elapsed time has
    // reached zero.
    if (HasInstaCook()) {
        _cookTime = 0;
    }
}

bool FoodDistributor::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return IsFoodUnlocked(_inputFoodId);
}

void FoodDistributor::OnPointerDown(const PointerEvent&) {
    if (_state != State::Idle || !_meter) {
        return;
    }
    // One free slot is enough to start a batch. A distributor without slots of its own skips the
    // test.
    if (MaxNumSlots() > 0 && !GetAvailableSlot(_outputFoodId, nullptr, nullptr)) {
        return;
    }
    SetState(State::Processing);
    Restaurant::Events::ItemTappedEvent.Raise(Id());
}

void FoodDistributor::SetState(State state) {
    _state = state;
    _stateStartTime = GetTimeSource()->Milliseconds();
    if (state == State::Processing) {
        _meter->SetMode(Mode::Cooking);
        // The old loop is stopped before its handle is overwritten.
        _loopSound.Stop();
        _loopSound = SoundPicker::PlayLoop(_processingSound, this);
        MachineSlotEffect::StartAll(_processingEffect);
    } else {
        _meter->SetMode(Mode::Hidden);
        MachineSlotEffect::StopAll(_processingEffect);
    }
}

void FoodDistributor::OnUpdate() {
    if (_state != State::Processing) {
        return;
    }
    const int elapsed = GetTimeSource()->Milliseconds() - _stateStartTime;
    // Guards the division: a cook time of zero has no fraction to show and completes just below.
    // Otherwise 1500 elapsed out of 2000 fills the meter to 0.75.
    if (_cookTime > 0) {
        _meter->SetFill(float(elapsed) / float(_cookTime));
    }
    if (elapsed >= _cookTime) {
        // Going idle before the delivery means the batch is handed out once, and the next press is
        // accepted whether or not it found room.
        SetState(State::Idle);
        Deliver();
        // `SetState` leaves the loop running when it goes idle, so it is stopped here before the
        // completion sound.
        _loopSound.Stop();
        SoundPicker::PlaySound(_completeSound);
    }
}

void FoodDistributor::Deliver() {
    // A batch that finds no room is lost: the tap only waited for room in the distributor's own slots.
    if (_autoMoveFoodToTargetMachine && _targetMachine) {
        if (_fillAllTargetMachineSlots) {
            _targetMachine->FillAllSlotsWithFood(_outputFoodId);
        } else {
            _targetMachine->PlaceFood(_outputFoodId, nullptr, nullptr, nullptr);
        }
    } else {
        // Also the way taken when automatic moving is on but no target machine is set.
        FillAllSlotsWithFood(_outputFoodId);
    }
}

bool FoodDistributor::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    if (!_targetMachine) {
        return Machine::SlotTapped(foods, tapped);
    }
    // The fill setting applies to taps as well, so one tapped portion can be offered to all the
    // target's slots.
    const bool placed = _fillAllTargetMachineSlots
                            ? _targetMachine->FillAllSlotsWithFood(foods.front())
                            : _targetMachine->PlaceFood(foods.front(), nullptr, nullptr, nullptr);
    if (placed) {
        ReportSent();
    }
    return placed;
}

const std::string& FoodDistributorSlot::OwnerFood() const {
    // The cast requires that this slot belongs to a `FoodDistributor`.
    return static_cast<const FoodDistributor&>(GetMachine()).OutputFoodId();
}
