/*
 * Plays out the rules of one level: when customers arrive, what a dish is worth, and when the
 * level is won or lost. Update drives the timer, the combo and the arrivals, while dishes, tips,
 * lost customers and broken limits come in as events that change the progress or end the level. An
 * outcome is recorded first and then announced to the Restaurant, and from then on Update leaves
 * the level's state alone. RoundRedeemed clears a failure, after which the same runner simply
 * carries on.
 */
#include "game/restaurant/level/RestaurantLevelRunner.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/Config.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/hud/RestaurantUI.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/PauseMenu.h"

using Events = RestaurantEvents;

namespace {

// The configuration writes 0 for a level without a timer; the runner keeps -1 instead.
constexpr int NoTimeLimit = -1;
constexpr int ContinueSeconds = 30;
constexpr int ContinueCustomers = 3;
/// The share of their patience that a customer must have left to give a like.
constexpr float LikeThreshold = 0.5f;
// In milliseconds, like the level's clock.
constexpr int ComboResetTime = 2000;

struct ComboReward {
    int coins = 0;
    Sounds sound = Sounds::None;
};

/// By the number of dishes in a row; any further dish pays as the last.
constexpr std::array<ComboReward, 6> ComboRewards{
    {{}, {}, {}, {10, Sounds::ComboLevelOne}, {15, Sounds::ComboLevelTwo}, {20, Sounds::ComboLevelThree}}};

// Any word other than "dishes" and "likes" counts as money.
LevelTargetType TargetTypeOf(std::string_view type) {
    if (type == "dishes") {
        return LevelTargetType::Dishes;
    }
    return type == "likes" ? LevelTargetType::Likes : LevelTargetType::Money;
}

OrderInfoRepo DishesOf(const RestaurantInit& init) {
    // The lookup refers to init and asks the Restaurant each time it is called, so both must
    // outlive it. The Restaurant must have read the player's progress before the runner is built.
    const auto upgradeLevel = [&](const std::string& food) { return init.Restaurant->GetLevelForUpgrade(food); };
    return {*init.RestaurantConfig, {init.Restaurant->GetLastLevelUnlocked(), upgradeLevel}};
}

int DrawFrom(LevelPacing::Window<int> window) {
    return Random::Shared().Range(window.min, window.max);
}

RestaurantRoundInfo& Round() {
    return *RestaurantRoundInfo::Instance();
}

} // namespace

// Several members are computed from others: the remaining time from the limit, the customers from
// the orders, the first arrival from the pacing. C++ initialises members in the order of their
// declaration, so the class has to declare the sources first. A timer of 60 gives 60000 ms
// remaining; a timer of 0 gives a limit of -1 and -1000 ms.
RestaurantLevelRunner::RestaurantLevelRunner(RestaurantInit& init, CustomerQueue& customers, TimeSource& clock,
                                             int comboMultiplier)
    : _customerQueue(customers),
      _timeSource(clock),
      _pacing(*init.Sublevel, init.Config->General),
      _orders(DishesOf(init), *init.Sublevel, init.Config->General),
      _treats(customers, clock),
      _levelTarget(TargetTypeOf(init.Target)),
      _levelTargetCount(init.Sublevel->Target.Count),
      _levelLimit(init.Limit),
      _comboMultiplier(comboMultiplier),
      _tipAmount(init.Config->General.Tip.Gold),
      _tipTimer(init.Config->General.TipTimer.Time),
      _timeLimit(init.Sublevel->Timer == 0 ? NoTimeLimit : init.Sublevel->Timer),
      _timeRemaining(_timeLimit * 1000),
      _maxCustomers(customers.GetNumCustomerPositions()),
      _numCustomersRemaining(_orders.Count()),
      _nextCustomerSpawnTime(_pacing.firstSpawn) {
    Subscribe();
}

void RestaurantLevelRunner::Subscribe() {
    Events::BackPressedEvent.Subscribe(this, &RestaurantLevelRunner::HandleBackPressed);
    Events::PauseEvent.Subscribe(this, &RestaurantLevelRunner::HandlePause);
    Events::UnpauseEvent.Subscribe(this, &RestaurantLevelRunner::HandleUnpause);
    Events::DishServedEvent.Subscribe(this, &RestaurantLevelRunner::HandleDishServed);
    Events::CustomerOrderCompleteEvent.Subscribe(this, &RestaurantLevelRunner::HandleOrderComplete);
    Events::CustomerOrderFailedEvent.Subscribe(this, &RestaurantLevelRunner::HandleOrderFailed);
    // A tip counts when it arrives, not when the dish that earned it is served.
    Events::CustomerGiveTipEvent.Subscribe(this, [this](Ref<Customer>, int tip) { _levelTargetProgress += tip; });
    Events::FoodOverCookedEvent.Subscribe(this, [this] { BreakLimit("not_overcook", LevelFailType::BurntDish); });
    Events::FoodSentToTrashEvent.Subscribe(this, &RestaurantLevelRunner::HandleFoodSentToTrash);
    // Replaces the limit taken from the number of positions, but a customer still needs a free
    // position to come in.
    Events::SetMaxCustomersEvent.Subscribe(this, [this](int count) { _maxCustomers = count; });
    Events::SetNextCustomerOrderEvent.Subscribe(this, &RestaurantLevelRunner::HandleSetNextCustomerOrder);
}

void RestaurantLevelRunner::Terminate() {
    _treats.SendQueuedIceCreams();
    Retire();
}

int RestaurantLevelRunner::ProgressValue() const {
    // Combo coins are kept apart from the progress and help only a money target: 90 earned and 20
    // from combos reach a target of 100.
    return _levelTargetProgress + (_levelTarget == LevelTargetType::Money ? _comboCoinsEarned : 0);
}

void RestaurantLevelRunner::Update() {
    _treats.Update();
    if (!HasOutcome()) {
        UpdateTimer();
    }
    // Asked again because UpdateTimer may just have ended the level, and no customer should arrive
    // after that.
    if (!HasOutcome()) {
        UpdateCombo();
        UpdateCustomers();
    }
}

/// A timed level runs to the end of its timer, even when the target is reached sooner, unless time is frozen.
void RestaurantLevelRunner::UpdateTimer() {
    if (_timeLimit < 1) {
        return;
    }
    // Derived anew from the clock each time and not counted down, so raising the limit is enough
    // to give more time.
    _timeRemaining = _timeLimit * 1000 - _timeSource->Milliseconds();
    if (Round().IsBoostEnabled(BoostType::TimeFreeze)) {
        // With time frozen the timer cannot end the level, so it is won as soon as the target is
        // met.
        if (ProgressValue() >= _levelTargetCount && MayEnd()) {
            Win();
        }
    } else if (_timeRemaining <= 0) {
        // Held at 0 so that nobody sees a negative time. If the pause menu keeps EndLevel from
        // acting, the next update tries again.
        _timeRemaining = 0;
        EndLevel(LevelFailType::OutOfTime);
    }
}

void RestaurantLevelRunner::UpdateCustomers() {
    const int now = _timeSource->Milliseconds();
    // These checks come before an order is taken from the queue, since an order taken without room
    // for its customer would be lost.
    if (now < _nextCustomerSpawnTime || _customerQueue->GetNumCustomersInRestaurant() >= _maxCustomers ||
        !_customerQueue->IsAnyPositionAvailable()) {
        return;
    }
    if (const std::optional<OrderInfo> order = _orders.GetNextOrder()) {
        ++_customerCreated;
        _nextCustomerSpawnTime = now + DrawFrom(_pacing.spawnInterval);
        _customerQueue->SpawnCustomer(*order, *_timeSource, DrawFrom(_pacing.waitTime));
    } else if (_timeLimit == NoTimeLimit && !_customerQueue->AnyCustomersInRestaurant()) {
        // A level without a timer ends only when the orders have run out and the last customer has
        // gone, even if the target was met earlier. EndLevel then decides between a win and this
        // failure.
        EndLevel(LevelFailType::OutOfCustomers);
    }
}

bool RestaurantLevelRunner::ServeDish(const std::vector<std::string>& foods, Ref<Object> from) {
    // Only picks the customer. Progress, tip and combo follow in HandleDishServed, when the dish
    // is reported as served.
    const Ref<Customer> customer = _customerQueue->GetCustomerAskingForDish(foods);
    if (!customer) {
        return false;
    }
    customer->ServeDish(foods, from);
    return true;
}

void RestaurantLevelRunner::HandleDishServed(const DishInOrder& dish, Customer& customer, int waitTime) {
    if (_levelTarget == LevelTargetType::Money) {
        const int boost = Round().IsBoostEnabled(BoostType::PriceDoubler) ? 2 : 1;
        // The two doublings multiply: a dish of 30 gold with both counts 30 * 2 * 2 = 120.
        _levelTargetProgress += dish.DishInfo.Gold * boost * (customer.Mr8ServedDouble() ? 2 : 1);
        AddToCustomerTip(dish.DishInfo, customer, waitTime);
    } else if (_levelTarget == LevelTargetType::Dishes) {
        ++_levelTargetProgress;
    }
    IncrementCombo(dish);
}

void RestaurantLevelRunner::AddToCustomerTip(const DishInfo& dish, Customer& customer, int waitTime) const {
    // The tip per ingredient falls by 1 for each full _tipTimer waited, but not below 1. With a
    // tip of 5, a timer of 1000 and a wait of 3500 it is 5 - 3 = 2, so three ingredients add 6. A
    // timer of 0 keeps the full tip and avoids dividing by zero.
    const int perIngredient = std::max(_tipAmount - (_tipTimer == 0 ? 0 : waitTime / _tipTimer), 1);
    customer.AddToTip(dish.NumIngredientsWorthGold * perIngredient);
}

void RestaurantLevelRunner::IncrementCombo(const DishInOrder& dish) {
    // Stops at 5, the last entry of the table. The first two dishes pay nothing, the third 10, the
    // fourth 15 and later ones 20; with a multiplier of 2 the third pays 20.
    _combo = std::min(_combo + 1, static_cast<int>(ComboRewards.size()) - 1);
    const ComboReward& reward = ComboRewards[_combo];
    if (reward.sound != Sounds::None) {
        SoundPicker::PlaySound(reward.sound);
    }
    const int coins = reward.coins * _comboMultiplier;
    _comboCoinsEarned += coins;
    // Each dish gives the combo its full time again.
    _comboStartTime = _timeSource->Milliseconds();
    Events::ComboIncrementedEvent.Raise(dish, _combo, coins);
}

void RestaurantLevelRunner::UpdateCombo() {
    if (_combo > 0 && ComboCooldownPercent() <= 0) {
        _combo = 0;
        Events::ComboResetEvent.Raise();
    }
}

// A fraction and not a percentage: 1 right after a dish, 0.5 after 1000 ms, and 0 or less once the
// combo has lapsed.
float RestaurantLevelRunner::ComboCooldownPercent() const {
    return float(_comboStartTime + ComboResetTime - _timeSource->Milliseconds()) / ComboResetTime;
}

void RestaurantLevelRunner::HandleOrderComplete(Customer& customer) {
    // Patience of exactly one half still earns the like, and so does a meter that is waiting to
    // refill, whatever it shows.
    if (_levelTarget == LevelTargetType::Likes &&
        (customer.Patience() >= LikeThreshold || customer.IsMeterWaitingToRefill())) {
        ++_levelTargetProgress;
        Events::LikeEarnedEvent.Raise();
    }
    ChangeCustomersRemaining(-1);
}

void RestaurantLevelRunner::HandleOrderFailed() {
    // The count is brought up to date before the limit is checked, so listeners hear of the lost
    // customer before any failure.
    ChangeCustomersRemaining(-1);
    BreakLimit("not_away_visitors", LevelFailType::LostACustomer);
}

void RestaurantLevelRunner::HandleFoodSentToTrash() {
    Round().EventReporter().UsedTrash();
    BreakLimit("dont_use_trash", LevelFailType::UsedTrash);
}

void RestaurantLevelRunner::HandleSetNextCustomerOrder(const std::vector<std::string>& dishes) {
    // A refused order adds no customer. An accepted one raises the count without
    // CustomerLeftQueueEvent.
    if (_orders.AddOrderToFrontOfOrderQueue(dishes)) {
        ++_numCustomersRemaining;
    }
}

// Also used to add customers after a continue, so listeners must take the number as the new count
// and not as proof that somebody left.
void RestaurantLevelRunner::ChangeCustomersRemaining(int change) {
    _numCustomersRemaining += change;
    Events::CustomerLeftQueueEvent.Raise(_numCustomersRemaining);
}

void RestaurantLevelRunner::HandleBackPressed() {
    PauseMenu::Show(_timeSource, _timeRemaining, Scenes::FindComponent<RestaurantUI>());
}

void RestaurantLevelRunner::HandlePause() {
    _timeSource->Pause();
    SoundPicker::PauseSounds();
}

/// A pop-up that closes must not set the level going behind a menu that is still open.
void RestaurantLevelRunner::HandleUnpause() {
    if (PauseMenu::Instance()) {
        return;
    }
    SoundPicker::UnpauseSounds();
    // Sounds come back even after an outcome, but the clock stays stopped, so a closing pop-up
    // cannot revive a finished level.
    if (!HasOutcome()) {
        _timeSource->Unpause();
    }
}

// A round that the player has quit counts as settled too, though the runner itself has recorded
// neither a win nor a failure.
bool RestaurantLevelRunner::HasOutcome() const {
    return _isWon || _failType != LevelFailType::None ||
           Round().LastPlayedCompleteState == RestaurantRoundInfo::LevelCompleteState::Quit;
}

bool RestaurantLevelRunner::MayEnd() const {
    return !HasOutcome() && !PauseMenu::Instance();
}

void RestaurantLevelRunner::EndLevel(LevelFailType failIfShort) {
    if (!MayEnd()) {
        return;
    }
    // Sent before the progress is weighed, so that anything they still bring about comes ahead of
    // the verdict.
    _treats.SendQueuedIceCreams();
    if (ProgressValue() >= _levelTargetCount) {
        Win();
    } else {
        Fail(failIfShort);
    }
}

// Fails the level at once, however far the progress has come. Limits other than the level's own
// are ignored, so callers need not ask which one applies.
void RestaurantLevelRunner::BreakLimit(std::string_view limit, LevelFailType type) {
    if (_levelLimit == limit && !HasOutcome()) {
        Fail(type);
    }
}

void RestaurantLevelRunner::WinNow() {
    if (MayEnd()) {
        _levelTargetProgress = _levelTargetCount;
        Win();
    }
}

void RestaurantLevelRunner::Win() {
    // Recorded before the event is raised, so listeners already find the level settled and nothing
    // can end it a second time.
    _isWon = true;
    LevelCompleteEvent.Raise();
}

void RestaurantLevelRunner::Fail(LevelFailType type) {
    _failType = type;
    LevelFailedEvent.Raise(type);
}

void RestaurantLevelRunner::RoundRedeemed() {
    // Clearing the failure is what lets Update run the level again. After a broken limit that is
    // all that happens: the limit still holds, and breaking it again fails the level again.
    const LevelFailType type = std::exchange(_failType, LevelFailType::None);
    if (type == LevelFailType::OutOfTime) {
        // Added to the whole limit: with a limit of 60 and the clock at 60000 ms, the next update
        // finds 90000 - 60000 = 30000 ms remaining. Only timed levels can fail this way, so the -1
        // is never added to.
        _timeLimit += ContinueSeconds;
    } else if (type == LevelFailType::OutOfCustomers) {
        // The queue and the count grow by the same number, so the customers shown as remaining
        // match the orders still to come.
        _orders.AddRandomDishesToOrderQueue(ContinueCustomers);
        ChangeCustomersRemaining(ContinueCustomers);
    }
}
