#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class CustomerQueue;
class TimeSource;

/// The two boosts that are used during a level: a popsicle holds everybody's patience for a while, and an ice cream
/// refills one customer's. Both act at once, without waiting for the back end.
class LevelTreats final : public Owner {
public:
    LevelTreats(CustomerQueue& customers, TimeSource& clock);

    /// In milliseconds; above 0 while a popsicle works.
    int PopsicleTimeRemaining() const;

    /// Ice creams used within a second of each other leave the inventory in one request.
    void Update();
    void SendQueuedIceCreams();

private:
    void HandleActivatePopsicle(Callback<bool> done);
    void HandleActivateIceCream();

    Ref<CustomerQueue> _customers;
    Ref<TimeSource> _clock;
    int _popsicleExpirationTime = 0;
    int _queuedIceCreamsToConsume = 0;
    int _lastTimeSentQueuedIceCreams = 0;
    bool _isConsumingIceCream = false;
};
