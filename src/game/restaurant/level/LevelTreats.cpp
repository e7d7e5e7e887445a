#include "game/restaurant/level/LevelTreats.h"

#include "game/data/save/Profile.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/level/TimeSource.h"

using PlayerData::Profile;

namespace {

constexpr int PopsicleDuration = 10000;
constexpr int SendQueuedIceCreamInterval = 1000;
const std::string PopsicleItem = "Boost_Popsicle";
const std::string IceCreamItem = "Boost_IceCream";

const InventoryItem& ItemOf(const std::string& itemId) {
    return *Profile::Instance()->GetInventoryItem(itemId);
}

/// Lowers the count that the HUD shows, ahead of the back end.
bool TakeOne(const std::string& itemId) {
    InventoryItem* item = Profile::Instance()->GetInventoryItem(itemId);
    if (!item || item->Quantity <= 0) {
        return false;
    }
    --item->Quantity;
    return true;
}

} // namespace

LevelTreats::LevelTreats(CustomerQueue& customers, TimeSource& clock) : _customers(customers), _clock(clock) {
    RestaurantEvents::ActivatePopsicleEvent.Subscribe(this, &LevelTreats::HandleActivatePopsicle);
    RestaurantEvents::ActivateIceCreamEvent.Subscribe(this, &LevelTreats::HandleActivateIceCream);
}

int LevelTreats::PopsicleTimeRemaining() const {
    return _popsicleExpirationTime - _clock->Milliseconds();
}

void LevelTreats::HandleActivatePopsicle(Callback<bool> done) {
    if (PopsicleTimeRemaining() > 0 || !TakeOne(PopsicleItem)) {
        done(false);
        return;
    }
    _popsicleExpirationTime = _clock->Milliseconds() + PopsicleDuration;

    // The round context outlives the level, so the use is reported however late the answer comes.
    RestaurantRoundInfo* round = RestaurantRoundInfo::Instance().Get();
    const auto consumed = [round, done] {
        done(true);
        round->EventReporter().UsedPopsicle();
    };
    Profile::Instance()->ConsumeInventoryItem(ItemOf(PopsicleItem), 1, {round, consumed},
                                              {round, [done] { done(false); }});
}

void LevelTreats::HandleActivateIceCream() {
    const Ref<Customer> customer = _customers->GetCustomerWaitingLongest();
    if (customer && TakeOne(IceCreamItem)) {
        ++_queuedIceCreamsToConsume;
        customer->ResetWaitTime(true);
        RestaurantEvents::IceCreamUsedEvent.Raise(*customer);
    }
}

void LevelTreats::Update() {
    if (!_isConsumingIceCream && _clock->Milliseconds() >= _lastTimeSentQueuedIceCreams + SendQueuedIceCreamInterval) {
        SendQueuedIceCreams();
    }
}

void LevelTreats::SendQueuedIceCreams() {
    const int count = std::exchange(_queuedIceCreamsToConsume, 0);
    if (count == 0) {
        return;
    }
    _isConsumingIceCream = true;
    RestaurantRoundInfo* round = RestaurantRoundInfo::Instance().Get();
    const auto consumed = [self = Ref(this), round, count] {
        if (self) {
            self->_isConsumingIceCream = false;
            self->_lastTimeSentQueuedIceCreams = self->_clock->Milliseconds();
        }
        round->EventReporter().UsedIceCream(count);
    };
    Profile::Instance()->ConsumeInventoryItem(ItemOf(IceCreamItem), count, {round, consumed},
                                              {this, [this] { _isConsumingIceCream = false; }});
}
