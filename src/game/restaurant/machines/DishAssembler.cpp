/*
 * Runs a station where foods are stacked on plates. The machine turns its dish names into configs
 * in the pre-slot hook, and each slot grows a dish that works from them. A tap offers the plate's
 * foods to the machine, which tries the base class or a target machine according to its settings.
 * If they are taken, or the tap is the second of a quick pair, the dish returns to the bank and a
 * new one with the default foods takes its place.
 */
#include "game/restaurant/machines/DishAssembler.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/data/save/Profile.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/PlateMaskEffect.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/menus/TrashFoodCheckPopup.h"

REGISTER_COMPONENT(DishAssembler);
REGISTER_COMPONENT(DishAssemblerSlot);

void DishAssembler::Describe(Schema<DishAssembler>& schema) {
    schema.Inherit<Machine>();
    schema.Required("dishes", &DishAssembler::_dishes);
    schema.Field("defaultFoods", &DishAssembler::_defaultFoods);
    schema.Field("foodThatControlsAvailability", &DishAssembler::_foodThatControlsAvailability);
    schema.Field("targetMachine", &DishAssembler::_targetMachine);
    schema.Field("canServeCustomersDirectly", &DishAssembler::_canServeCustomersDirectly);
    schema.Field("foodReplacements", &DishAssembler::_foodReplacements);
}

bool DishAssembler::ShouldBeActive(RestaurantInit&, PlayerData::HouseData*) {
    return _foodThatControlsAvailability.empty() || IsFoodUnlocked(_foodThatControlsAvailability);
}

void DishAssembler::OnPreSlotInit(RestaurantInit& init) {
    Machine::OnPreSlotInit(init);
    SetDishConfigs(init);
}

void DishAssembler::SetDishConfigs(RestaurantInit& init) {
    _dishConfigs.clear();
    // An unknown name is logged and skipped, so the result can be shorter than `_dishes` and the
    // two must not be matched by index.
    for (const std::string& name : _dishes) {
        if (const GameConfig::Dish* dish = init.RestaurantConfig->GetDish(name)) {
            _dishConfigs.push_back(*dish);
        } else {
            Log::Error("No dish: {}", name);
        }
    }
    _maskConfigs = init.RestaurantConfig->Masks;
}

bool DishAssembler::SlotTapped(const std::vector<std::string>& foods, Ref<Object> tapped) {
    if (_canServeCustomersDirectly && Machine::SlotTapped(foods, tapped)) {
        return true;
    }
    // With direct serving on, the base class has already refused these foods above. It is asked
    // here only when that flag is off, so the same foods are not offered twice.
    if (!_targetMachine) {
        return !_canServeCustomersDirectly && Machine::SlotTapped(foods, tapped);
    }
    if (!_targetMachine->PlaceFoods(foods)) {
        return false;
    }
    ReportSent();
    return true;
}

void DishAssemblerSlot::Describe(Schema<DishAssemblerSlot>& schema) {
    schema.Field("plateMaskEffect", &DishAssemblerSlot::_plateMaskEffect);
}

void DishAssemblerSlot::Init(Machine& machine, Ref<FoodSpriteBank> foodSpriteBank, Ref<DishBank> dishBank, bool enabled,
                             TimeSource& timeSource) {
    MachineSlot::Init(machine, foodSpriteBank, dishBank, enabled, timeSource);
    CreateDish();
    // The state must be set before the default foods go on, because `IsAvailable` refuses every
    // food until the slot is Available. A disabled slot therefore starts with none of them.
    SetState(enabled ? State::Available : State::Unavailable);
    PlaceDefaultFoods();
}

void DishAssemblerSlot::CreateDish() {
    _dish = GrowDish();
    if (!_dish) {
        return;
    }
    _dish->SetFoodReplacements(Assembler().FoodReplacemenets());
    _dish->SetConfigs(Assembler().DishConfigs(), Assembler().MaskConfigs());
}

void DishAssemblerSlot::PlaceDefaultFoods() {
    for (const std::string& food : Assembler().DefaultFoods()) {
        // Each default is tested against the dish as the earlier ones left it, so their order
        // matters, and one that does not fit is skipped without a message.
        if (IsAvailable(food)) {
            PlaceFood(food);
        }
    }
}

bool DishAssemblerSlot::IsAvailable(std::string_view foodId) const {
    return _state == State::Available && _dish && _dish->IsFoodPlaceable(foodId);
}

// Only the first food is tested; `PlaceFoods` then adds the whole list without asking again.
bool DishAssemblerSlot::IsAvailable(const std::vector<std::string>& foods) const {
    return !foods.empty() && IsAvailable(foods.front());
}

void DishAssemblerSlot::PlaceFood(const std::string& foodId, bool hideFood) {
    _dish->AddFood(foodId, hideFood);
    Squish();
}

void DishAssemblerSlot::PlaceFoods(const std::vector<std::string>& foods) {
    for (const std::string& food : foods) {
        _dish->AddFood(food);
    }
    Squish();
}

bool DishAssemblerSlot::HandleTap() {
    // A plate with no more foods than the defaults counts as untouched: with two defaults, the
    // third food makes it tappable. Returning before the click time is stored keeps such taps from
    // starting a double tap.
    if (_state == State::Unavailable || !_dish || _dish->GetFoods().size() <= Assembler().DefaultFoods().size()) {
        return false;
    }
    const std::optional<Time::Ticks> previous = std::exchange(_lastClickTime, Time::NowTicks());
    // The plate is renewed whatever becomes of its dish, so the foods are copied first.
    const std::vector<std::string> foods = _dish->GetFoods();
    const bool taken = Assembler().SlotTapped(foods, GetObject());
    // A second tap after 0.3 s makes a pair, one after exactly 0.4 s does not. The foods have been
    // offered by now, so a second tap that finds a taker sends the dish and does not discard it.
    const bool doubleTap = previous && *_lastClickTime - *previous < Time::ToTicks(DoubleClickInterval);
    if (taken) {
        Renew();
        return true;
    }
    if (!doubleTap) {
        return false;
    }
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
        profile && !profile->HasShownTrashFoodPopup) {
        // Set before the popup shows, so a profile is asked once and later double taps discard at
        // once. This time the dish stays until `TrashDish` is called.
        profile->HasShownTrashFoodPopup = true;
        TrashFoodCheckPopup::Show(*this);
        return false;
    }
    ThrowAway();
    // False although the plate was renewed: true is kept for foods that were sent on.
    return false;
}

void DishAssemblerSlot::TrashDish() {
    ThrowAway();
}

void DishAssemblerSlot::ThrowAway() {
    Renew();
    SoundPicker::PlaySound(Sounds::ThrowingSomethingInTheTrash);
    Restaurant::Events::FoodSentToTrashEvent.Raise();
}

void DishAssemblerSlot::Renew() {
    // The old dish must go back before `CreateDish` overwrites the slot's reference to it.
    Dishes()->ReturnDish(_dish);
    CreateDish();
    SetState(State::Available);
    PlaceDefaultFoods();
}

void DishAssemblerSlot::HideFood(int index) const {
    if (_dish) {
        _dish->HideFood(index);
    }
}

void DishAssemblerSlot::UnHideFood(bool all, int index) const {
    if (_dish) {
        _dish->UnHideFood(all, index);
    }
}
