/*
 * Finds a food in a dish's tree of layers by recursion; the pointer returned leads into that tree
 * and is valid only as long as it.
 */
#include "game/data/config/records/Kitchen.h"

namespace GameConfig {

const Dish::DishLayer* Dish::DishLayer::GetLayerForFood(std::string_view foodId) const {
    if (Food == foodId) {
        return this;
    }
    for (const DishLayer& layer : Layers) {
        if (const DishLayer* found = layer.GetLayerForFood(foodId)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace GameConfig
