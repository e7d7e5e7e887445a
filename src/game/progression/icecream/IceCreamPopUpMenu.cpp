/*
 * Fills the truck's pop-up and carries out its two purchases. Show refuses to open without a table
 * of levels, so the code after it can index that table freely. Init then sets the texts, the
 * buttons and the balance, and OnUpdate keeps the delivery's offer, its price and the countdown
 * current. Both buttons share _isProcessingRequest, which keeps a second purchase from starting
 * while one is under way. A paid purchase ends in HandleSuccess, which makes the truck due and
 * announces it; a failed one lowers the flag and leaves the menu open.
 */
#include "game/progression/icecream/IceCreamPopUpMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/data/store/Currencies.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/icecream/DeliveryDrone.h"
#include "game/progression/icecream/IceCreamUI.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/store/StoreMenu.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(IceCreamPopUpMenu);

using PlayerData::Profile;

namespace {

// Minutes, to match the TotalMinutes that DeliverNowPrice divides by it; a four-hour wait gives
// 240.
constexpr double MinutesPerWait = 60.0 * IceCreamUI::HoursBetweenDeliveries;

// Checks neither the config nor the range. Show has made sure of a non-empty table,
// GetUpgradeLevel clamps the level into it, and ShowUpgrade asks for level + 1 only below the top.
const GameConfig::IceCreamLevel& LevelAt(int level) {
    return IceCreamUI::Config()->Upgrades[level];
}

} // namespace

void IceCreamPopUpMenu::Describe(Schema<IceCreamPopUpMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("upgradeButton", &IceCreamPopUpMenu::_upgradeButton);
    schema.Required("deliverButton", &IceCreamPopUpMenu::_deliverButton);
    schema.Required("upgradeMessageBody", &IceCreamPopUpMenu::_upgradeMessageBody);
    schema.Required("upgradeCost", &IceCreamPopUpMenu::_upgradeCost);
    schema.Required("deliverNowCostText", &IceCreamPopUpMenu::_deliverNowCostText);
    schema.Required("currentLimitText", &IceCreamPopUpMenu::_currentLimitText);
    schema.Required("currentDeliveryText", &IceCreamPopUpMenu::_currentDeliveryText);
    schema.Required("upgradedLimitText", &IceCreamPopUpMenu::_upgradedLimitText);
    schema.Required("upgradedDeliveryText", &IceCreamPopUpMenu::_upgradedDeliveryText);
    schema.Required("nextDeliveryText", &IceCreamPopUpMenu::_nextDeliveryText);
    schema.Required("bannerMessage", &IceCreamPopUpMenu::_bannerMessage);
    schema.Required("balanceText", &IceCreamPopUpMenu::_balanceText);
    schema.Required("goalMeter", &IceCreamPopUpMenu::_goalMeter);
    schema.Field("hideWhenFull", &IceCreamPopUpMenu::_hideWhenFull);
    schema.Field("deliverNowCost", &IceCreamPopUpMenu::_deliverNowCost);
    schema.Handler("HandleUpgradeButton", &IceCreamPopUpMenu::HandleUpgradeButton);
    schema.Handler("HandleDeliverButton", &IceCreamPopUpMenu::HandleDeliverButton);
}

void IceCreamPopUpMenu::Show(bool full) {
    if (!IceCreamUI::Config() || IceCreamUI::Config()->Upgrades.empty()) {
        Log::Warning("Didn't find config");
        return;
    }
    Open([full](IceCreamPopUpMenu& menu) { menu.Init(full); });
}

// Rounds the time left up to whole steps of the wait. With a four-hour wait and 100 minutes left,
// 100 / 240 * 5 is 2.08, so 3 steps and 15 hats; a full wait costs 25 and the last minute still 5.
// A time already past counts as zero and costs nothing.
int IceCreamPopUpMenu::DeliverNowPrice(TimeSpan untilNext) {
    const double steps = std::ceil(std::max(untilNext.TotalMinutes(), 0.0) / MinutesPerWait * StepsPerWait);
    return static_cast<int>(steps) * HatsPerStep;
}

// False without a profile, so a caller that gets true may use Profile::Instance() straight away.
bool IceCreamPopUpMenu::CanDeliverNow() {
    const Ref<Profile> player = Profile::Instance();
    return player && !player->IsIceCreamTruckReady() && IceCreamUI::GetQuantity() < IceCreamUI::GetMaxQuantity();
}

std::string IceCreamPopUpMenu::WithValue(std::string_view key, int value) {
    return Utils::Localize(key, {std::to_string(value)});
}

void IceCreamPopUpMenu::Init(bool full) {
    const int level = IceCreamUI::GetUpgradeLevel();
    // The index of the last level: with three levels it is 2, and a player at level 2 has nothing
    // left to buy.
    const int top = static_cast<int>(IceCreamUI::Config()->Upgrades.size()) - 1;
    // HandleSuccess hides the menu with the flag still up, so it has to be lowered here for the
    // buttons to work at the next opening.
    _isProcessingRequest = false;
    _upgradeButton->GetObject().SetActive(level < top);
    _upgradeMessageBody->SetActive(level < top);
    RefreshDeliverButton();
    ShowTexts(full, level, top);
    if (level < top) {
        ShowUpgrade(level);
    } else {
        // At the top level there is no upgrade to describe, so the objects listed in the scene for
        // it are hidden. Empty entries in the list are skipped.
        for (const Ref<Object>& hidden : _hideWhenFull) {
            if (hidden) {
                hidden->SetActive(false);
            }
        }
    }
    RefreshBalance();
    if (const Ref<Profile> player = Profile::Instance()) {
        // Init may run again on the same menu; dropping the earlier subscription first keeps it to
        // one.
        player->PremiumMoneyChangedEvent.Unsubscribe(this);
        player->PremiumMoneyChangedEvent.Subscribe(this, [this](int) { RefreshBalance(); });
    }
}

void IceCreamPopUpMenu::ShowTexts(bool full, int level, int top) {
    const GameConfig::IceCreamLevel& current = LevelAt(level);
    _currentDeliveryText->SetText(WithValue("IceCreamTruck_CurrentDelivery", current.deliveryAmount));
    _currentLimitText->SetText(WithValue("IceCreamTruck_CurrentLimit", current.MaxInventory));
    // Level 1 with a top of 4 fills a quarter of the meter. A table with a single level has a top
    // of 0 and shows as full, which also avoids dividing by zero.
    _goalMeter->SetFillAmount(top > 0 ? std::min(static_cast<float>(level) / static_cast<float>(top), 1.0f) : 1);
    _bannerMessage->SetText(Utils::Localize(full && level < top ? "IceCreamTruck_WantMore" : "IceCreamTruck_Header"));
}

// Call it only below the top level, since it reads the entry after the current one. It also sets
// _upgradeItemId, which HandleUpgradeButton needs to find what to buy: at level 0 that is
// "IceCream_Level_1".
void IceCreamPopUpMenu::ShowUpgrade(int level) {
    const GameConfig::IceCreamLevel& next = LevelAt(level + 1);
    _upgradedDeliveryText->SetText(WithValue("IceCreamTruck_UpgradedDelivery", next.deliveryAmount));
    _upgradedLimitText->SetText(WithValue("IceCreamTruck_UpgradedLimit", next.MaxInventory));
    _upgradeItemId = "IceCream_Level_" + std::to_string(level + 1);
    const StoreItem* item =
        StoreItemRepo::Instance() ? StoreItemRepo::Instance()->GetStoreItem(_upgradeItemId) : nullptr;
    const StoreItemPrice* price = item ? item->GetPriceForCurrency(Currencies::ChefHats) : nullptr;
    if (!price) {
        Log::Warning("Didn't find a price for {}", _upgradeItemId);
        // Without a price the cost stays blank. HandleUpgradeButton looks the price up again and
        // refuses in the same case, so the zero here cannot turn into a free upgrade.
        _upgradePrice = 0;
        _upgradeCost->SetText("");
        return;
    }
    _upgradePrice = static_cast<int>(price->Price);
    _upgradeCost->SetText(std::to_string(_upgradePrice));
}

void IceCreamPopUpMenu::RefreshBalance() {
    const Ref<Profile> player = Profile::Instance();
    _balanceText->SetText(std::to_string(player ? player->PremiumMoney() : 0));
}

// OnUpdate calls this each frame, so the price falls step by step as the wait runs down, and the
// button goes once the truck is ready or the ice creams are full. While nothing is offered,
// _deliverNowCost keeps its last value.
void IceCreamPopUpMenu::RefreshDeliverButton() {
    const bool offered = CanDeliverNow();
    _deliverButton->GetObject().SetActive(offered);
    if (offered) {
        _deliverNowCost =
            DeliverNowPrice(TimeManager::Instance()->GetTimeUntil(Profile::Instance()->NextIceCreamTruck()));
        _deliverNowCostText->SetText(std::to_string(_deliverNowCost));
    }
}

void IceCreamPopUpMenu::OnUpdate() {
    if (!Profile::Instance()) {
        return;
    }
    RefreshDeliverButton();
    const Ref<IceCreamUI> widget = IceCreamUI::Instance();
    if (!Profile::Instance()->IsIceCreamTruckReady() && widget) {
        _nextDeliveryText->SetText(Utils::Localize("IceCreamTruck_NextDelivery", {widget->GetDisplayTime()}));
    } else if (!_nextDeliveryText->Text().empty()) {
        _nextDeliveryText->SetText("");
    }
}

void IceCreamPopUpMenu::HandleUpgradeButton() {
    if (_isProcessingRequest) {
        return;
    }
    const StoreItem* item =
        StoreItemRepo::Instance() ? StoreItemRepo::Instance()->GetStoreItem(_upgradeItemId) : nullptr;
    const StoreItemPrice* price = item ? item->GetPriceForCurrency(Currencies::ChefHats) : nullptr;
    if (!price) {
        Log::Error("NO PRICE FOR ITEM: {}", _upgradeItemId);
        return;
    }
    if (Profile::Instance()->PremiumMoney() < static_cast<int>(price->Price)) {
        NotEnoughPremiumCurrencyMenu::Show(static_cast<int>(price->Price));
        return;
    }
    // Raised before the request goes out, so that a failure reported during the call itself still
    // leaves it down.
    _isProcessingRequest = true;
    item->PurchaseWithVirtualCurrency(Currencies::ChefHats, PaidCallback(), {this, &IceCreamPopUpMenu::HandleFailure});
}

void IceCreamPopUpMenu::HandleDeliverButton() {
    // What is charged is what the button shows, worked out afresh, and only while a delivery now brings something.
    if (_isProcessingRequest || !CanDeliverNow()) {
        return;
    }
    RefreshDeliverButton();
    if (Profile::Instance()->PremiumMoney() < _deliverNowCost) {
        NotEnoughPremiumCurrencyMenu::Show(_deliverNowCost);
        return;
    }
    _isProcessingRequest = true;
    Profile::Instance()->SubtractPremiumMoney(DeliverNowItem, _deliverNowCost, true, PaidCallback(),
                                              {this, &IceCreamPopUpMenu::HandleFailure});
}

Callback<> IceCreamPopUpMenu::PaidCallback() {
    // What was paid for is delivered even when the pop-up has gone before the answer came.
    return {Profile::Instance().Get(), [] { HandleSuccess(); }};
}

// Serves both purchases, so a bought upgrade brings a delivery at once too. The due time is
// cleared before Ready goes out, so that listeners already find the truck due, and the reminder
// for the old time is taken back. It is static and touches no menu members, as the menu may be
// gone by now.
void IceCreamPopUpMenu::HandleSuccess() {
    Profile::Instance()->SetNextIceCreamTruck(DateTime());
    DeliveryDrone::CancelNotification();
    SanctuaryEvents::SendIceCreamTruck(IceCreamTruckEvent::Ready);
    Hide();
}

void IceCreamPopUpMenu::HandleFailure() {
    _isProcessingRequest = false;
    Log::Error("COULDN'T PURCHASE ITEM");
}

void IceCreamPopUpMenu::OnBackPressed() {
    Hide();
}

// The subscribed lambda holds this menu's pointer, so it must be removed before the menu goes.
void IceCreamPopUpMenu::OnDestroy() {
    if (const Ref<Profile> player = Profile::Instance()) {
        player->PremiumMoneyChangedEvent.Unsubscribe(this);
    }
}
