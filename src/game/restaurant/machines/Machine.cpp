/*
 * Runs a kitchen station: it works out how many slots its upgrade level opens, places incoming
 * food in them, and passes taps on finished slots to the restaurant. Food goes to the priority
 * slot if that slot can take it, otherwise to the first slot in list order that can. Stations talk
 * to each other through the restaurant's static tap event, so a tap on one makes the others drop
 * their priority slot. Init has to run before food is placed, since it gives the slots their
 * machine, banks and clock. The rest is slot tweens, the pulsing priority marker and a tap area
 * shared by several slots.
 */
#include "game/restaurant/machines/Machine.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/data/save/Profile.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"
#include "game/restaurant/dishes/FoodSpriteOverride.h"
#include "game/restaurant/dishes/ItemLevelDisplay.h"
#include "game/restaurant/dishes/PlateMaskEffect.h"
#include "game/restaurant/effects/FoodFlipEffect.h"
#include "game/restaurant/effects/FoodPlaceEffect.h"
#include "game/restaurant/kitchen/Kit.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/machines/DishAssembler.h"
#include "game/restaurant/machines/FoodConverter.h"

#include <cmath>

REGISTER_COMPONENT(MachineSlot);
REGISTER_COMPONENT(Machine);
REGISTER_COMPONENT(MachineSlotPriorityIndicator);
REGISTER_COMPONENT(MachineSlotSharedInput);

namespace {

/// How long a priority slot waits for the food that it was marked for.
constexpr int PriorityMilliseconds = 3000;
constexpr float GrowSeconds = 0.5f;

} // namespace

void MachineSlot::Describe(Schema<MachineSlot>&) {}

// Hands the slot what it borrows from its machine, and records the scale it has at this moment as
// the resting size that Squish returns to. A slot beyond the machine's portions gets its whole
// object switched off.
void MachineSlot::Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
                       TimeSource& timeSource) {
    _machine = machine;
    _foodSpriteBank = foodSpriteBank;
    _dishes = dishBank;
    _enabled = enabled;
    _timeSource = timeSource;
    _originalScale = GetObject().LocalScale();
    GetObject().SetActive(enabled);
}

// Fallback for slots that take single foods. The base IsAvailable for a list of foods answers
// false, so Machine::PlaceFoods doesn't get here unless a subclass overrides that check without
// overriding this method.
void MachineSlot::PlaceFoods(const std::vector<std::string>&) {
    Log::Error("Placing of multiple foods not available on this MachineSlot!");
}

void MachineSlot::SlotChangedState() {
    if (OnSlotChangedState.HasSubscribers()) {
        OnSlotChangedState.Raise(*this);
    }
}

void MachineSlot::Squish() {
    // The scale is reset first, so a squish that starts during an earlier one punches from the
    // resting size and not from a half-distorted one.
    GetObject().SetLocalScale(_originalScale);
    Tween::PunchScale(GetObject(), {0.06f, -0.06f}, 0.6f, 6, 1);
}

void MachineSlot::Create() {
    GetObject().SetLocalScale(0);
    Tween::Scale(GetObject(), 1, GrowSeconds);
}

Ref<Dish> MachineSlot::GrowDish() {
    const Ref<Dish> dish = Dishes()->GetDish();
    // The bank has run out; the empty reference goes back to the caller, who has to test it.
    if (!dish) {
        return dish;
    }
    Object& object = dish->GetObject();
    // Position and scale are set after the reparenting because both are relative to the new
    // parent: zero position centres the dish on the slot, and zero scale is where the tween
    // starts.
    object.SetParent(GetObject(), Keep::Local);
    object.SetLocalPosition(Vec3(0));
    object.SetLocalScale(0);
    Tween::Scale(object, 1, GrowSeconds);
    return dish;
}

void Machine::Describe(Schema<Machine>& schema) {
    schema.Required("id", &Machine::_id);
    schema.Field("category", &Machine::_category);
    schema.Field("slots", &Machine::_slots);
    schema.Field("itemLevels", &Machine::_itemLevels);
    schema.Field("slotFilledSound", &Machine::_slotFilledSound);
    schema.Field("slotTappedSound", &Machine::_slotTappedSound);
    schema.Field("overridePortions", &Machine::_overridePortions);
    schema.Field("portionsOverride", &Machine::_portionsOverride);
    schema.Field("hasPriorityToggleSlots", &Machine::_hasPriorityToggleSlots);
}

void Machine::PreInit(TimeSource& timeSource) {
    RestaurantObject::PreInit(timeSource);
}

// Sets up in a fixed order: activity, level, configuration, portions, the subclass hook, then
// slots and events. Both early returns leave the object inactive, with its slots uninitialised and
// no events subscribed.
void Machine::Init(RestaurantInit& init) {
    RestaurantObject::Init(init);
    _foodSpriteBank = init.FoodSpriteBank;
    _foodSpriteOverride = GetComponent<FoodSpriteOverride>();
    _restaurant = init.Restaurant;

    PlayerData::HouseData* house =
        PlayerData::Profile::Instance() ? PlayerData::Profile::Instance()->GetHouse(init.HouseId) : nullptr;
    if (!ShouldBeActive(init, house)) {
        GetObject().SetActive(false);
        return;
    }

    // A negative level means that no upgrade was found, or that there is no restaurant to ask. It
    // becomes 0, so the station still works at its lowest level.
    _level = _restaurant ? _restaurant->GetLevelForUpgrade(_id) : -1;
    if (_level < 0) {
        Log::Warning("*** No upgrade data for machine: {}", _id);
        _level = 0;
    }
    if (_itemLevels) {
        _itemLevels->SetLevel(_level);
    }

    _config = init.RestaurantConfig ? init.RestaurantConfig->GetMachine(_id) : nullptr;
    if (!_config) {
        // The level goes on without it, rather than with a machine whose times and portions mean nothing.
        Log::Error("No configuration for machine: {}", _id);
        GetObject().SetActive(false);
        return;
    }
    if (!_config->Levels.empty()) {
        // The index is capped at the last configured level: with 4 levels and an upgrade level of
        // 5, entry 3 is used. With no levels at all, _levelConfig keeps its defaults.
        _levelConfig = _config->GetLevel(std::min(_level, _config->GetNumLevels() - 1));
    }

    if (_overridePortions) {
        _portions = _portionsOverride;
    } else {
        // A configured portion count wins. When it is zero, the station opens one slot more than
        // its level, so level 2 gives 3 portions.
        _portions = _levelConfig.Portions > 0 ? static_cast<int>(_levelConfig.Portions) : _level + 1;
    }

    // Runs once the level configuration and portions are known but before any slot is initialised,
    // so values that a subclass reads here are ready when its slots start.
    OnPreSlotInit(init);
    for (int index = 0; index < MaxNumSlots(); ++index) {
        MachineSlot& slot = *_slots[index];
        // Slots are enabled from the front: with 2 portions and 4 slots, 0 and 1 are on and 2 and
        // 3 are off. Portions beyond the number of slots have no effect here.
        slot.Init(*this, init.FoodSpriteBank, init.DishBank, index < _portions, *GetTimeSource());
        slot.OnSlotChangedState.Subscribe(this, &Machine::HandleSlotChangedState);
    }
    Restaurant::Events::ItemTappedEvent.Subscribe(this, &Machine::HandleItemTappedEvent);
    Restaurant::Events::FoodSentToTrashEvent.Subscribe(this, &Machine::HandleFoodSentToTrashEvent);
}

void Machine::Terminate() {
    RestaurantObject::Terminate();
    for (const Ref<MachineSlot>& slot : _slots) {
        if (slot) {
            slot->OnSlotChangedState.Unsubscribe(this);
            slot->Terminate();
        }
    }
    Restaurant::Events::ItemTappedEvent.Unsubscribe(this);
    Restaurant::Events::FoodSentToTrashEvent.Unsubscribe(this);
}

bool Machine::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return true;
}

// Collects the base foods of the food and requires the kit of each to have a MinLevel no higher
// than the last unlocked level. An empty list passes, as all_of is true for no elements, and so
// does a food whose kit isn't found.
bool Machine::IsFoodUnlocked(std::string_view foodId) const {
    const GameConfig::Restaurant* config = _restaurant ? _restaurant->GetRestaurantConfiguration() : nullptr;
    if (!config) {
        return true;
    }
    std::vector<const GameConfig::Food*> baseFoods;
    config->GetBaseFoods(foodId, baseFoods);
    const int unlocked = _restaurant->GetLastLevelUnlocked();
    return std::ranges::all_of(baseFoods, [&](const GameConfig::Food* food) {
        const GameConfig::Kit* kit = config->GetKit(food->Kit);
        return !kit || kit->MinLevel <= unlocked;
    });
}

Ref<MachineSlot> Machine::GetAvailableSlot(std::string_view foodId, Ref<Object> from, Ref<FoodConverter> converter) {
    for (const Ref<MachineSlot>& slot : _slots) {
        if (slot->IsAvailable(foodId)) {
            return slot;
        }
    }
    // No slot had room. For a dish station fed by a converter, the plate-full effect is shown, and
    // the flag on the converter keeps it from repeating on further attempts while it stays set.
    // Callers that pass no converter, such as CanFoodBePlaced, can therefore ask without showing
    // anything.
    if (_category == Category::Dish && converter && !converter->PlateFullShown() && _restaurant) {
        converter->SetPlateFullShown(true);
        _restaurant->ShowPlateFullEffect(from ? Vec2(from->Position()) : Vec2(GetObject().Position()), converter);
    }
    return nullptr;
}

Ref<MachineSlot> Machine::GetAvailableSlot(const std::vector<std::string>& foods) {
    for (const Ref<MachineSlot>& slot : _slots) {
        if (slot->IsAvailable(foods)) {
            return slot;
        }
    }
    return nullptr;
}

// Returns the priority slot if the caller's test accepts it, and restarts its countdown. It also
// sets a flag that makes HandleItemTappedEvent ignore the next tap from another station, so that
// tap doesn't cancel the slot that was just used.
Ref<MachineSlot> Machine::TakePrioritySlot(const auto& isAvailable) {
    if (!_hasPriorityToggleSlots || !_prioritySlot || !isAvailable(*_prioritySlot)) {
        return nullptr;
    }
    _dontClearPrioritySlot = true;
    if (const Ref<MachineSlotPriorityIndicator> indicator =
            _prioritySlot->GetComponent<MachineSlotPriorityIndicator>()) {
        indicator->UpdateEndTime(PriorityMilliseconds);
    }
    return _prioritySlot;
}

// Finds a slot, then delivers in one of three ways: a flip from a converter slot onto a plate, a
// kit's flight into a cooker, or a direct placement. The two animated ways return true at once,
// while the sound and the reveal follow when the flight ends.
bool Machine::PlaceFood(const std::string& foodId, Ref<Object> from, Ref<FoodConverter> converter, Ref<Kit> kit) {
    Ref<MachineSlot> slot = TakePrioritySlot([&](MachineSlot& each) { return each.IsAvailable(foodId); });
    if (!slot) {
        slot = GetAvailableSlot(foodId, from, converter);
    }
    if (!slot) {
        return false;
    }

    const Ref<FoodConverterSlot> source = from ? from->GetComponent<FoodConverterSlot>() : nullptr;
    const Ref<DishAssemblerSlot> plate = slot->GetComponent<DishAssemblerSlot>();
    if (converter && source && source->FoodFlipEffect() && plate) {
        FlipOnto(*plate, foodId, *source->FoodFlipEffect());
        return true;
    }
    const Ref<FoodConverterSlot> cooker = slot->GetComponent<FoodConverterSlot>();
    if (kit && kit->FoodPlaceEffect() && cooker) {
        // The food is put into the cooker hidden before the flight starts, and WaitForPlaceEffect
        // reveals it once the flight time has passed.
        cooker->PlaceFoodHide(foodId);
        const Ref<FoodPlaceEffect> flight = kit->FoodPlaceEffect()->Fly(cooker->GetObject().Position());
        StartRoutine(WaitForPlaceEffect(flight->Time(), cooker));
        return true;
    }
    slot->PlaceFood(foodId);
    PlaySlotFilledSound();
    return true;
}

void Machine::FlipOnto(DishAssemblerSlot& plate, const std::string& foodId, FoodFlipEffect& flip) {
    plate.PlaceFood(foodId, true);
    flip.SetSlotToGoTo(plate.GetObject().Position());
    flip.SetGotSlot(true);
    // With a mask, the reveal is limited to the index that the mask reports; without one, the
    // whole plate is uncovered on landing.
    if (const Ref<PlateMaskEffect> mask = plate.PlateMaskEffect()) {
        mask->RotateMask(flip.Time(), plate);
        StartRoutine(WaitForFlipEffect(flip.Time(), plate, false, mask->FoodToHideIndex()));
    } else {
        StartRoutine(WaitForFlipEffect(flip.Time(), plate, true, 0));
    }
}

Routine Machine::WaitForFlipEffect(float seconds, Ref<DishAssemblerSlot> slot, bool all, int index) {
    co_await Seconds(seconds);
    PlaySlotFilledSound();
    // The slot is tested after the wait because it may have gone in the meantime; the sound plays
    // either way. The parameters are taken by value so that they live in the coroutine across the
    // suspension.
    if (slot) {
        slot->UnHideFood(all, index);
    }
}

Routine Machine::WaitForPlaceEffect(float seconds, Ref<FoodConverterSlot> slot) {
    co_await Seconds(seconds);
    PlaySlotFilledSound();
    if (slot) {
        slot->UnHideFood();
    }
}

bool Machine::FillAllSlotsWithFood(const std::string& foodId) {
    bool placed = false;
    // Asks for a free slot again after each placement, so the loop ends only if PlaceFood makes a
    // slot unavailable for this food. The sound plays once for the whole fill, not once per slot.
    while (const Ref<MachineSlot> slot = GetAvailableSlot(foodId, nullptr, nullptr)) {
        slot->PlaceFood(foodId);
        placed = true;
    }
    if (placed) {
        PlaySlotFilledSound();
    }
    return placed;
}

bool Machine::PlaceFoods(const std::vector<std::string>& foods) {
    Ref<MachineSlot> slot = TakePrioritySlot([&](MachineSlot& each) { return each.IsAvailable(foods); });
    if (!slot) {
        slot = GetAvailableSlot(foods);
    }
    if (!slot) {
        return false;
    }
    slot->PlaceFoods(foods);
    PlaySlotFilledSound();
    return true;
}

bool Machine::FillAllSlotsWithFoods(const std::vector<std::string>& foods) {
    bool placed = false;
    while (const Ref<MachineSlot> slot = GetAvailableSlot(foods)) {
        slot->PlaceFoods(foods);
        placed = true;
    }
    if (placed) {
        PlaySlotFilledSound();
    }
    return placed;
}

// Tries to serve the foods first. If that succeeds, this station's priority slot is cleared and
// the tap is announced. If not, a station with priority slots marks the tapped one and still
// announces the tap, but returns false because the content stays where it is.
bool Machine::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    if (_restaurant && _restaurant->LevelRunner() && _restaurant->ServeDish(foods, _category, tapped)) {
        ClearPrioritySlot();
        PlaySlotTappedSound();
        Restaurant::Events::ItemTappedEvent.Raise(_id);
        return true;
    }
    if (_hasPriorityToggleSlots && tapped) {
        if (const Ref<MachineSlot> slot = tapped->GetComponent<MachineSlot>()) {
            SetPrioritySlot(*slot);
        }
        Restaurant::Events::ItemTappedEvent.Raise(_id);
    }
    return false;
}

void Machine::ReportSent() const {
    Restaurant::Events::ItemTappedEvent.Raise(_id);
    PlaySlotTappedSound();
}

Asset<Sprite> Machine::GetFoodSprite(std::string_view foodId) const {
    const Asset<Sprite> sprite = _foodSpriteBank ? _foodSpriteBank->GetSprite(foodId) : nullptr;
    // The override is consulted only for a sprite that the bank found; a missing bank or sprite
    // gives an empty asset.
    return sprite && _foodSpriteOverride ? _foodSpriteOverride->GetSpriteForSprite(sprite) : sprite;
}

void Machine::SetPrioritySlot(MachineSlot& slot) {
    // Tapping the slot that already has priority changes nothing: its countdown isn't restarted
    // and no second indicator is added.
    if (_prioritySlot.Get() == &slot) {
        return;
    }
    ClearPrioritySlot();
    _prioritySlot = slot;
    // The indicator calls ClearPrioritySlot when its time is up, so a timeout and an explicit
    // clear take the same path.
    slot.GetObject().AddComponent<MachineSlotPriorityIndicator>()->Init(*GetTimeSource(), PriorityMilliseconds,
                                                                        {this, &Machine::ClearPrioritySlot});
    Log::Warning("SET PRIORITY SLOT");
}

void Machine::ClearPrioritySlot() {
    if (!_prioritySlot) {
        return;
    }
    // The indicator is found through the slot, so it has to be removed before the reference is
    // dropped.
    if (const Ref<MachineSlotPriorityIndicator> indicator =
            _prioritySlot->GetComponent<MachineSlotPriorityIndicator>()) {
        indicator->Remove();
    }
    _prioritySlot = nullptr;
    Log::Warning("CLEARED PRIORITY SLOT");
}

void Machine::HandleItemTappedEvent(const std::string& item) {
    // A station hears its own announcements too. Without this test, the event raised by SlotTapped
    // would clear the priority slot it had just set.
    if (item == _id) {
        return;
    }
    // The exchange reads and resets the flag in one step, so one foreign tap is forgiven and the
    // next one clears the slot.
    if (std::exchange(_dontClearPrioritySlot, false)) {
        return;
    }
    ClearPrioritySlot();
}

void Machine::PlaySlotTappedSound() const {
    SoundPicker::PlaySound(_slotTappedSound);
}

void Machine::PlaySlotFilledSound() const {
    SoundPicker::PlaySound(_slotFilledSound);
}

void MachineSlotPriorityIndicator::Init(TimeSource& timeSource, int milliseconds, Callback<> timeout) {
    _timeSource = timeSource;
    _originalScale = GetObject().LocalScale();
    _startTime = timeSource.Milliseconds();
    _indicatorTimeoutCallback = std::move(timeout);
    // Comes last because UpdateEndTime reads the clock stored above. Later extensions move only
    // the end time; the start time stays, so the pulse doesn't jump.
    UpdateEndTime(milliseconds);
}

void MachineSlotPriorityIndicator::UpdateEndTime(int milliseconds) {
    _timeToDie = _timeSource->Milliseconds() + milliseconds;
}

void MachineSlotPriorityIndicator::OnUpdate() {
    if (!_timeSource) {
        return;
    }
    const int now = _timeSource->Milliseconds();
    if (now < _timeToDie) {
        // A sine of the elapsed milliseconds: at 0.006 radians each, a full pulse takes about 1047
        // ms and moves the scale by up to 0.1 either way. The default 3000 ms thus shows nearly
        // three pulses.
        const float pulse = std::sin(static_cast<float>(now - _startTime) * 0.006f) * 0.1f;
        GetObject().SetLocalScale(_originalScale + Vec2(pulse));
        return;
    }
    if (_indicatorTimeoutCallback) {
        _indicatorTimeoutCallback();
    }
}

void MachineSlotPriorityIndicator::OnDestroy() {
    // The pulse can stop at any point of its swing, so the slot is put back to the size it had
    // before.
    GetObject().SetLocalScale(_originalScale);
}

void MachineSlotSharedInput::Describe(Schema<MachineSlotSharedInput>& schema) {
    schema.Field("slots", &MachineSlotSharedInput::_slots);
}

void MachineSlotSharedInput::OnPointerDown(const PointerEvent&) {
    for (const Ref<MachineSlot>& slot : _slots) {
        // HandleTap stands last because it acts on the slot; hidden and disabled slots are ruled
        // out before it. List order decides which slot gets the tap when several could use it.
        if (slot && slot->GetObject().IsActiveInTree() && slot->Enabled() && slot->HandleTap()) {
            return;
        }
    }
}
