#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Restaurant;
class Sprite;
struct RestaurantInit;

/// The bar across the top of a level: the goal and how far it has come, the customers or the time that are left, the
/// limit, and the frozen look of a level whose time stands still.
class RestaurantUITopBar final : public Component {
public:
    static void Describe(Schema<RestaurantUITopBar>& schema);

    /// The frozen look; it stays for the rest of the level.
    void TimeFreezeUI();
    bool IsTimeFrozen() const { return _timeFrozenState; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleRestaurantInitted(RestaurantInit& init);
    void ShowProgress();

    Ref<Image> _goalMeter;
    Ref<Image> _goalIcon;
    Ref<Label> _goalProgressText;
    Ref<Object> _customersRemainingRoot;
    Ref<Label> _customersRemainingText;
    Ref<Object> _timeRemainingRoot;
    Ref<Label> _timeRemainingText;
    Ref<Image> _limitIcon;
    Ref<Object> _levelGoalRoot;
    Ref<Object> _levelGoalPosition1;
    Ref<Object> _levelGoalPosition2;
    std::vector<Ref<Object>> _timeFrozen;
    std::vector<Ref<Object>> _timeFrozenHide;
    Asset<Sprite> _moneyGoalIcon;
    Asset<Sprite> _dishesGoalIcon;
    Asset<Sprite> _likesGoalIcon;
    Asset<Sprite> _noTrashLimitIcon;
    Asset<Sprite> _noLostCustomersLimitIcon;
    Asset<Sprite> _noOvercookLimitIcon;

    bool _isInitted = false;
    bool _timeFrozenState = false;
    Ref<Restaurant> _restaurant;
};
