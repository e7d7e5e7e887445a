/*
 * Runs a bonus offer across two messages, and gives gifts. PurchaseWithBonus marks the offer as in
 * progress, which makes SwrveIAM leave the input off when the first message closes. A successful
 * purchase then starts a timed wait for the bonus page, which a shown message stops and an
 * unanswered dismissal starts again. A gift, a decline, a failed purchase or the end of the wait
 * closes the offer, and each of them must clear both flags.
 */
#include "game/services/engagement/SwrveMessageHandler.h"

#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/events/scratch/ScratchAndWin.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/engagement/SwrveIAM.h"
#include "game/store/iap/IAPStore.h"

REGISTER_COMPONENT(SwrveMessageHandler);

namespace {

void Report(std::string_view name, AnalyticParameters parameters) {
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent(name, parameters);
    }
}

bool IsStoreReady() {
    // Both halves matter: the plugin can be present while its store is still starting.
    return PluginManager::GetPlugin<IAPStore>() && IAPStore::IsInitialized();
}

} // namespace

bool SwrveMessageHandler::IsMultiStageMessageInProgress() {
    const Ref<SwrveMessageHandler> handler = _instance;
    return handler && handler->MultiStageMessageInProgress;
}

void SwrveMessageHandler::OnDisable() {
    // A handler that is disabled after another took its place must not clear the newer one's
    // entry.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void SwrveMessageHandler::PurchaseWithBonus(const std::string& itemId, const std::string& bonusItem) {
    // Checked before the offer is marked as in progress, so a missing store leaves the input
    // alone.
    if (!IsStoreReady()) {
        ShowNoStore();
        return;
    }
    // Set before the purchase starts, as the message may close while the purchase is still
    // running, and its dismissal reads this flag.
    MultiStageMessageInProgress = true;
    const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(itemId);
    if (!item) {
        // Without this the offer would keep the game's input off for good.
        HandleBonusFailed(itemId, bonusItem, "unknownItem");
        return;
    }
    // The callbacks may run after this method has returned, so they hold copies of the ids and the
    // minutes instead of references or the item pointer.
    item->PurchaseWithRealMoney(
        {this, [this, itemId, bonusItem,
                minutes = item->InfiniteLivesMinutes] { HandleBonusPurchased(itemId, bonusItem, minutes); }},
        {this, [this, itemId, bonusItem](const std::string& reason) { HandleBonusFailed(itemId, bonusItem, reason); }});
}

void SwrveMessageHandler::HandleBonusPurchased(const std::string& itemId, const std::string& bonusItem,
                                               int infiniteLivesMinutes) {
    // Zero minutes means that the item brings no infinite lives.
    if (infiniteLivesMinutes > 0) {
        PlayerData::Profile::Instance()->MakeLivesInfinite(infiniteLivesMinutes);
    }
    // The offer stays in progress: its next page gives the bonus or declines it.
    _bonusPageDue = true;
    Report("BONUS_OFFER.ACCEPTED", {{"item", itemId}, {"bonus", bonusItem}});
    AwaitBonusPage();
}

void SwrveMessageHandler::MessageShown() {
    _bonusPageWait.Stop();
}

void SwrveMessageHandler::MessageDismissed() {
    // A message that closed without answering the offer was not its bonus page; another may still bring it.
    if (_bonusPageDue && MultiStageMessageInProgress) {
        AwaitBonusPage();
    }
}

void SwrveMessageHandler::AwaitBonusPage() {
    // Only one wait runs at a time, and each restart gets the full five seconds. If the page shows
    // after three seconds and closes unanswered at twenty, the game gives up at twenty-five.
    _bonusPageWait.Stop();
    _bonusPageWait = StartRoutine(GiveUpOnBonusPage());
}

Routine SwrveMessageHandler::GiveUpOnBonusPage() {
    co_await RealSeconds(BonusPageWaitSeconds);
    _bonusPageDue = false;
    // A gift or a decline may have ended the offer during the wait, since neither stops the
    // routine; then there is no input to take back here.
    if (MultiStageMessageInProgress) {
        // Without this the game's input would stay off for good.
        MultiStageMessageInProgress = false;
        SwrveIAM::EnableAllEventSystems();
        Log::Warning("The bonus offer's next page did not come");
    }
}

void SwrveMessageHandler::HandleBonusFailed(const std::string& itemId, const std::string& bonusItem,
                                            const std::string& reason) {
    MultiStageMessageInProgress = false;
    _bonusPageDue = false;
    SwrveIAM::EnableAllEventSystems();
    Report("BONUS_OFFER.FAILED", {{"item", itemId}, {"bonus", bonusItem}, {"reason", reason}});
    Log::Warning("Sales System Purchase Failed: {}", reason);
}

void SwrveMessageHandler::ShowNoStore() {
    AlertPop::Show({.id = "noStore",
                    .title = Utils::Localize("Error_GeneralHeader"),
                    .message = Utils::Localize("Error_IAPStoreNotInitted"),
                    .width = AlertPop::UsualWidth,
                    .buttons = {Utils::Localize("OK")}},
                   true);
}

// The texts are taken by value because the routine resumes after the caller's fields are gone.
Routine SwrveMessageHandler::OfferDeclined(std::string itemId, std::string bonusItem) {
    co_await EndOfFrame();
    Report("BONUS_OFFER.DECLINED", {{"item", itemId}, {"bonus", bonusItem}});
    MultiStageMessageInProgress = false;
    _bonusPageDue = false;
}

void SwrveMessageHandler::Gift(const std::string& itemId, const std::string& amountText) {
    // The offer ends before the amount is checked, so even a gift that cannot be given lets the
    // message's dismissal bring the input back.
    MultiStageMessageInProgress = false;
    _bonusPageDue = false;
    const std::optional<int> amount = Strings::TryParseInt(amountText);
    if (!amount) {
        return;
    }
    if (!PlayerData::Profile::Instance()) {
        return;
    }
    // Amounts of 1 and 1000 pass, 0 and 1001 do not. GiftItems relies on this, as it builds a list
    // with one entry per unit, and a negative count would turn into a huge size.
    if (*amount < MinGiftAmount || *amount > MaxGiftAmount) {
        Log::Warning("A gift of {} {} is out of range, and is not given", amountText, itemId);
        return;
    }
    if (itemId == "ScratchTicket") {
        if (const Ref<ScratchAndWin> scratch = ScratchAndWin::Instance()) {
            scratch->Open(*amount);
        }
    } else if (itemId == "ChefHats") {
        PlayerData::Profile::Instance()->AwardPremiumMoney(*amount,
                                                           {this, [] { Log::Info("Sucessful Chef Hat Gift Award"); }},
                                                           {this, [] { Log::Info("Gift Chef Hat Award Failed"); }});
    } else {
        GiftItems(itemId, *amount);
    }
}

void SwrveMessageHandler::GiftItems(const std::string& itemId, int amount) {
    // The profile takes a list of ids, so three of one item are passed as its id three times.
    PlayerData::Profile::Instance()->AwardItems(
        std::vector<std::string>(amount, itemId),
        {this, [amount, itemId] { Log::Info("Player was succesfully gifted {} {}", amount, itemId); }},
        {this, [amount, itemId] { Log::Warning("Failed to award {} {} to the player.", amount, itemId); }});
}
