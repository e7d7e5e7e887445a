/*
 * Builds a list of renovation controllers from the scene's house objects at start, then answers
 * lookups by the round's current house name or by index. Before OnStart has run the list is empty,
 * so both lookups give nothing.
 */
#include "game/renovation/house/HomeManager.h"

#include "engine/scene/Schema.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(HomeManager);

void HomeManager::Describe(Schema<HomeManager>& schema) {
    schema.Required("homes", &HomeManager::_homes);
}

void HomeManager::OnStart() {
    _homeControllers.clear();
    for (const Ref<Object>& home : _homes) {
        // An empty slot or a house without a controller still adds a null entry, which keeps
        // GetHome's indices in step with `_homes`.
        _homeControllers.push_back(home ? home->GetComponent<HomeUpgradeController>() : nullptr);
    }
}

void HomeManager::OnDisable() {
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

Ref<HomeUpgradeController> HomeManager::GetCurrentHome() const {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    const std::string id = round ? round->CurrentHouse : std::string();
    for (const Ref<HomeUpgradeController>& controller : _homeControllers) {
        if (controller && controller->GetObject().Name() == id) {
            return controller;
        }
    }
    Log::Warning("No house found for ({})", id);
    return nullptr;
}

Ref<HomeUpgradeController> HomeManager::GetHome(int index) const {
    if (index < 0 || index >= static_cast<int>(_homeControllers.size())) {
        return nullptr;
    }
    return _homeControllers[index];
}
