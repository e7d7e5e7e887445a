/*
 * Lets the player preview a feature's looks and settle on one, free the first time, for an item or
 * an ad on a restyle. Show starts CoInit, which loads the icons, sets up the buttons and selects a
 * first option; each selection goes out through UpgradeSelectedEvent. Every way to pay ends in
 * ApplyOption, which announces the choice once and reports it. _isProcessingRequest and
 * _isWatchingAd mark work under way, and _hasOptionChanged closes the menu to further choices,
 * payments and the back key.
 */
#include "game/renovation/HomeOptionsMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/renovation/UpgradeOptions.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/store/StoreMenu.h"

REGISTER_COMPONENT(HomeOptionsMenuButton);
REGISTER_COMPONENT(HomeOptionsMenu);

namespace {

constexpr float UnselectedScale = 0.85f;
const Color UnselectedTint{0.5f, 0.5f, 0.5f, 1};

PlayerData::Profile& Player() {
    return *PlayerData::Profile::Instance();
}

} // namespace

void HomeOptionsMenuButton::Describe(Schema<HomeOptionsMenuButton>& schema) {
    schema.Required("holderImage", &HomeOptionsMenuButton::_holderImage);
    schema.Required("itemImage", &HomeOptionsMenuButton::_itemImage);
}

void HomeOptionsMenuButton::Setup(const Asset<Sprite>& item, const Asset<Sprite>& holder) {
    _itemImage->SetSprite(item);
    // The native size comes from the sprite, so each size call has to follow its own SetSprite.
    _itemImage->SetNativeSize();
    _holderImage->SetSprite(holder);
    _holderImage->SetNativeSize();
}

void HomeOptionsMenuButton::SetIsSelected(bool selected) {
    _isSelected = selected;
    GetObject().SetLocalScale(selected ? 1 : UnselectedScale);
    const Color tint = selected ? Color{1, 1, 1, 1} : UnselectedTint;
    _holderImage->SetColor(tint);
    _itemImage->SetColor(tint);
}

void HomeOptionsMenu::Describe(Schema<HomeOptionsMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("optionButtons", &HomeOptionsMenu::_optionButtons);
    schema.Required("title", &HomeOptionsMenu::_title);
    schema.Required("acceptButton", &HomeOptionsMenu::_acceptButton);
    schema.Required("purchaseButtons", &HomeOptionsMenu::_purchaseButtons);
    schema.Required("itemCostText", &HomeOptionsMenu::_itemCostText);
    schema.Required("adButton", &HomeOptionsMenu::_adButton);
    schema.Required("balanceTab", &HomeOptionsMenu::_balanceTab);
    schema.Required("balanceText", &HomeOptionsMenu::_balanceText);
    schema.Handler("OptionSelected", &HomeOptionsMenu::OptionSelected);
    schema.Handler("ApplyOption", &HomeOptionsMenu::ApplyOption);
    schema.Handler("PremiumPurchaseHandler", &HomeOptionsMenu::PremiumPurchaseHandler);
    schema.Handler("WatchVideoHandler", &HomeOptionsMenu::WatchVideoHandler);
}

void HomeOptionsMenu::Show(std::string houseId, Ref<UpgradeableFeature> feature, bool restyle,
                           GameConfig::Renovation renovation) {
    // CoInit takes its arguments by value, so they live on in the routine after this callback has
    // returned and while the icons load.
    Open([houseId = std::move(houseId), feature, restyle, renovation = std::move(renovation)](HomeOptionsMenu& menu) {
        menu.StartRoutine(menu.CoInit(houseId, feature, restyle, renovation));
    });
}

Routine HomeOptionsMenu::CoInit(std::string houseId, Ref<UpgradeableFeature> feature, bool restyle,
                                GameConfig::Renovation renovation) {
    _houseId = std::move(houseId);
    _feature = feature;
    _restyle = restyle;
    _renovation = std::move(renovation);
    // A new showing starts with no request, ad or applied choice; a leftover _hasOptionChanged
    // would make OptionSelected ignore every tap.
    _isProcessingRequest = _isWatchingAd = _hasOptionChanged = false;
    MenuOpenedEvent.Raise();
    // Unsubscribing first keeps a single subscription if the menu is initialised again.
    Player().PremiumMoneyChangedEvent.Unsubscribe(this);
    Player().PremiumMoneyChangedEvent.Subscribe(this, &HomeOptionsMenu::HandlePremiumMoneyChangedEvent);

    _balanceTab->SetActive(_restyle);
    _balanceText->SetText(std::to_string(Player().PremiumMoney()));
    _title->SetText(Utils::Localize(_restyle ? "Change Style" : "Choose Style"));

    // Without its icons the menu still works: the player can choose blind rather than be stuck.
    co_await CoLoadIcons(_houseId);

    // The free accept button and the purchase buttons exclude each other: a restyle has to be paid
    // for.
    _acceptButton->SetActive(!_restyle);
    for (const Ref<Object>& button : _purchaseButtons) {
        button->SetActive(_restyle);
    }
    const GameConfig::Config* config = ConfigPlugin::Current();
    // The ad is offered only if this is a restyle, the config allows it and the ad system answers
    // Yes. The answer is kept, because WatchVideoHandler checks the flag and does not ask again.
    _isAdButtonAvailable = _restyle && config && config->General.HouseRenovationAdOffer &&
                           TavikAdSystem::CanPlay(AdCampaign) == TavikAdSystem::CanPlayResult::Yes;
    _adButton->SetActive(_isAdButtonAvailable);

    // A negative applied option means that none was chosen yet; it becomes 0, so the first button
    // is the starting choice.
    const int applied = _feature->Data() ? _feature->Data()->AppliedOption : -1;
    _initialOptionNum = _currentOptionNum = std::max(applied, 0);
    if (_restyle) {
        // A restyle must change something, so the applied look is hidden and another preselected:
        // with option 2 applied, button 2 goes and 0 is selected; with option 0 applied, button 0
        // goes and 1 is selected. The bounds check covers a saved option that has no button.
        if (_initialOptionNum < static_cast<int>(_optionButtons.size())) {
            _optionButtons[_initialOptionNum]->SetIsActive(false);
        }
        _currentOptionNum = _initialOptionNum == 0 ? 1 : 0;
    } else {
        SoundPicker::PlaySound(Sounds::UpgradeAppears_Sanctuary);
    }
    // Going through the tap handler also highlights the button and raises the preview event, so
    // the feature shows what the menu marks as chosen.
    OptionSelected(_currentOptionNum);
    SetupIAP();
}

Routine HomeOptionsMenu::CoLoadIcons(std::string houseId) {
    const AssetBundles::AssetBundleManager::Operation load = UpgradeOptionsSO::LoadForHouse(houseId);
    // No load operation means no icons; the buttons keep the images they have.
    if (!load) {
        co_return;
    }
    co_await *load;
    const Ref<UpgradeOptionsSO> asset = UpgradeOptionsSO::Loaded(*load, houseId);
    const std::string& upgradeName = _feature->UpgradeName();
    const UpgradeOptionsContainer* options = asset ? asset->GetOptionsOrComplain(upgradeName) : nullptr;
    if (!options) {
        co_return;
    }
    // Stops at the shorter list: with three buttons and two options, the third button is left as
    // it is.
    for (std::size_t i = 0; i < _optionButtons.size() && i < options->Options.size(); ++i) {
        if (!options->Options[i].Icon) {
            Log::Warning("No image set for option {} in {}", i, upgradeName);
        } else {
            _optionButtons[i]->Setup(options->Options[i].Icon, asset->UpgradeHolderSprite());
        }
    }
}

void HomeOptionsMenu::OptionSelected(int option) {
    // Once applied, the choice is final; a tap while the menu moves out changes nothing.
    if (_hasOptionChanged) {
        return;
    }
    SoundPicker::PlaySound(Sounds::NewTiles_Sanctuary);
    _currentOptionNum = option;
    for (std::size_t i = 0; i < _optionButtons.size(); ++i) {
        _optionButtons[i]->SetIsSelected(static_cast<int>(i) == option);
    }
    // The event carries a reference, so it may only be raised while the feature exists.
    if (UpgradeSelectedEvent.HasSubscribers() && _feature) {
        UpgradeSelectedEvent.Raise(*_feature, option);
    }
}

void HomeOptionsMenu::ApplyOption(bool fromAd) {
    // Only the first apply counts: a second tap during the move-out must not report or pay twice.
    if (_hasOptionChanged || !_feature) {
        return;
    }
    // Set before the event goes out, so that anything its handlers trigger already finds the
    // choice closed.
    _hasOptionChanged = true;
    _isProcessingRequest = false;
    if (UpgradeAppliedEvent.HasSubscribers()) {
        // Listeners run before the report, so the analytics below read the profile as they left
        // it.
        UpgradeAppliedEvent.Raise(*_feature, _currentOptionNum, _restyle, fromAd);
    }
    ReportApplied(fromAd);
}

void HomeOptionsMenu::ReportApplied(bool fromAd) {
    const PlayerData::Profile& player = Player();
    AnalyticParameters parameters;
    std::string event;
    if (_restyle) {
        event = "HOME.DECORATION_CHANGED";
        // A restyle names only the house and the feature, while a first unlock adds the option:
        // for house "A", feature "Porch" and option 2 the ids are "A_Porch" and "A_Porch_2".
        parameters.Set("decorationId", _houseId + "_" + _feature->UpgradeName());
        parameters.Set("optionId", _currentOptionNum);
        parameters.Set("fromAd", fromAd ? "true" : "false");
    } else {
        // The first choice for the feature named "Sign" raises an event of its own, before the one
        // that every first renovation raises.
        if (_feature->UpgradeName() == "Sign") {
            Sanctuary::Events::FirstUpgrade();
        }
        Sanctuary::Events::TaskRewardDisplayed();
        event = "HOME.ITEM_UNLOCKED";
        parameters.Set("decorationId", DecorationId());
        parameters.Set("optionId", _currentOptionNum);
    }
    parameters.Set("hatBalance", std::to_string(player.PremiumMoney()));
    parameters.Set("maxLevelBeat", player.MaxLevelBeat());
    parameters.Set("daysActive", std::to_string(player.DaysActive()));
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent(event, parameters);
    }
}

std::string HomeOptionsMenu::DecorationId() const {
    return fmt::format("{}_{}_{}", _houseId, _feature->UpgradeName(), _currentOptionNum);
}

void HomeOptionsMenu::PremiumPurchaseHandler() {
    if (_isProcessingRequest || _hasOptionChanged) {
        return;
    }
    _isProcessingRequest = true;
    StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(PurchaseItemId);
    // The price is null when the item is unknown or is not sold for premium currency; both cases
    // end in the error below.
    const StoreItemPrice* price = item ? item->GetPriceForCurrency(PremiumCurrency) : nullptr;
    if (item && price) {
        // The balance must cover the price even when an item is owned.
        if (Player().PremiumMoney() >= static_cast<int>(price->Price)) {
            PurchaseStoreItem(*item);
            // Leaves with _isProcessingRequest still set: the purchase goes on in callbacks, and
            // these clear it.
            return;
        }
        NotEnoughPremiumCurrencyMenu::Show(static_cast<int>(price->Price));
    } else {
        Log::Error("NO PRICE FOR ITEM: {}", PurchaseItemId);
    }
    // Reached only when no purchase began, so the buttons must work again at once.
    _isProcessingRequest = false;
}

void HomeOptionsMenu::PurchaseStoreItem(const StoreItem& item) {
    _isProcessingRequest = true;
    // An owned item is used up first, and premium money is spent only when there is none.
    const InventoryItem* owned = Player().GetInventoryItem(PurchaseItemId);
    if (owned && owned->Quantity > 0) {
        ConsumeInventoryItem(*owned);
        return;
    }
    Player().PurchaseStoreItemWithVirtualCurrency(item, std::string(PremiumCurrency),
                                                  {this,
                                                   [this] {
                                                       // The inventory is read anew, because before the
                                                       // purchase the item was absent or had a quantity of
                                                       // zero. If it still cannot be found, the request
                                                       // ends without applying the option.
                                                       if (const InventoryItem* bought =
                                                               Player().GetInventoryItem(PurchaseItemId)) {
                                                           ConsumeInventoryItem(*bought);
                                                       } else {
                                                           _isProcessingRequest = false;
                                                           Log::Error("COULDN'T USE ITEM");
                                                       }
                                                   }},
                                                  {this, [this] {
                                                       _isProcessingRequest = false;
                                                       // The back end's refusal has been told.
                                                       Log::Warning("COULDN'T PURCHASE ITEM");
                                                   }});
}

void HomeOptionsMenu::ConsumeInventoryItem(const InventoryItem& item) {
    _isProcessingRequest = true;
    // The option is applied only once the item has been used. A failure clears the flag, so the
    // player can try again, and an item already bought is then found as owned.
    Player().ConsumeInventoryItem(item, 1, {this, [this] { ApplyOption(false); }},
                                  {this, [this] {
                                       _isProcessingRequest = false;
                                       Log::Warning("COULDN'T USE ITEM");
                                   }});
}

void HomeOptionsMenu::WatchVideoHandler() {
    if (!_isAdButtonAvailable || _isProcessingRequest || _hasOptionChanged) {
        return;
    }
    _isProcessingRequest = true;
    const PlayerData::Profile& player = Player();
    const AnalyticParameters event{
        {"decorationId", DecorationId()},
        {"lastLevelPlayed", std::to_string(player.LastLevelPlayed())},
        {"maxLevelBeat", std::to_string(player.MaxLevelBeat())},
        {"daysActive", std::to_string(player.DaysActive())},
    };
    // The back key waits for the ad to end, however it ends: an ad closed early answers nothing but its dismissal.
    _isWatchingAd = true;
    // Replaces the subscription of an earlier ad, so that one dismissal is handled once.
    TavikAdEvents::AdDismissedEvent.Unsubscribe(this);
    TavikAdEvents::AdDismissedEvent.Subscribe(
        this, [this](const std::string& campaignId, const AnalyticParameters&) { HandleAdDismissed(campaignId); });
    // The flag and the subscription are in place before the call, so an answer that arrives during
    // it is handled too.
    TavikAdSystem::PlayAd(AdCampaign, {{"eventParameters", event.ToJson()}}, {this, &HomeOptionsMenu::HandleAdResult});
    _isProcessingRequest = false;
    // If the ad was answered during the call and the option applied, the offer stays closed;
    // otherwise the player may ask for an ad again.
    _isAdButtonAvailable = !_hasOptionChanged;
}

void HomeOptionsMenu::HandleAdResult(bool watched) {
    _isWatchingAd = false;
    // An unwatched ad only frees the back key: the preview stays and nothing is applied.
    if (watched) {
        _isAdButtonAvailable = false;
        ApplyOption(true);
    }
}

void HomeOptionsMenu::HandleAdDismissed(const std::string& campaignId) {
    // The event is shared by all campaigns, so the dismissal of another one's ad must not end this
    // wait.
    if (campaignId == AdCampaign) {
        _isWatchingAd = false;
    }
}

void HomeOptionsMenu::HandlePremiumMoneyChangedEvent(int amount) {
    // The amount is shown as it comes, as the whole balance and not as a difference.
    _balanceText->SetText(std::to_string(amount));
}

void HomeOptionsMenu::SetupIAP() {
    if (!_restyle) {
        return;
    }
    const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(PurchaseItemId);
    const StoreItemPrice* price = item ? item->GetPriceForCurrency(PremiumCurrency) : nullptr;
    // Without a price the label is emptied rather than left with old text.
    _itemCostText->SetText(price ? price->FormattedPrice : "");
}

void HomeOptionsMenu::OnBackPressed() {
    // A purchase, a use or an ad under way would be paid for and then lost with the menu.
    if (!_restyle || _hasOptionChanged || _isProcessingRequest || _isWatchingAd || !_feature) {
        return;
    }
    // Undoes the preview directly on the feature: with option 1 applied and option 2 on show,
    // leaving brings back 1. The false below tells the sanctuary that nothing was applied.
    _feature->SetOption(_initialOptionNum);
    Sanctuary::Events::HomeOptionsMenuClosed(*_feature, false);
    Hide();
}

void HomeOptionsMenu::AnimMoveOutHandler() {
    // Raised at the end of the move-out and not when Hide is called, so listeners can stay
    // subscribed until the menu is really gone; the base class then finishes the closing.
    if (MenuClosedEvent.HasSubscribers()) {
        MenuClosedEvent.Raise();
    }
    MenuBase::AnimMoveOutHandler();
}
