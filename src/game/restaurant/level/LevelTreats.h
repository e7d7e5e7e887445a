#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>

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
    /// At the end of the level: at once, or right after the answer to the request under way, even once the level
    /// is gone.
    void SendQueuedIceCreams();

private:
    void HandleActivatePopsicle(Callback<bool> done);
    void HandleActivateIceCream();

    /// Ice creams used but not yet taken from the inventory; shared with the answers of the back end.
    struct IceCreamOrders {
        int queued = 0;
        bool isConsuming = false;
        bool sendRestOnAnswer = false;
    };
    static void Send(const std::shared_ptr<IceCreamOrders>& orders, Ref<LevelTreats> treats);

    Ref<CustomerQueue> _customers;
    Ref<TimeSource> _clock;
    int _popsicleExpirationTime = 0;
    std::shared_ptr<IceCreamOrders> _iceCreams = std::make_shared<IceCreamOrders>();
    int _lastTimeSentQueuedIceCreams = 0;
};
