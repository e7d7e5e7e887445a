#pragma once

#include "engine/scene/Template.h"
#include "game/restaurant/customers/CustomerAppearance.h"
#include "game/restaurant/level/OrderInfo.h"

class CustomerOrder;
class CustomerPosition;
class TimeSource;
struct RestaurantInit;

/// One guest of a level. It walks to its place, waits while its patience drains, is served dish by dish and walks
/// out, content or not. Its times are milliseconds of the level's clock.
class Customer final : public Component {
public:
    enum class State { Enter, Waiting, BeingServed, Leaving };
    using DishInOrder = ::DishInOrder;

    static void Describe(Schema<Customer>& schema);

    /// Right after it was made at the spawn point.
    void Setup(const OrderInfo& order, TimeSource& timeSource, int waitTime, CustomerPosition& place,
               RestaurantInit& init);

    /// Only a waiting customer wants anything.
    bool IsDishInOrder(const std::vector<std::string>& foods) const;
    /// The foods of each dish that its bubble shows.
    std::vector<std::vector<std::string>> WantedDishes() const;
    void ServeDish(const std::vector<std::string>& foods, Ref<Object> fromObject);
    void AddToTip(int tip) { _tip += tip; }
    /// For the bubble, after each flight of a served dish.
    void DishServedEffectComplete();

    /// An ice cream refills the patience when it arrives, and holds it until then.
    void ResetWaitTime(bool causedByIceCream);
    void ShowIceCreamUsedEffect();

    State GetState() const { return _state; }
    int TotalWaitTime() const { return _totalWaitTime; }
    int CurrentWaitTime() const { return _currentWaitTime; }
    /// The share of its patience that is left.
    float Patience() const { return float(_currentWaitTime) / float(_totalWaitTime); }
    bool IsMeterWaitingToRefill() const { return _timeToRefillMeter.has_value(); }
    int CustomerId() const { return _customerId; }
    Vec3 OrderPosition() const { return _customerOrderPosition->Position(); }

    bool IsMr8() const { return _isMr8; }
    bool IsChild() const { return _appearance->IsChild(); }
    /// Mr8 pays double for as long as he has hardly waited.
    bool Mr8ServedDouble() const;

    void OnUpdate() override;

private:
    using Animation = CustomerAppearance::AnimationType;
    using Emotion = CustomerAppearance::EmotionType;

    int Now() const;
    void SetState(State state);
    void UpdateEntering();
    void UpdateWaiting();
    void UpdateLeaving();
    void UpdatePatience(bool isPopsicleActive);
    void UpdateMood();
    Routine RefillMeter(float from);

    bool IsContent() const { return _lastEmotion == Emotion::Happy || _lastEmotion == Emotion::Neutral; }
    void CompleteOrder();
    void LeaveReactions();
    void Leave(Animation walk, Emotion emotion);
    void HandleRoundRedeemedEvent();

    Ref<CustomerAppearance> _appearance;
    Template _customerOrderPrefab;
    Ref<Object> _customerOrderPosition;
    Template _customerTipEffectPrefab;
    Template _customerLikeEffectPrefab;
    bool _isMr8 = false;
    std::vector<Animation> _happyExitAnimations{Animation::TakeFoodAndLeave};
    std::vector<Animation> _angryExitAnimations{Animation::TakeFoodAndLeaveAngry};

    Ref<RestaurantInit> _init;
    Ref<TimeSource> _timeSource;
    Ref<CustomerPosition> _targetPosition;
    Ref<CustomerOrder> _order;
    Vec3 _exitPoint{0};
    int _customerId = 0;
    bool _isLevelTargetLike = false;

    State _state = State::Enter;
    int _stateStartTime = 0;
    int _stateLastUpdateTime = 0;
    int _totalWaitTime = 1;
    int _currentWaitTime = 1;
    std::optional<int> _timeToRefillMeter;
    RoutineHandle _refillAnimation;
    int _tip = 0;
    Emotion _lastEmotion = Emotion::None;
};
