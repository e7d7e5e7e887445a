#pragma once

#include "engine/core/Event.h"
#include "game/restaurant/level/BoostType.h"
#include "game/restaurant/level/LevelTypes.h"
#include "game/restaurant/level/OrderInfo.h"
#include "game/restaurant/level/RestaurantInit.h"

class Customer;
class MachineSlot;

/// Where the parts of a level meet without holding each other; known as `Restaurant::Events`.
struct RestaurantEvents {
    /// The level is set up, behind the start menu.
    static inline Event<RestaurantInit&> RestaurantInittedEvent;
    /// The player has tapped Play.
    static inline Event<RestaurantInit&> RestaurantLevelStartedEvent;
    /// A failed level is being continued.
    static inline Event<> RoundRedeemedEvent;

    static inline Event<> BackPressedEvent;
    /// Ask the level to hold its clock and its sounds, and to go on.
    static inline Event<> PauseEvent;
    static inline Event<> UnpauseEvent;

    /// With the id of the kit or the food.
    static inline Event<const std::string&> ItemTappedEvent;
    static inline Event<Restaurant&, MachineSlot&> FoodOverCookedEvent;
    static inline Event<> FoodSentToTrashEvent;
    static inline Event<MachineCategory> CategoryServedEvent;

    /// With how many milliseconds the customer had waited; 0 while their patience is being refilled.
    static inline Event<const DishInOrder&, Customer&, int> DishServedEvent;
    static inline Event<Customer&> CustomerOrderCompleteEvent;
    static inline Event<> CustomerOrderFailedEvent;
    /// With the number of customers remaining.
    static inline Event<int> CustomerLeftQueueEvent;
    /// The customer may have gone by the time that the tip arrives.
    static inline Event<Ref<Customer>, int> CustomerGiveTipEvent;
    static inline Event<> LikeEarnedEvent;
    /// With the combo's level and the coins that it paid.
    static inline Event<const DishInOrder&, int, int> ComboIncrementedEvent;
    static inline Event<> ComboResetEvent;

    static inline Event<BoostType> ActivatedBoostEvent;
    /// The callback hears whether a popsicle was used.
    static inline Event<Callback<bool>> ActivatePopsicleEvent;
    static inline Event<> ActivateIceCreamEvent;
    static inline Event<Customer&> IceCreamUsedEvent;

    /// For tutorials.
    static inline Event<int> SetMaxCustomersEvent;
    static inline Event<const std::vector<std::string>&> SetNextCustomerOrderEvent;
};
