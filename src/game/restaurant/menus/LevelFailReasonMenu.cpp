/*
 * Runs the menus that follow a failed round, and a separate pop-up that sells lives.
 * LevelFailReasonMenu offers a way to go on: an owned item is consumed, a missing one is bought
 * and then consumed, or an ad is played, and each success ends in Continue. Closing it instead
 * records the lost life and opens LevelFailMenu, which shows the final progress and settles the
 * failed level when it is closed. Purchases and item use answer through callbacks, so flags mark a
 * request under way. The round's outcome is passed on through RestaurantRoundInfo and Profile.
 */
#include "game/restaurant/menus/LevelFailReasonMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/records/Restaurant.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/events/weekly/TimedChallengeManager.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/foundation/widgets/DynamicCoinDisplayer.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelAdExtras.h"
#include "game/restaurant/menus/Presenter.h"
#include "game/store/StoreMenu.h"

using PlayerData::Profile;

REGISTER_COMPONENT(LevelFailReasonMenu);
REGISTER_COMPONENT(LevelFailMenu);
REGISTER_COMPONENT(GetMoreLivesPopUp);

namespace {

constexpr std::string_view PremiumCurrency = "PM";
constexpr std::string_view RetryCampaign = "ADC003";

// Holds references, not copies, so it must not outlive the menu whose sprites it names. Both
// callers fill it by position, and all three members have the same type: reordering them would
// swap the icons without a compile error.
struct LimitSprites {
    const Asset<Sprite>& noTrash;
    const Asset<Sprite>& noLostCustomers;
    const Asset<Sprite>& noOvercook;
};

/// False for a fail that broke no limit, which leaves the icon empty and hidden.
bool ShowLimitIcon(Image& icon, LevelFailType failType, const LimitSprites& sprites) {
    const Asset<Sprite>* sprite = nullptr;
    switch (failType) {
    case LevelFailType::LostACustomer: sprite = &sprites.noLostCustomers; break;
    case LevelFailType::BurntDish: sprite = &sprites.noOvercook; break;
    case LevelFailType::UsedTrash: sprite = &sprites.noTrash; break;
    default: break;
    }
    icon.SetSprite(sprite ? *sprite : Asset<Sprite>());
    icon.GetObject().SetActive(sprite != nullptr);
    return sprite != nullptr;
}

// Combo coins count only towards a money target: 300 of progress and 40 combo coins give 340
// there, but 300 for likes or dishes. Both fail menus use this, so the progress reported and the
// progress shown are reckoned alike.
int ProgressOf(const Restaurant& restaurant) {
    const RestaurantLevelRunner& runner = *restaurant.LevelRunner();
    return runner.LevelTargetProgress() +
           (runner.LevelTarget() == LevelTargetType::Money ? restaurant.ComboCoinsWon() : 0);
}

void ReturnToSanctuary() {
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
}

} // namespace

void LevelFailReasonMenu::Describe(Schema<LevelFailReasonMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("limitIcon", &LevelFailReasonMenu::_limitIcon);
    schema.Required("headerText", &LevelFailReasonMenu::_headerText);
    schema.Required("itemIcon", &LevelFailReasonMenu::_itemIcon);
    schema.Required("itemQuantityRoot", &LevelFailReasonMenu::_itemQuantityRoot);
    schema.Required("itemQuantityText", &LevelFailReasonMenu::_itemQuantityText);
    schema.Required("itemCostRoot", &LevelFailReasonMenu::_itemCostRoot);
    schema.Required("itemCostText", &LevelFailReasonMenu::_itemCostText);
    schema.Required("itemNameText", &LevelFailReasonMenu::_itemNameText);
    schema.Required("actionText", &LevelFailReasonMenu::_actionText);
    schema.Required("currencyBalanceRoot", &LevelFailReasonMenu::_currencyBalanceRoot);
    schema.Required("currencyBalanceText", &LevelFailReasonMenu::_currencyBalanceText);
    schema.Required("okButton", &LevelFailReasonMenu::_okButton);
    // Optional, unlike the fields around it, so ShowItem checks it for null before use.
    schema.Field("addCurrencyButton", &LevelFailReasonMenu::_addCurrencyButton);
    schema.Required("adButton", &LevelFailReasonMenu::_adButton);
    schema.Required("noTrashLimitIcon", &LevelFailReasonMenu::_noTrashLimitIcon);
    schema.Required("noLostCustomersLimitIcon", &LevelFailReasonMenu::_noLostCustomersLimitIcon);
    schema.Required("noOvercookLimitIcon", &LevelFailReasonMenu::_noOvercookLimitIcon);
    schema.Handler("OkButtonHandler", &LevelFailReasonMenu::OkButtonHandler);
    schema.Handler("AdButtonHandler", &LevelFailReasonMenu::AdButtonHandler);
    schema.Handler("AddCurrencyButtonHandler", &LevelFailReasonMenu::AddCurrencyButtonHandler);
    schema.Handler("CloseButtonHandler", &LevelFailReasonMenu::CloseButtonHandler);
}

void LevelFailReasonMenu::Show(Ref<Restaurant> restaurant, LevelFailType failType) {
    Open([restaurant, failType](LevelFailReasonMenu& menu) { menu.Setup(restaurant, failType); });
}

// Fails other than running out of customers or time share the second chance, and a fail type added
// later would get it too unless it has its own case.
std::string_view LevelFailReasonMenu::ItemForFailType(LevelFailType failType) {
    switch (failType) {
    case LevelFailType::OutOfCustomers: return "Boost_MoreCustomers";
    case LevelFailType::OutOfTime: return "Boost_MoreTime";
    default: return "Boost_SecondChance";
    }
}

/// Once for the menu's life, however often it is set up again.
void LevelFailReasonMenu::OnCreate() {
    Menu::OnCreate();
    // Taken before ShowLimit can move the header, so that Setup has the layout's own position to
    // go back to.
    _headerPosition = _headerText->GetObject().LocalPosition();
    Profile& profile = *Profile::Instance();
    profile.PremiumMoneyChangedEvent.Subscribe(this, &LevelFailReasonMenu::ShowBalance);
    profile.InventoryUpdatedEvent.Subscribe(this, [this] {
        // From the start of a purchase, inventory updates no longer redraw the item. Otherwise the
        // panel could turn to the owned look for the moment between buying the item and using it
        // up.
        if (!_didPurchaseFailItem) {
            ShowItem();
        }
    });
}

void LevelFailReasonMenu::Setup(Ref<Restaurant> restaurant, LevelFailType failType) {
    _restaurant = restaurant;
    _failType = failType;
    _itemId = ItemForFailType(failType);
    _itemForFailType = Profile::Instance()->GetInventoryItem(_itemId);
    // The menu is set up again for later fails, so what the previous offer left in these flags has
    // to be cleared here.
    _isClosing = false;
    // A fail during the last offer's move-out opens the same menu again.
    _isProcessingRequest = false;
    _didPurchaseFailItem = false;
    // Undoes the centring from an earlier fail; ShowLimit then decides afresh whether to centre
    // the header.
    _headerText->GetObject().SetLocalPosition(_headerPosition);

    _headerText->SetText(Utils::Localize(fmt::format("{}Header", EnumName(failType))));
    ShowLimit();
    ShowItem();
    if (_itemForFailType) {
        if (_itemForFailType->Sprite) {
            _itemIcon->SetSprite(_itemForFailType->Sprite);
        }
        _itemNameText->SetText(_itemForFailType->Name);
    }

    // Odds are weighed against a draw that starts at 0: odds of 30 offer the ad for draws 0 to 29,
    // and odds of 0 never do. The ad system is asked last, only when the draw has succeeded, and
    // without a configuration there is no offer.
    const int draw = Random::Shared().Range(0, 100);
    const GameConfig::Restaurant* config = _restaurant->GetRestaurantConfiguration();
    _canRetryFromAd = config && config->RetryOfferOdds > float(draw) &&
                      TavikAdSystem::CanPlay(RetryCampaign) == TavikAdSystem::CanPlayResult::Yes;
    _adButton->SetActive(_canRetryFromAd);

    RestaurantRoundInfo::Instance()->EventReporter().LevelShowFailReason(failType, Progress());
}

// Without an icon beside it the header goes to x 0 and keeps its height and depth. Nothing here
// moves it back, so Setup must restore the position first.
void LevelFailReasonMenu::ShowLimit() {
    if (!ShowLimitIcon(*_limitIcon, _failType, {_noTrashLimitIcon, _noLostCustomersLimitIcon, _noOvercookLimitIcon})) {
        const Vec3 at = _headerText->GetObject().LocalPosition();
        _headerText->GetObject().SetLocalPosition(Vec3(0, at.y, at.z));
    }
}

// Switches the panel between two looks: with at least one item in stock it shows the count and
// offers to use it, otherwise it shows the price and the balance and offers to buy. An item that
// the save lacks counts as zero, and its id stands in for its name.
void LevelFailReasonMenu::ShowItem() {
    const int quantity = _itemForFailType ? _itemForFailType->Quantity : 0;
    const std::string name = _itemForFailType ? _itemForFailType->Name : _itemId;
    const bool owned = quantity > 0;
    _actionText->SetText(Utils::Localize(owned ? "UseBoost" : "BuyBoost", {name}));
    _itemQuantityRoot->SetActive(owned);
    _itemQuantityText->SetText(fmt::format("x{}", quantity));
    _itemCostRoot->SetActive(!owned);
    _currencyBalanceRoot->SetActive(!owned);
    const StoreItemPrice* price = Price();
    _itemCostText->SetText(price ? price->FormattedPrice : "");
    ShowBalance(Profile::Instance()->PremiumMoney());

    // Without a store the shortfall leads nowhere, so only what can be paid for is offered.
    const bool affordable = price && Profile::Instance()->PremiumMoney() >= int(price->Price);
    // With a price of 20 and a balance of 15 the button stays only while the store is available,
    // because pressing it then leads to the menu for missing currency.
    _okButton->SetActive(owned || affordable || StoreMenu::IsAvailable());
    if (_addCurrencyButton) {
        _addCurrencyButton->SetActive(!owned && StoreMenu::IsAvailable());
    }
}

// Also the handler for changes of the premium balance, so the figure stays current even while a
// purchase keeps ShowItem from running.
void LevelFailReasonMenu::ShowBalance(int balance) {
    _currencyBalanceText->SetText(std::to_string(balance));
}

StoreItem* LevelFailReasonMenu::CatalogueItem() const {
    return StoreItemRepo::Instance()->GetStoreItem(_itemId);
}

// Null both when the catalogue lacks the item and when the item has no price in the premium
// currency, so callers have to check.
const StoreItemPrice* LevelFailReasonMenu::Price() const {
    const StoreItem* item = CatalogueItem();
    return item ? item->GetPriceForCurrency(PremiumCurrency) : nullptr;
}

int LevelFailReasonMenu::Progress() const {
    return ProgressOf(*_restaurant);
}

// Tries the cheapest way first: an owned item is used without payment. Otherwise a missing price
// stops the attempt, too small a balance opens the currency menu, and only then is the item
// bought.
void LevelFailReasonMenu::OkButtonHandler() {
    if (!AcceptsInput()) {
        return;
    }
    if (_itemForFailType && _itemForFailType->Quantity > 0) {
        ConsumeOne(true);
        return;
    }
    StoreItem* item = CatalogueItem();
    const StoreItemPrice* price = Price();
    if (!item || !price) {
        Log::Error("NO PRICE FOR ITEM: {}", _itemId);
        return;
    }
    if (Profile::Instance()->PremiumMoney() < int(price->Price)) {
        NotEnoughPremiumCurrencyMenu::Show(int(price->Price));
        return;
    }
    // Both flags are set before the call, so that a refusal arriving before it returns still has
    // the last word on them.
    _isProcessingRequest = true;
    _didPurchaseFailItem = true;
    // Success goes straight on to ConsumeOne, so one press both buys the item and spends it. A
    // refusal clears the flags and leaves the menu open for another try.
    Profile::Instance()->PurchaseStoreItemWithVirtualCurrency(*item, std::string(PremiumCurrency),
                                                              {this, [this] { ConsumeOne(false); }},
                                                              {this, [this] {
                                                                   _isProcessingRequest = false;
                                                                   _didPurchaseFailItem = false;
                                                                   // The back end's refusal has been told.
                                                                   Log::Warning("COULDN'T PURCHASE ITEM");
                                                               }});
}

// Spends one item and carries the round on. The argument changes nothing but the report, which
// tells an item held beforehand from one bought just now.
void LevelFailReasonMenu::ConsumeOne(bool alreadyOwned) {
    _isProcessingRequest = true;
    // Looked up again because the pointer from Setup may be null: before a first purchase the save
    // need not have had an entry for the item.
    _itemForFailType = Profile::Instance()->GetInventoryItem(_itemId);
    if (!_itemForFailType) {
        _isProcessingRequest = false;
        Log::Error("COULDN'T USE ITEM");
        return;
    }
    Profile::Instance()->ConsumeInventoryItem(*_itemForFailType, 1,
                                              {this,
                                               [this, alreadyOwned] {
                                                   // The processing flag stays set on success, since
                                                   // the menu is on its way out; the next Setup clears
                                                   // it.
                                                   Continue();
                                                   RestaurantRoundInfo::Instance()->EventReporter().LevelExtended(
                                                       _itemId, alreadyOwned);
                                               }},
                                              {this, [this] {
                                                   _isProcessingRequest = false;
                                                   Log::Warning("COULDN'T USE ITEM");
                                               }});
}

// The common end of the item and ad paths, which records neither a lost life nor a failed level.
// Hiding comes first, so that a new fail raised by RoundRedeemed opens the menu again instead of
// having its offer hidden.
void LevelFailReasonMenu::Continue() {
    Hide();
    _restaurant->RoundRedeemed();
}

void LevelFailReasonMenu::AdButtonHandler() {
    if (!_canRetryFromAd || !AcceptsInput()) {
        return;
    }
    _isProcessingRequest = true;
    TavikAdSystem::PlayAd(RetryCampaign, LevelAdExtras(), {this, [this](bool watched) {
                                                               // The answer may arrive when the menu is already
                                                               // hiding, for instance after the player gave up;
                                                               // carrying on then would revive a round that has
                                                               // been settled as failed.
                                                               if (watched && !IsHiding()) {
                                                                   // Allows one rewarded retry for each Setup. An ad
                                                                   // that was not watched leaves the offer standing.
                                                                   _canRetryFromAd = false;
                                                                   Continue();
                                                               }
                                                           }});
    _isProcessingRequest = false;
}

void LevelFailReasonMenu::AddCurrencyButtonHandler() {
    if (!AcceptsInput()) {
        return;
    }
    if (const StoreItemPrice* price = Price()) {
        // Passes the full price, not the shortfall: with a price of 20 and a balance of 15 the
        // menu is given 20.
        NotEnoughPremiumCurrencyMenu::Show(int(price->Price));
    }
}

// Back counts as giving up, with the same lost life as the close button.
void LevelFailReasonMenu::OnBackPressed() {
    CloseButtonHandler();
}

void LevelFailReasonMenu::CloseButtonHandler() {
    if (!AcceptsInput()) {
        return;
    }
    _isClosing = true;
    // With infinite lives neither flag is set. Otherwise both the round and the profile are
    // marked, while the failed level itself is processed only when LevelFailMenu closes.
    if (!Profile::Instance()->AreLivesInfinite()) {
        RestaurantRoundInfo::Instance()->LifeLost = true;
        Profile::Instance()->HeartLost = true;
    }
    RestaurantRoundInfo::Instance()->EventReporter().LevelFailed(_failType, Progress());
    LevelFailMenu::Show(_restaurant, _failType);
    Hide();
}

void LevelFailMenu::Describe(Schema<LevelFailMenu>& schema) {
    schema.Inherit<MenuBase>();
    // The two buttons, the character and its animator are optional, so each use of them checks for
    // null.
    schema.Field("replayButton", &LevelFailMenu::_replayButton);
    schema.Field("backButton", &LevelFailMenu::_backButton);
    schema.Required("goalIcon", &LevelFailMenu::_goalIcon);
    schema.Required("goalMeter", &LevelFailMenu::_goalMeter);
    schema.Required("goalProgressText", &LevelFailMenu::_goalProgressText);
    schema.Required("limitIcon", &LevelFailMenu::_limitIcon);
    schema.Field("presentationCharacter", &LevelFailMenu::_presentationCharacter);
    schema.Field("presentationCharacterAnimator", &LevelFailMenu::_presentationCharacterAnimator);
    schema.Required("dishesGoalIcon", &LevelFailMenu::_dishesGoalIcon);
    schema.Required("likesGoalIcon", &LevelFailMenu::_likesGoalIcon);
    schema.Required("noTrashLimitIcon", &LevelFailMenu::_noTrashLimitIcon);
    schema.Required("noLostCustomersLimitIcon", &LevelFailMenu::_noLostCustomersLimitIcon);
    schema.Required("noOvercookLimitIcon", &LevelFailMenu::_noOvercookLimitIcon);
    schema.Handler("CloseButtonHandler", &LevelFailMenu::CloseButtonHandler);
    schema.Handler("ReplayButtonHandler", &LevelFailMenu::ReplayButtonHandler);
    schema.Handler("FamilyPlannerButtonHandler", &LevelFailMenu::FamilyPlannerButtonHandler);
}

void LevelFailMenu::Show(Ref<Restaurant> restaurant, LevelFailType failType) {
    Open([restaurant, failType](LevelFailMenu& menu) { menu.Setup(restaurant, failType); });
}

void LevelFailMenu::OnCreate() {
    Menu::OnCreate();
    if (_backButton) {
        _backPosition = _backButton->LocalPosition();
    }
    // The meter's parent is what gets recorded and moved, so everything under it shifts together
    // with the meter.
    if (const Ref<Object> goal = _goalMeter->GetObject().Parent()) {
        _goalPosition = goal->LocalPosition();
    }
}

void LevelFailMenu::Setup(Ref<Restaurant> restaurant, LevelFailType failType) {
    _isClosing = false;
    // Only the level-select map offers the level again; without it, Replay would do no more than Back.
    const bool canReplay = GameConfig::Config::UseWorldMap();
    if (_replayButton) {
        _replayButton->SetActive(canReplay);
    }
    if (_backButton) {
        // Without the replay button beside it, the back button goes to x 0 at its own height. The
        // recorded position brings it back when both are shown.
        _backButton->SetLocalPosition(canReplay ? _backPosition : Vec3(0, _backPosition.y, _backPosition.z));
    }
    const RestaurantLevelRunner& runner = *restaurant->LevelRunner();
    switch (runner.LevelTarget()) {
    case LevelTargetType::Likes: _goalIcon->SetSprite(_likesGoalIcon); break;
    case LevelTargetType::Dishes: _goalIcon->SetSprite(_dishesGoalIcon); break;
    case LevelTargetType::Money:
        // A money goal has no sprite of its own here: the icon's coin component picks the picture,
        // and without that component the icon stays as it is.
        if (const Ref<DynamicCoinDisplayer> coin = _goalIcon->GetComponent<DynamicCoinDisplayer>()) {
            coin->DetermineCoinToDisplay();
        }
        break;
    }
    const int progress = ProgressOf(*restaurant);
    const int count = runner.LevelTargetCount();
    // Progress of 45 out of 60 fills 0.75 of the meter. Going past the goal stops at 1 while the
    // text still reads 340/300, and a count of zero shows a full meter instead of dividing by it.
    _goalMeter->SetFillAmount(count > 0 ? std::min(float(progress) / float(count), 1.0f) : 1.0f);
    _goalProgressText->SetText(fmt::format("{}/{}", progress, count));
    const bool limitShown =
        ShowLimitIcon(*_limitIcon, failType, {_noTrashLimitIcon, _noLostCustomersLimitIcon, _noOvercookLimitIcon});
    // With no limit beside it, the goal stands in the middle of the panel.
    if (const Ref<Object> goal = _goalMeter->GetObject().Parent()) {
        goal->SetLocalPosition(limitShown ? _goalPosition : Vec3(0, _goalPosition.y, _goalPosition.z));
    }
    TimedChallengeManager::UpdateEvents(false);
    if (_presentationCharacter) {
        if (!Presenter::Present(*_presentationCharacter, "Lose Round Start", "Lose Round Loop")) {
            // Asked for only when the first presentation reports failure, so a character that can
            // play the losing pair keeps it.
            Presenter::Present(*_presentationCharacter, "", "Sad");
        }
    }
}

void LevelFailMenu::CloseButtonHandler() {
    // The exchange raises the flag and returns its old value in one step, so a second press stops
    // here and the failed level is processed once.
    if (IsHiding() || std::exchange(_isClosing, true)) {
        return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    // The failed level and the losing result are recorded before the switch of state, so that they
    // are already in place for whatever the switch starts.
    Profile::Instance()->ProcessLevelFailed(round.LevelIndex);
    round.LastPlayedCompleteState = RestaurantRoundInfo::LevelCompleteState::Lose;
    ReturnToSanctuary();
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger("Leave");
    }
    Hide();
}

void LevelFailMenu::ReplayButtonHandler() {
    // Tests the closing flag without setting it: CloseButtonHandler sets it itself and would
    // return at once if it were already raised. The planner action has to be stored before that
    // call, which starts the switch of state.
    if (!IsHiding() && !_isClosing) {
        RestaurantRoundInfo::Instance()->PlannerAction = RestaurantRoundInfo::PlannerMode::Replay;
        CloseButtonHandler();
    }
}

void GetMoreLivesPopUp::Describe(Schema<GetMoreLivesPopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("descText", &GetMoreLivesPopUp::_descText);
    schema.Handler("YesHandler", &GetMoreLivesPopUp::YesHandler);
    schema.Handler("NoHandler", &GetMoreLivesPopUp::NoHandler);
}

void GetMoreLivesPopUp::Show() {
    Open([](GetMoreLivesPopUp& menu) { menu.Setup(); });
}

// Without the catalogue item or its price the pop-up still opens, with a blank where the price
// belongs, and YesHandler then does nothing.
void GetMoreLivesPopUp::Setup() {
    _storeItem = StoreItemRepo::Instance()->GetStoreItem("RestoreLives");
    const StoreItemPrice* price = _storeItem ? _storeItem->GetPriceForCurrency(PremiumCurrency) : nullptr;
    _descText->SetText(Utils::Localize("OutOfLivesDesc", {price ? std::to_string(price->Price) : ""}));
}

void GetMoreLivesPopUp::YesHandler() {
    const StoreItemPrice* price = _storeItem ? _storeItem->GetPriceForCurrency(PremiumCurrency) : nullptr;
    if (IsHiding() || _isProcessingPurchase || !price) {
        return;
    }
    Profile& profile = *Profile::Instance();
    if (profile.PremiumMoney() < int(price->Price)) {
        NotEnoughPremiumCurrencyMenu::Show(int(price->Price));
        return;
    }
    // Keeps a second press of Yes from buying twice and holds back No until one of the two
    // callbacks clears it.
    _isProcessingPurchase = true;
    profile.PurchaseStoreItemWithVirtualCurrency(
        *_storeItem, std::string(PremiumCurrency),
        {this,
         [this] {
             _isProcessingPurchase = false;
             const Profile& buyer = *Profile::Instance();
             PluginManager::GetPlugin<AnalyticSystem>()->ReportEvent(
                 "CURRENCY.GAINED", {{"currency", "LV"},
                                     {"value", "5"},
                                     {"maxLevelBeat", buyer.MaxLevelBeat()},
                                     {"daysActive", std::to_string(buyer.DaysActive())}});
             Hide();
         }},
        {this, [this] {
             // The pop-up stays open after a refusal, and clearing the flag makes both of its
             // buttons work again.
             _isProcessingPurchase = false;
             // The back end's refusal has been told.
             Log::Warning("GetMoreLivesPopup: Could not purchase RestoreLives item");
         }});
}

void GetMoreLivesPopUp::NoHandler() {
    // A purchase under way ends here: with the pop-up gone, another could be paid from the balance before it.
    if (!IsHiding() && !_isProcessingPurchase) {
        Hide();
    }
}
