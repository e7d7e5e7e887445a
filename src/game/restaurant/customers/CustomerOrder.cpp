/*
 * Builds the bubble of an order from dishes borrowed from the level's bank, and takes them off
 * again as they are served. Setup makes one line per dish, each with the foods that satisfy it
 * and, if the bank had one, a dish to show. RemoveDish drops the line at once, while a routine
 * flies a second borrowed dish to the shown one, returns both and tells the customer. The order
 * therefore counts as complete only when the lines are gone and the count of moving dishes is back
 * at zero.
 */
#include "game/restaurant/customers/CustomerOrder.h"

#include "engine/animation/tween/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/dishes/Dish.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"

REGISTER_COMPONENT(CustomerOrder);

namespace {

constexpr Vec2 MaxDishSize{170, 98};
constexpr Vec2 MaxAnimalDishSize{100, 98};
constexpr float AnimalFoodScale = 0.85f;
constexpr float ScaleStep = 0.05f;
constexpr float FlightMilliseconds = 600;
constexpr float FlightLift = 10;
constexpr float ThrobBelow = 0.4f;

// Heights are spread around the middle of the bubble: three lines sit at 95, 0 and -95, two at 50
// and -60, and a single one at 0.
float HeightOfLine(std::size_t line, std::size_t count) {
    const float top = count == 3 ? 95 : count == 2 ? 50 : 0;
    const float spacing = count == 2 ? 110 : 95;
    return top - spacing * float(line);
}

/// Fitting centres on its line a dish that it shrinks; one that fits as it is is centred too, or a dish drawn up from
/// its foot, as a mug is, would reach into the line above.
void CentreIfUnscaled(Dish& dish) {
    if (dish.DishScale() != Vec2(1)) {
        return;
    }
    // Moves the dish by the distance from its centre to its position, so that the centre lands
    // where the position was. A dish at height 0 whose bounds centre on 40 goes to -40.
    const Vec3 position = dish.DishPosition();
    dish.SetPosition(position + Vec3(Vec2(position) - dish.GetBounds().Centre(), 0));
}

} // namespace

void CustomerOrder::Describe(Schema<CustomerOrder>& schema) {
    schema.Required("dishesRoot", &CustomerOrder::_dishesRoot);
    schema.Required("customerMeter", &CustomerOrder::_customerMeter);
    schema.Field("bubble", &CustomerOrder::_bubble);
    schema.Field("bubbleSprites", &CustomerOrder::_bubbleSprites);
    schema.Field("dishesHeights", &CustomerOrder::_dishesHeights);
}

// The references are stored first because AddLine already borrows from the bank through _init. The
// bubble is fitted only here, so it keeps its size as dishes are served.
void CustomerOrder::Setup(const OrderInfo& order, TimeSource& timeSource, RestaurantInit& init, Customer& customer) {
    _init = init;
    _timeSource = timeSource;
    _customer = customer;
    for (std::size_t i = 0; i < order.Dishes.size(); ++i) {
        AddLine(order.Dishes[i], HeightOfLine(i, order.Dishes.size()));
    }
    FitBubble(order.Dishes.size());
}

void CustomerOrder::FitBubble(std::size_t lines) {
    if (lines == 0) {
        return;
    }
    // The lists are indexed by the number of lines less one, and each is checked by itself. An
    // order longer than a list keeps the sprite or the height that the scene gave it.
    if (_bubble && lines <= _bubbleSprites.size()) {
        _bubble->SetSprite(_bubbleSprites[lines - 1]);
    }
    if (lines <= _dishesHeights.size()) {
        const Vec3 at = _dishesRoot->LocalPosition();
        _dishesRoot->SetLocalPosition(Vec3(at.x, _dishesHeights[lines - 1], at.z));
    }
}

// The result is null when the bank has no dish to give, which callers have to check.
// Configurations are set on each loan, before the caller clones any foods into the dish.
Ref<Dish> CustomerOrder::BorrowDish() const {
    const Ref<Dish> dish = _init->DishBank->GetDish();
    if (dish) {
        dish->SetConfigs(_init->RestaurantConfig->Dishes, _init->RestaurantConfig->Masks);
    }
    return dish;
}

// A line is kept even without a dish to show, since serving is matched against its foods and not
// against the picture. An order scale of 0, as for a food that the configuration lacks, means that
// the dish is fitted to a box instead.
void CustomerOrder::AddLine(const DishInfo& info, float y) {
    Line& line = _lines.emplace_back(Line{info, {}, BorrowDish()});
    float orderScale = 0;
    bool isAnimalFood = false;
    if (info.Category == DishInfo::DishCategory::Food) {
        const GameConfig::Food* food = _init->RestaurantConfig->GetFood(info.Name);
        line.foods = {info.Name};
        isAnimalFood = food && food->IsAnimalFood;
        // An animal food with an order scale of 1 is shown at 0.85.
        orderScale = food ? food->OrderScale * (isAnimalFood ? AnimalFoodScale : 1) : 0;
    } else if (const GameConfig::Alias* alias = _init->RestaurantConfig->GetAlias(info.Name)) {
        std::ranges::transform(alias->Foods, std::back_inserter(line.foods), &GameConfig::Alias::AliasFood::Name);
        orderScale = alias->OrderScale;
    }
    _containsAnyAnimalFoods |= isAnimalFood;
    if (!line.dish) {
        return;
    }

    Dish& dish = *line.dish;
    dish.GetObject().SetParent(*_dishesRoot, Keep::Local);
    dish.GetObject().SetLocalPosition(Vec3(0, y, 0));
    dish.GetObject().SetLocalScale(1);
    // The foods have to be in place before the dish is scaled, because fitting measures its
    // bounds.
    dish.CloneFrom(line.foods);
    if (orderScale > 0) {
        dish.SetScale(Vec2(orderScale));
    } else {
        ScaleDish(dish, isAnimalFood ? MaxAnimalDishSize : MaxDishSize);
        CentreIfUnscaled(dish);
    }
    if (isAnimalFood) {
        dish.ShowAnimalLayer();
    }
}

void CustomerOrder::ScaleDish(Dish& dish, Vec2 maxSize) {
    // The bounds are measured once, before scaling, and each step multiplies that one measurement.
    const Rect bounds = dish.GetBounds();
    const auto fitsAt = [&](float scale) {
        return bounds.Width() * scale <= maxSize.x && bounds.Height() * scale <= maxSize.y;
    };
    if (bounds.IsEmpty() || fitsAt(1)) {
        return;
    }
    float scale = 0;
    // Stops at the last step that still fits. For a dish of 250 by 100 in a box of 170 by 98, 0.65
    // gives a width of 162.5 and 0.7 would give 175, so it ends at 0.65.
    while (fitsAt(scale + ScaleStep)) {
        scale += ScaleStep;
    }
    const Vec3 position = dish.DishPosition();
    dish.SetScale(Vec2(scale));
    // The gap between position and centre shrinks with the dish, so it is multiplied by the scale.
    // With the centre 40 above the position and a scale of 0.5, the dish moves down by 20.
    dish.SetPosition(position + Vec3((Vec2(position) - bounds.Centre()) * scale, 0));
}

// A single food is compared with the first served food only. An alias needs the same number of
// foods, in whatever order: a line of bun and patty accepts patty and bun, but not bun alone. With
// no foods nothing matches, and the search that reads the first one is never run.
int CustomerOrder::FindDishInOrder(const std::vector<std::string>& foods) const {
    const auto isServed = [&](const std::string& food) { return std::ranges::find(foods, food) != foods.end(); };
    const auto matches = [&](const Line& line) {
        return line.info.Category == DishInfo::DishCategory::Food
                   ? line.info.Name == foods.front()
                   : line.foods.size() == foods.size() && std::ranges::all_of(line.foods, isServed);
    };
    const auto found = foods.empty() ? _lines.end() : std::ranges::find_if(_lines, matches);
    return found == _lines.end() ? -1 : static_cast<int>(found - _lines.begin());
}

std::vector<std::vector<std::string>> CustomerOrder::GetDishes() const {
    std::vector<std::vector<std::string>> dishes;
    std::ranges::transform(_lines, std::back_inserter(dishes), &Line::foods);
    return dishes;
}

std::optional<DishInOrder> CustomerOrder::RemoveDish(const std::vector<std::string>& foods, Ref<Object> fromObject) {
    const int index = FindDishInOrder(foods);
    if (index < 0) {
        return std::nullopt;
    }
    // The line is moved out before it is erased, as its dish and info are still needed below. With
    // it gone, the next dish served cannot match the same line again.
    const Line line = std::move(_lines[index]);
    _lines.erase(_lines.begin() + index);
    StartRoutine(CoMoveDishToOrder(line.dish, fromObject));
    if (_lines.empty()) {
        _customerMeter->OrderComplete();
    }
    // Without a dish to point at, the position of the bubble stands in.
    return DishInOrder{line.info, (line.dish ? line.dish->GetObject() : GetObject()).Position()};
}

// The shown dish stays in the bubble as the target until the copy arrives. If any of the three
// objects is missing there is no flight, just a wait of two frame ends before the customer is
// told.
Routine CustomerOrder::CoMoveDishToOrder(Ref<Dish> dish, Ref<Object> fromObject) {
    const Ref<Dish> copy = BorrowDish();
    ++_numMovingDishes;
    if (fromObject && dish && copy) {
        co_await CoFly(copy, dish, fromObject);
    } else {
        co_await EndOfFrame();
        co_await EndOfFrame();
    }
    _init->DishBank->ReturnDish(dish);
    _init->DishBank->ReturnDish(copy);
    // Lowered before the customer is told, so that IsOrderComplete no longer counts this flight if
    // it is asked during the call.
    --_numMovingDishes;
    _customer->DishServedEffectComplete();
}

// Start and end are read once, so the flight does not follow objects that move later. Position is
// eased while scale is linear: after 300 of the 600 milliseconds the copy has covered about 71
// percent of the way but is halfway between the two scales.
Routine CustomerOrder::CoFly(Ref<Dish> copy, Ref<Dish> dish, Ref<Object> fromObject) {
    const Vec2 start = fromObject->Position();
    const Vec2 startScale = fromObject->LocalScale();
    const Vec3 end = dish->DishPosition();
    const Vec2 endScale = dish->DishScale();
    const int startTime = _timeSource->Milliseconds();
    copy->CloneFrom(dish->GetFoods());

    for (float t = 0; t < 1;) {
        // The cap at 1 makes the last step land exactly on the target, however late the frame
        // comes.
        t = std::min(float(_timeSource->Milliseconds() - startTime) / FlightMilliseconds, 1.0f);
        copy->SetPosition({Lerp(start, Vec2(end), Eased(Ease::OutSine, t)), end.z - FlightLift});
        copy->SetScale(Lerp(startScale, endScale, t));
        co_await NextFrame();
    }
}

void CustomerOrder::SetMeterFill(float fillAmount) {
    _customerMeter->SetFill(fillAmount, _init->Restaurant->LevelRunner()->PopsicleTimeRemaining() > 0);
    // The exchange stores the new state and compares it with the old, so the throbber is looked up
    // only when the fill crosses 0.4. Going from 0.41 to 0.39 switches it on, and 0.38 after that
    // changes nothing.
    if (const bool isShort = fillAmount < ThrobBelow; std::exchange(_isBouncing, isShort) != isShort) {
        if (const Ref<ThrobberEffect> throbber = GetObject().GetComponentInParents<ThrobberEffect>()) {
            throbber->SetEnabled(isShort);
        }
    }
}

void CustomerOrder::ShowIceCreamUsedEffect() {
    // Finishing the running tweens first keeps a new punch from starting at a place where the last
    // one had pushed the bubble.
    Tween::CompleteAll(GetObject());
    Tween::PunchPosition(GetObject(), {15, 0}, 1, 6, 1);
}

void CustomerOrder::OnDestroy() {
    // Borrowed dishes go back to the bank, and emptying the list first means that none can be
    // returned twice from here.
    for (const Line& line : std::exchange(_lines, {})) {
        _init->DishBank->ReturnDish(line.dish);
    }
}
