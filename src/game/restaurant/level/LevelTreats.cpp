/*
 * Gives popsicles and ice creams their effect at once and settles them with the inventory
 * afterwards. Both handlers first lower the local count through TakeOne. A popsicle is then
 * requested by itself, while ice creams gather in the shared IceCreamOrders until Update or
 * SendQueuedIceCreams hands them to Send. The isConsuming flag keeps ice cream requests from
 * overlapping.
 */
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

// Dereferences the lookup unchecked, so call it only after TakeOne has found the item.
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

// Drops to zero or below once the popsicle has run out, and stands still whenever the level clock
// does.
int LevelTreats::PopsicleTimeRemaining() const {
    return _popsicleExpirationTime - _clock->Milliseconds();
}

void LevelTreats::HandleActivatePopsicle(Callback<bool> done) {
    // The running popsicle is checked first, so a refused one costs nothing. One used at 5000
    // lasts until 15000; at 12000 there are 3000 left and a second is turned down.
    if (PopsicleTimeRemaining() > 0 || !TakeOne(PopsicleItem)) {
        done(false);
        return;
    }
    _popsicleExpirationTime = _clock->Milliseconds() + PopsicleDuration;

    // The round context outlives the level, so the use is reported however late the answer comes.
    RestaurantRoundInfo* round = RestaurantRoundInfo::Instance().Get();
    // Captures the round and the callback but not this object, so the answer can arrive after the
    // level's treats are gone.
    const auto consumed = [round, done] {
        done(true);
        round->EventReporter().UsedPopsicle();
    };
    Profile::Instance()->ConsumeInventoryItem(ItemOf(PopsicleItem), 1, {round, consumed},
                                              {round, [done] { done(false); }});
}

void LevelTreats::HandleActivateIceCream() {
    const Ref<Customer> customer = _customers->GetCustomerWaitingLongest();
    // The customer is tested before TakeOne, so no ice cream is spent when nobody is waiting.
    if (customer && TakeOne(IceCreamItem)) {
        ++_iceCreams->queued;
        customer->ResetWaitTime(true);
        RestaurantEvents::IceCreamUsedEvent.Raise(*customer);
    }
}

void LevelTreats::Update() {
    // The interval runs from the last confirmed request: after a confirmation at 4000, Update
    // sends the next batch at 5000 at the earliest.
    if (!_iceCreams->isConsuming &&
        _clock->Milliseconds() >= _lastTimeSentQueuedIceCreams + SendQueuedIceCreamInterval) {
        Send(_iceCreams, this);
    }
}

void LevelTreats::SendQueuedIceCreams() {
    if (_iceCreams->isConsuming) {
        // The request under way has a fixed count, so later ice creams need another one; its
        // answer sends them, whether it succeeded or failed.
        _iceCreams->sendRestOnAnswer = true;
        return;
    }
    Send(_iceCreams, this);
}

// Static, with the orders held by shared pointer, so the chain of answers can go on without the
// LevelTreats object. By then treats may be null.
void LevelTreats::Send(const std::shared_ptr<IceCreamOrders>& orders, Ref<LevelTreats> treats) {
    const InventoryItem* item = Profile::Instance() ? Profile::Instance()->GetInventoryItem(IceCreamItem) : nullptr;
    if (orders->queued == 0 || !item) {
        return;
    }
    // Emptied before the request, so ice creams used meanwhile join the next batch: with three
    // queued, count is 3 and the queue restarts at 0. The flag is raised before the call as well;
    // set afterwards, it would undo an answer given during the call and block later batches.
    const int count = std::exchange(orders->queued, 0);
    orders->isConsuming = true;
    // The round context outlives the level, so the answer is heard however late it comes.
    RestaurantRoundInfo* round = RestaurantRoundInfo::Instance().Get();
    const auto answered = [orders, treats] {
        orders->isConsuming = false;
        if (std::exchange(orders->sendRestOnAnswer, false)) {
            Send(orders, treats);
        }
    };
    const auto consumed = [treats, round, count, answered] {
        if (treats) {
            treats->_lastTimeSentQueuedIceCreams = treats->_clock->Milliseconds();
        }
        round->EventReporter().UsedIceCream(count);
        answered();
    };
    Profile::Instance()->ConsumeInventoryItem(*item, count, {round, consumed}, {round, answered});
}
