#pragma once

#include "engine/scene/Component.h"
#include "game/restaurant/level/RestaurantInit.h"

class ActiveBoostDisplay;
class Camera;
class Customer;
class Image;
class Label;
class ObjectPooler;
class RestaurantItemButton;
class RestaurantUITopBar;
class TreatBagEffect;
struct DishInOrder;
struct InventoryItem;

namespace GameConfig {
class Config;
}

/// The level's HUD: the top bar, the combo, the badges of the round's boosts, the two treat buttons and the pause
/// button. It changes the level only through the level's events and the pause menu.
class RestaurantUI final : public Component {
public:
    static void Describe(Schema<RestaurantUI>& schema);

    /// "Combo!", "Super combo!", then the level's number.
    static std::string GetComboText(int comboLevel);

    void SelectPauseButton();
    /// The top bar's frozen look, for a time freeze taken in the pause menu.
    void TimeFreezeUpdateUI();

    Ref<RestaurantUITopBar> TopBar() const { return _restaurantUITopBar; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleRestaurantInitted(RestaurantInit& init);
    void SetUpItemButtons();
    void ShowQuantities();
    bool CanOfferFreePopsicle() const;
    bool OffersPopsicle() const;
    void HandleComboIncremented(const DishInOrder& dish, int comboLevel, int comboCoins);
    void ResetCombo();
    void HandleIceCreamUsed(Customer& customer);

    void PopsicleButtonHandler();
    void IceCreamButtonHandler();
    void ShowNoIceCreamAlert();
    static void Unpause();

    Ref<Camera> _uiCamera;
    Ref<RestaurantItemButton> _popsicleItemButton;
    Ref<RestaurantItemButton> _iceCreamItemButton;
    Ref<Label> _comboText;
    Ref<Image> _comboMeter;
    Ref<Object> _comboRoot;
    Ref<ObjectPooler> _comboTextEffectPool;
    std::vector<Ref<ActiveBoostDisplay>> _activeBoostDisplays;
    Ref<RestaurantUITopBar> _restaurantUITopBar;
    Ref<ObjectPooler> _iceCreamFlyEffectPool;
    Ref<TreatBagEffect> _treatBagEffect;

    bool _isInitted = false;
    Ref<Restaurant> _restaurant;
    InventoryItem* _popsicleInventoryItem = nullptr;
    InventoryItem* _iceCreamInventoryItem = nullptr;
    const GameConfig::Config* _config = nullptr;
    Ref<Camera> _gameplayCamera;
};
