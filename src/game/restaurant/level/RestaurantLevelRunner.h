#pragma once

#include "game/restaurant/level/LevelTreats.h"
#include "game/restaurant/level/OrderQueue.h"
#include "game/restaurant/level/RestaurantEvents.h"

class Object;

/// The rules of one level: it brings in the customers, counts toward the target, keeps the combo, watches the limit
/// and the timer, and says when the level is won or failed. A round has at most one outcome standing at a time.
class RestaurantLevelRunner final : public Owner {
public:
    using LevelTargetType = ::LevelTargetType;
    using LevelFailType = ::LevelFailType;

    RestaurantLevelRunner(RestaurantInit& init, CustomerQueue& customers, TimeSource& clock, int comboMultiplier);

    void Update();
    /// Sends what is still owed to the back end, and stops listening.
    void Terminate();

    /// Gives the dish to the customer who wants it and has the least patience left; false when nobody does.
    bool ServeDish(const std::vector<std::string>& foods, Ref<Object> from);
    /// Goes on after a fail, with more time or more customers if those had run out.
    void RoundRedeemed();
    /// For the cheats.
    void WinNow();

    LevelTargetType LevelTarget() const { return _levelTarget; }
    int LevelTargetCount() const { return _levelTargetCount; }
    int LevelTargetProgress() const { return _levelTargetProgress; }
    /// What is compared with the target's count: the progress, and for coins those of combos too.
    int ProgressValue() const;
    const std::string& LevelLimit() const { return _levelLimit; }
    /// In milliseconds; -1000 in a level without a timer.
    int TimeRemaining() const { return _timeRemaining; }
    int NumCustomersRemaining() const { return _numCustomersRemaining; }
    int CustomerCreated() const { return _customerCreated; }
    bool IsWon() const { return _isWon; }
    /// The fail that stands, if any.
    LevelFailType FailType() const { return _failType; }

    /// Whether the level has combos at all; every level has.
    bool ComboActive() const { return _comboActive; }
    int Combo() const { return _combo; }
    int ComboCoinsEarned() const { return _comboCoinsEarned; }
    /// 1 just after a dish, 0 when the combo ends, and below that afterwards.
    float ComboCooldownPercent() const;
    int PopsicleTimeRemaining() const { return _treats.PopsicleTimeRemaining(); }

    const DishInfo* GetRandomDishInfo() const { return _orders.Repo().GetRandomDishInfo(); }
    const DishInfo* GetPossibleDishInfo(std::string_view name) const {
        return _orders.Repo().GetPossibleDishInfo(name);
    }

    Event<> LevelCompleteEvent;
    Event<LevelFailType> LevelFailedEvent;

private:
    void Subscribe();
    void HandleBackPressed();
    void HandlePause();
    void HandleUnpause();
    void HandleDishServed(const DishInOrder& dish, Customer& customer, int waitTime);
    void HandleOrderComplete(Customer& customer);
    void HandleOrderFailed();
    void HandleFoodSentToTrash();
    void HandleSetNextCustomerOrder(const std::vector<std::string>& dishes);

    void UpdateTimer();
    void UpdateCustomers();
    void UpdateCombo();
    void IncrementCombo(const DishInOrder& dish);
    void AddToCustomerTip(const DishInfo& dish, Customer& customer, int waitTime) const;
    void ChangeCustomersRemaining(int change);

    bool HasOutcome() const;
    bool MayEnd() const;
    void EndLevel(LevelFailType failIfShort);
    void BreakLimit(std::string_view limit, LevelFailType type);
    void Win();
    void Fail(LevelFailType type);

    Ref<CustomerQueue> _customerQueue;
    Ref<TimeSource> _timeSource;
    const LevelPacing _pacing;
    OrderQueue _orders;
    LevelTreats _treats;

    const LevelTargetType _levelTarget;
    const int _levelTargetCount;
    const std::string _levelLimit;
    const int _comboMultiplier;
    const int _tipAmount;
    const int _tipTimer;

    /// In seconds; -1 for none.
    int _timeLimit;
    int _timeRemaining;
    int _maxCustomers;
    int _numCustomersRemaining;
    int _nextCustomerSpawnTime;
    int _customerCreated = 0;
    int _levelTargetProgress = 0;
    bool _comboActive = true;
    int _combo = 0;
    int _comboStartTime = 0;
    int _comboCoinsEarned = 0;
    bool _isWon = false;
    LevelFailType _failType = LevelFailType::None;
};
