/*
 * Connects the level's events and the inventory to the HUD's widgets. RestaurantInittedEvent
 * supplies the restaurant, config and inventory items; until then OnUpdate does nothing. After
 * that, each frame refreshes the combo meter and the treat quantities, while combo and ice cream
 * events start pooled effects. A treat press either raises an activation event, when the player
 * holds one, or pauses the level and opens an ad popup, the store or an alert.
 */
#include "game/restaurant/hud/RestaurantUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/AdPopups.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/restaurant/customers/Customer.h"
#include "game/restaurant/hud/ActiveBoostDisplay.h"
#include "game/restaurant/hud/ComboTextEffect.h"
#include "game/restaurant/hud/IceCreamFlyEffect.h"
#include "game/restaurant/hud/RestaurantItemButton.h"
#include "game/restaurant/hud/RestaurantUITopBar.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/TreatBagEffect.h"
#include "game/restaurant/menus/PauseMenu.h"
#include "game/store/StoreMenu.h"

using PlayerData::Profile;
using Events = RestaurantEvents;

REGISTER_COMPONENT(RestaurantUI);

namespace {

/// The level index from which the popsicle button shows.
constexpr int PopsicleMinLevel = 14;
constexpr int NoIceCreamAlertWidth = 600;
const std::string PopsicleItem = "Boost_Popsicle";
const std::string IceCreamItem = "Boost_IceCream";

// The inventory may have no entry for an item, which counts as holding none.
int QuantityOf(const InventoryItem* item) {
    return item ? item->Quantity : 0;
}

} // namespace

void RestaurantUI::Describe(Schema<RestaurantUI>& schema) {
    schema.Field("uiCamera", &RestaurantUI::_uiCamera);
    schema.Required("popsicleItemButton", &RestaurantUI::_popsicleItemButton);
    schema.Required("iceCreamItemButton", &RestaurantUI::_iceCreamItemButton);
    schema.Required("comboText", &RestaurantUI::_comboText);
    schema.Required("comboMeter", &RestaurantUI::_comboMeter);
    schema.Required("comboRoot", &RestaurantUI::_comboRoot);
    schema.Required("comboTextEffectPool", &RestaurantUI::_comboTextEffectPool);
    schema.Field("activeBoostDisplays", &RestaurantUI::_activeBoostDisplays);
    schema.Required("restaurantUITopBar", &RestaurantUI::_restaurantUITopBar);
    schema.Field("iceCreamFlyEffectPool", &RestaurantUI::_iceCreamFlyEffectPool);
    schema.Field("treatBagEffect", &RestaurantUI::_treatBagEffect);
    schema.Handler("SelectPauseButton", &RestaurantUI::SelectPauseButton);
}

// Levels 1 and 2 have texts of their own; any other value takes the numbered one, so 5 passes "5"
// to the localized string.
std::string RestaurantUI::GetComboText(int comboLevel) {
    if (comboLevel == 1) {
        return Utils::Localize("ComboLevel1");
    }
    if (comboLevel == 2) {
        return Utils::Localize("ComboLevel2");
    }
    return Utils::Localize("ComboLevel3", {std::to_string(comboLevel)});
}

void RestaurantUI::OnCreate() {
    Events::RestaurantInittedEvent.Subscribe(this, &RestaurantUI::HandleRestaurantInitted);
    Events::ComboIncrementedEvent.Subscribe(this, &RestaurantUI::HandleComboIncremented);
    Events::ComboResetEvent.Subscribe(this, &RestaurantUI::ResetCombo);
    Events::IceCreamUsedEvent.Subscribe(this, &RestaurantUI::HandleIceCreamUsed);
}

// The order matters: SetUpItemButtons reads the config and both inventory items, and the combo
// root needs the level runner, so those references are filled in first.
void RestaurantUI::HandleRestaurantInitted(RestaurantInit& init) {
    _restaurant = init.Restaurant;
    _config = init.Config;
    _popsicleInventoryItem = Profile::Instance()->GetInventoryItem(PopsicleItem);
    _iceCreamInventoryItem = Profile::Instance()->GetInventoryItem(IceCreamItem);
    _popsicleItemButton->Init({this, &RestaurantUI::PopsicleButtonHandler});
    _iceCreamItemButton->Init({this, &RestaurantUI::IceCreamButtonHandler});

    _comboRoot->SetActive(_restaurant->LevelRunner()->ComboActive());
    // Clears whatever text and fill the scene was laid out with before the first combo.
    ResetCombo();
    SetUpItemButtons();
    for (const Ref<ActiveBoostDisplay>& display : _activeBoostDisplays) {
        display->UpdateAppearance(0.5f);
    }
    // The gameplay camera is looked up by name, not through the schema. If there is none,
    // HandleIceCreamUsed skips the flight.
    _gameplayCamera = Camera::Find("GameplayCamera");
    _isInitted = true;
}

void RestaurantUI::SetUpItemButtons() {
    const int levelIndex = Profile::Instance()->LevelIndex();
    // The limit is inclusive, and for the ice cream it comes from the config, whereas the
    // popsicle's is a constant here.
    _iceCreamItemButton->SetState(levelIndex >= _config->IceCreamTruck.MinLevel ? RestaurantItemButton::State::Available
                                                                                : RestaurantItemButton::State::Hidden);
    // Level index 13 hides the button and 14 makes it available, subject to the check in
    // ShowQuantities.
    _popsicleItemButton->SetState(levelIndex >= PopsicleMinLevel ? RestaurantItemButton::State::Available
                                                                 : RestaurantItemButton::State::Hidden);
    // Must follow the states set above: it can hide the popsicle button again, and setting the
    // state afterwards would undo that.
    ShowQuantities();
}

// Runs at set-up and on every frame, reading the items afresh so that spent or gained treats show
// at once. It only ever hides the popsicle button; making it available is left to SetUpItemButtons
// and to the end of an activation.
void RestaurantUI::ShowQuantities() {
    _popsicleItemButton->SetQuantity(QuantityOf(_popsicleInventoryItem));
    _iceCreamItemButton->SetQuantity(QuantityOf(_iceCreamInventoryItem));
    if (!OffersPopsicle()) {
        _popsicleItemButton->Hide();
    }
}

// Without popsicles, the button would lead only to the store.
bool RestaurantUI::OffersPopsicle() const {
    // Cheapest check first: the ad system is asked only when the player holds no popsicle and the
    // store is not available.
    return QuantityOf(_popsicleInventoryItem) > 0 || StoreMenu::IsAvailable() || CanOfferFreePopsicle();
}

bool RestaurantUI::CanOfferFreePopsicle() const {
    const AdPlacement* placement = _config->GetAdPlacement("AdFreeBoostPopsicle");
    // A placement missing from the config means no offer, and so does any answer from the ad
    // system other than Yes.
    return placement && TavikAdSystem::CanPlay(placement->AdId) == TavikAdSystem::CanPlayResult::Yes;
}

void RestaurantUI::OnUpdate() {
    if (!_isInitted || !_restaurant) {
        return;
    }
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    // With no combo in this level the meter is left alone, at the zero that ResetCombo gave it.
    if (runner.ComboActive()) {
        _comboMeter->SetFillAmount(runner.ComboCooldownPercent());
    }
    ShowQuantities();
}

void RestaurantUI::HandleComboIncremented(const DishInOrder& dish, int comboLevel, int comboCoins) {
    if (!_restaurant || !_restaurant->LevelRunner()->ComboActive()) {
        return;
    }
    _comboText->SetText(GetComboText(comboLevel));
    // Shows a full meter at once; from the next update on, the runner's cooldown drives it.
    _comboMeter->SetFillAmount(1);
    // A combo step without coins still updates the text and the meter, but sends up no "+0".
    if (comboCoins <= 0) {
        return;
    }
    // The pool may have nothing to give; the coins' text is then skipped, as it is only
    // decoration.
    if (const Ref<Object> effect = _comboTextEffectPool->GetObject()) {
        effect->SetActive(true);
        // Dropping the depth puts the text at z = 0, whatever the dish's own depth is.
        effect->SetPosition(Vec3(Vec2(dish.DishPos), 0));
        effect->GetComponent<ComboTextEffect>()->Setup(comboCoins);
    }
}

void RestaurantUI::ResetCombo() {
    _comboText->SetText("");
    _comboMeter->SetFillAmount(0);
}

void RestaurantUI::HandleIceCreamUsed(Customer& customer) {
    if (!_gameplayCamera || !_uiCamera || !_iceCreamFlyEffectPool) {
        return;
    }
    // The customer and the HUD are seen by different cameras, so the order's position goes through
    // screen space: out through the gameplay camera and back in through the UI camera. Using the
    // customer's world position directly would aim the flight at the wrong place on the HUD.
    const Vec2 onScreen = _gameplayCamera->WorldToScreen(Vec2(customer.OrderPosition()));
    const Vec2 target = _uiCamera->ScreenToWorld(onScreen);
    const Ref<Object> flight = _iceCreamFlyEffectPool->GetObject();
    if (!flight) {
        return;
    }
    flight->SetActive(true);
    if (const Ref<IceCreamFlyEffect> effect = flight->GetComponent<IceCreamFlyEffect>()) {
        // The flight starts at the ice cream button and has no delay, so it sets off on its first
        // update.
        effect->Setup(customer, _iceCreamItemButton->GetObject().Position(), Vec3(target, 0), 0);
    }
}

void RestaurantUI::SelectPauseButton() {
    // The pause menu needs the level's clock and remaining time, so a press before the level is
    // set up is ignored.
    if (_restaurant && _restaurant->LevelRunner()) {
        PauseMenu::Show(_restaurant->LevelTimeSource(), _restaurant->LevelRunner()->TimeRemaining(), this);
    }
}

void RestaurantUI::TimeFreezeUpdateUI() {
    _restaurantUITopBar->TimeFreezeUI();
}

void RestaurantUI::PopsicleButtonHandler() {
    if (QuantityOf(_popsicleInventoryItem) > 0) {
        // Deactivated before the event is raised: a handler that called back at once would
        // otherwise have its result overwritten, leaving the button unavailable.
        _popsicleItemButton->Deactivate();
        // The last one spent, the button goes rather than coming back for a frame.
        Events::ActivatePopsicleEvent.Raise({this, [this](bool) {
                                                 if (OffersPopsicle()) {
                                                     _popsicleItemButton->Activate();
                                                 } else {
                                                     _popsicleItemButton->Hide();
                                                 }
                                             }});
        return;
    }
    // With none left, the level is paused before any popup or store opens over it.
    Events::PauseEvent.Raise();
    if (_config->ShouldShowAdPlacement("AdFreeBoostPopsicle")) {
        AdFreeBoostPopup::Show(BoostType::Popsicle, "AdFreeBoostPopsicle", {this, &RestaurantUI::Unpause},
                               {this, [] { StoreMenu::Show(StoreMenu::Category::Premium); }},
                               {this, &RestaurantUI::Unpause});
    } else {
        StoreMenu::Show(StoreMenu::Category::Premium);
    }
}

void RestaurantUI::IceCreamButtonHandler() {
    if (QuantityOf(_iceCreamInventoryItem) > 0) {
        // Unlike the popsicle's event, this one takes no callback, and the button stays available
        // throughout.
        Events::ActivateIceCreamEvent.Raise();
        return;
    }
    Events::PauseEvent.Raise();
    if (_config->ShouldShowAdPlacement("AdFreeBoostIceCream")) {
        // Each of the three callbacks leads to an unpause, the last by way of the alert.
        AdFreeBoostPopup::Show(BoostType::IceCream, "AdFreeBoostIceCream", {this, &RestaurantUI::Unpause},
                               {this, &RestaurantUI::Unpause}, {this, &RestaurantUI::ShowNoIceCreamAlert});
    } else {
        ShowNoIceCreamAlert();
    }
}

void RestaurantUI::ShowNoIceCreamAlert() {
    // The arguments say how the alert was answered; they are ignored, since the level must resume
    // whatever the answer.
    AlertPop::ShowAlert("noIceCream", Utils::Localize("NoIceCream_Header"), Utils::Localize("NoIceCream_Desc"),
                        {this, [](const std::string&, int) { Unpause(); }}, false, NoIceCreamAlertWidth);
}

// Static, so the alert's lambda can call it without capturing the HUD.
void RestaurantUI::Unpause() {
    Events::UnpauseEvent.Raise();
}
