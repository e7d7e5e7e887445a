/*
 * Listens for the profile's real-money purchases and answers each with a failure, so that the
 * buyer is not left waiting.
 */
#include "game/store/iap/IAPStore.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItem.h"

REGISTER_COMPONENT(IAPStore);

void IAPStore::Init() {
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        profile->PurchaseStoreItemWithRealMoneyEvent.Subscribe(this, &IAPStore::HandlePurchase);
    }
    // Sent whether or not there was a profile to subscribe to.
    NotifyInitComplete(State::Success);
}

void IAPStore::HandlePurchase(const StoreItem& item, Callback<>, Callback<std::string> failure) {
    Log::Warning("No store can sell {}", item.Id);
    failure("PurchasingUnavailable");
}

void IAPStore::DoTransactionRestore(Callback<bool> onResult) {
    Routines::CallAfter(0, {this, [onResult] { onResult(false); }});
}
