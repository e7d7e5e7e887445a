/*
 * Runs a customer's visit as a state machine: walking in, waiting while patience drains, being
 * served, and leaving. `Setup` must supply the time source before `OnUpdate` does anything.
 * `ServeDish` removes dishes until the order is empty and `CompleteOrder` takes over; the customer
 * then stays put until `DishServedEffectComplete` sends it off. When patience runs out first,
 * `UpdateWaiting` makes it leave angry.
 */
#include "game/restaurant/customers/Customer.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Level.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/restaurant/customers/CustomerMeter.h"
#include "game/restaurant/customers/CustomerOrder.h"
#include "game/restaurant/customers/CustomerPosition.h"
#include "game/restaurant/customers/CustomerReactions.h"
#include "game/restaurant/hud/IceCreamFlyEffect.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(Customer);

namespace {

/// In units a second.
constexpr float MoveSpeed = 500;
// In milliseconds, as it divides a difference of `Now()`, unlike the constants named in seconds.
constexpr float ExitDuration = 2500;
constexpr float OrderWindowZ = -100;
constexpr float TipTextZ = -101;

/// After one dish of several, patience holds for this long and is then full again.
constexpr int RefillDelay = 2000;
constexpr float RefillSeconds = 1.5f;
constexpr float LikeThreshold = 0.5f;
constexpr double Mr8Threshold = 0.8;

// The prefab must carry a `T`, because the result of instantiating it is dereferenced directly.
template <class T>
T& Place(const Template& prefab, Object& parent, float z) {
    T& placed = *prefab.Instantiate<T>(parent);
    placed.GetObject().SetLocalPosition(Vec3(0, 0, z));
    return placed;
}

} // namespace

void Customer::Describe(Schema<Customer>& schema) {
    schema.Required("appearance", &Customer::_appearance);
    schema.Required("customerOrderPrefab", &Customer::_customerOrderPrefab);
    schema.Required("customerOrderPosition", &Customer::_customerOrderPosition);
    schema.Required("customerTipEffectPrefab", &Customer::_customerTipEffectPrefab);
    schema.Required("customerLikeEffectPrefab", &Customer::_customerLikeEffectPrefab);
    schema.Field("isMr8", &Customer::_isMr8);
    schema.Field("happyExitAnimations", &Customer::_happyExitAnimations);
    schema.Field("angryExitAnimations", &Customer::_angryExitAnimations);
}

void Customer::Setup(const OrderInfo& order, TimeSource& timeSource, int waitTime, CustomerPosition& place,
                     RestaurantInit& init) {
    _init = init;
    _timeSource = timeSource;
    _targetPosition = place;
    // At least one millisecond, so the total is never zero or negative.
    _totalWaitTime = _currentWaitTime = std::max(waitTime, 1);
    // The object must already stand at its entry point: a customer that enters at x = -600 leaves
    // towards x = 600.
    _exitPoint = GetObject().LocalPosition() * Vec3(-1, 1, 1);
    _isLevelTargetLike = init.Target == "likes";
    _customerId = init.Restaurant->LevelRunner()->CustomerCreated();

    _order = Place<CustomerOrder>(_customerOrderPrefab, *_customerOrderPosition, OrderWindowZ);
    _order->Setup(order, timeSource, init, *this);
    _order->Meter().SetLikeIconVisibility(_isLevelTargetLike);
    _order->Meter().SetMr8IconVisibility(false);
    // The order stays hidden during the walk in; `UpdateEntering` shows it on arrival.
    _order->Hide();

    SetState(State::Enter);
    _appearance->SetEmotion(Emotion::Neutral);
    _appearance->SetAnimation(Animation::Walk, true);
    // Mirrored about the customer's own origin, so that a body set off to one side is set off to the other.
    if (Object& body = _appearance->SkeletonAnim().GetObject(); GetObject().Position().x < 0) {
        body.SetLocalScale(body.LocalScale() * Vec2(-1, 1));
        body.SetLocalPosition(body.LocalPosition() * Vec3(-1, 1, 1));
    }
    RestaurantEvents::RoundRedeemedEvent.Subscribe(this, &Customer::HandleRoundRedeemedEvent);
}

int Customer::Now() const {
    return _timeSource->Milliseconds();
}

// Both times restart together, so a new state is not charged for time spent in the previous one.
// Needs the time source to be set.
void Customer::SetState(State state) {
    _state = state;
    _stateStartTime = _stateLastUpdateTime = Now();
}

void Customer::OnUpdate() {
    if (!_timeSource) {
        return;
    }
    if (_state == State::Leaving) {
        UpdateLeaving();
    } else if (_state == State::Enter && !_timeSource->Paused()) {
        UpdateEntering();
    } else if (_state == State::Waiting && !_timeSource->Paused()) {
        UpdateWaiting();
    }
    // Refreshed even while paused, so that time spent in a pause is not taken off the customer's
    // patience afterwards.
    _stateLastUpdateTime = Now();
}

void Customer::UpdateEntering() {
    const Vec3 place = _targetPosition->GetObject().LocalPosition();
    const Vec3 position = MoveTowards(GetObject().LocalPosition(), place, MoveSpeed * Time::Delta());
    GetObject().SetLocalPosition(position);
    // The exact comparison relies on `MoveTowards` returning the target itself once the step
    // covers the remaining distance.
    if (position == place) {
        SetState(State::Waiting);
        _order->Show();
        _appearance->SetAnimation(Animation::Idle, true);
    }
}

void Customer::UpdateWaiting() {
    const bool isPopsicleActive = _init->Restaurant->LevelRunner()->PopsicleTimeRemaining() > 0;
    UpdatePatience(isPopsicleActive);
    // While the refill animation runs, `RefillMeter` drives the meter, and writing it here too
    // would make it jump to full.
    if (_refillAnimation.IsDone()) {
        _order->SetMeterFill(Patience());
    }
    _order->Meter().SetLikeIconVisibility(_isLevelTargetLike && Patience() >= LikeThreshold);
    _order->Meter().SetMr8IconVisibility(Mr8ServedDouble());
    if (isPopsicleActive) {
        _appearance->SetAnimation(Animation::Popsicle, true);
    } else {
        UpdateMood();
    }

    if (_currentWaitTime <= 0) {
        // The last frame usually overshoots: 10 ms left minus a frame of 16 ms gives -6.
        _currentWaitTime = 0;
        // Leaving comes before the failure is announced, so listeners find the place already
        // cleared.
        Leave(Animation::AngryWalk, Emotion::Angry);
        RestaurantRoundInfo::Instance()->EventReporter().CustomerNotServed(_customerId);
        RestaurantEvents::CustomerOrderFailedEvent.Raise();
    }
}

void Customer::UpdatePatience(bool isPopsicleActive) {
    if (_timeToRefillMeter && Now() >= *_timeToRefillMeter) {
        _refillAnimation.Stop();
        // Patience is read here before the next line restores it, so the meter climbs from its old
        // level although the patience itself is full at once.
        _refillAnimation = StartRoutine(RefillMeter(Patience()));
        _currentWaitTime = _totalWaitTime;
        _timeToRefillMeter.reset();
    }
    // Patience holds still on levels with endless waiting, during popsicle time, while a refill is
    // pending and when the tutorial has switched wait times off.
    if (!_init->Sublevel->ForeverWait && !isPopsicleActive && !_timeToRefillMeter &&
        *TutorialSystem::WaitTimesEnabled) {
        _currentWaitTime -= Now() - _stateLastUpdateTime;
    }
}

void Customer::UpdateMood() {
    struct Mood {
        float from;
        Emotion emotion;
        Animation pose;
    };
    static constexpr Mood Moods[]{{0.75f, Emotion::Neutral, Animation::Neutral},
                                  {0.5f, Emotion::Bored, Animation::Bored},
                                  {0.25f, Emotion::Irritated, Animation::Irritated},
                                  {0, Emotion::Angry, Animation::Angry}};
    // The first row whose bound is reached wins: 0.6 misses 0.75 and matches 0.5, which is Bored.
    // Clamping guarantees a match, since a slightly negative patience would otherwise run past the
    // last row.
    const Mood& mood =
        *std::ranges::find_if(Moods, [this](const Mood& each) { return Clamp01(Patience()) >= each.from; });
    // Remembered for the exit, because the emotion shown while waiting is cleared on the next
    // line.
    _lastEmotion = mood.emotion;
    _appearance->SetEmotion(Emotion::None);
    // Until the refill, an ice cream is being enjoyed, whatever the meter still says.
    if (!_timeToRefillMeter || _appearance->CurrentAnimation() != Animation::Neutral) {
        _appearance->SetAnimation(mood.pose, true);
    }
}

void Customer::UpdateLeaving() {
    // The walk out takes the same time whatever the distance; after 1250 ms the customer is
    // halfway.
    const float t = float(Now() - _stateStartTime) / ExitDuration;
    GetObject().SetLocalPosition(Lerp(_targetPosition->GetObject().LocalPosition(), _exitPoint, t));
    if (t > 1) {
        GetObject().Destroy();
    }
}

Routine Customer::RefillMeter(float from) {
    for (const Time::Ticks start = Time::NowTicks(); Time::Since(start) < Time::ToTicks(RefillSeconds);) {
        // Rises by a whole meter in `RefillSeconds`: from 0.4, after 0.6 seconds, it shows 0.8.
        // The cap keeps it from exceeding the real patience, which may already be draining again.
        _order->SetMeterFill(std::min(Patience(), from + Time::SecondsSince(start) / RefillSeconds));
        co_await NextFrame();
    }
}

// Outside the waiting state no dish matches, so a customer walking in or out cannot be served by
// way of this check.
bool Customer::IsDishInOrder(const std::vector<std::string>& foods) const {
    return _state == State::Waiting && _order->IsDishInOrder(foods);
}

std::vector<std::vector<std::string>> Customer::WantedDishes() const {
    return _state == State::Waiting ? _order->GetDishes() : std::vector<std::vector<std::string>>();
}

bool Customer::Mr8ServedDouble() const {
    return _isMr8 && double(Patience()) >= Mr8Threshold;
}

void Customer::ServeDish(const std::vector<std::string>& foods, Ref<Object> fromObject) {
    // Taken before the dish is removed. With 20000 ms in total and 14000 left, the customer waited
    // 6000; while a refill is pending it counts as no wait.
    const int waited = _timeToRefillMeter ? 0 : _totalWaitTime - _currentWaitTime;
    // A dish that is not part of the order changes nothing and raises no event.
    const std::optional<DishInOrder> served = _order->RemoveDish(foods, fromObject);
    if (!served) {
        return;
    }
    const bool wantsMore = _order->GetNumDishesInOrder() > 0;
    if (wantsMore) {
        // `UpdatePatience` does the refill once this moment has passed, and until then patience
        // does not drain.
        _timeToRefillMeter = Now() + RefillDelay;
    }
    // Listeners hear of the dish before `CompleteOrder` changes the state and reads `_tip`.
    RestaurantEvents::DishServedEvent.Raise(*served, *this, waited);
    if (!wantsMore) {
        CompleteOrder();
    }
}

void Customer::CompleteOrder() {
    // Leaving the waiting state freezes patience, so the checks below and the later exit judge the
    // customer by the moment of the last dish.
    SetState(State::BeingServed);
    // A refill still pending means the previous dish or an ice cream had just calmed the customer,
    // so an older bad mood is dropped.
    if (_timeToRefillMeter) {
        _lastEmotion = Emotion::Neutral;
    }
    if (const auto exit = RandomExtensions::GetRandom(IsContent() ? _happyExitAnimations : _angryExitAnimations)) {
        _appearance->SetAnimation(*exit, false);
    }
    _appearance->SetEmotion(IsContent() ? Emotion::Happy : _lastEmotion);
    LeaveReactions();
    RestaurantEvents::CustomerOrderCompleteEvent.Raise(*this);
}

void Customer::LeaveReactions() {
    Object& counter = _targetPosition->CustomerTipPosition();
    if (_tip > 0) {
        // A tip of 5 is shown as 10 when `Mr8ServedDouble` holds.
        Place<CustomerTipEffect>(_customerTipEffectPrefab, counter, TipTextZ)
            .Init(this, Mr8ServedDouble() ? 2 * _tip : _tip);
    }
    // On a level that counts likes, patience of at least half earns the effect; on the others it
    // takes a customer for whom `Mr8ServedDouble` holds.
    if (_isLevelTargetLike ? Patience() >= LikeThreshold : Mr8ServedDouble()) {
        Place<CustomerLikeEffect>(_customerLikeEffectPrefab, counter, OrderWindowZ).Init(!_isLevelTargetLike);
    }
}

void Customer::DishServedEffectComplete() {
    // Effects of earlier dishes end here too, and must not send off a customer who still waits for
    // more.
    if (_order->IsOrderComplete()) {
        Leave(Animation::Walk, IsContent() ? Emotion::Happy : _lastEmotion);
    }
}

void Customer::Leave(Animation walk, Emotion emotion) {
    // Restarts the state's clock, from which `UpdateLeaving` measures the walk out.
    SetState(State::Leaving);
    _order->Hide();
    _appearance->SetEmotion(emotion);
    _appearance->SetAnimation(walk, true);
    // Frees the place for another customer, though `UpdateLeaving` keeps using its position as the
    // start of the walk.
    _targetPosition->ClearCustomer();
}

void Customer::ResetWaitTime(bool causedByIceCream) {
    if (causedByIceCream) {
        // The refill waits until the ice cream has flown over; the duration is in seconds and
        // `Now()` in milliseconds.
        _timeToRefillMeter = Now() + static_cast<int>(IceCreamFlyEffect::Duration * 1000);
        // The playlist ends on Neutral, the animation that makes `UpdateMood` leave the pose alone
        // while a refill is pending.
        _appearance->SetAnimationPlaylist({Animation::IceCream, Animation::Neutral});
    } else {
        _currentWaitTime = _totalWaitTime;
    }
}

void Customer::ShowIceCreamUsedEffect() {
    _order->ShowIceCreamUsedEffect();
}

void Customer::HandleRoundRedeemedEvent() {
    // A customer still walking in has full patience anyway, and one that is leaving no longer uses
    // it.
    if (_state == State::Waiting || _state == State::BeingServed) {
        ResetWaitTime(false);
    }
}
