#pragma once

#include "game/data/config/records/Lookup.h"

#include <string>
#include <string_view>
#include <vector>

namespace GameConfig {

/// Machines and foods that come into use together.
struct Kit {
    std::string Name;
    /// In use once the restaurant's last unlocked level reaches this.
    int MinLevel = 0;
};

/// The prices of the steps by which a machine or a food is improved.
struct Upgrade {
    struct UpgradeLevel {
        int Gold = 0;
        int RecommendedLevel = 0;
        int RecommendedPriority = 0;
    };

    int GetNumLevels() const { return CountOf(Levels); }
    const UpgradeLevel& GetLevel(int index) const { return Levels.at(index); }

    std::string Name;
    std::vector<UpgradeLevel> Levels;
};

struct Machine {
    struct MachineLevel {
        int Time = 0;
        float Portions = 0;
    };

    int GetNumLevels() const { return CountOf(Levels); }
    const MachineLevel& GetLevel(int index) const { return Levels.at(index); }

    std::string Name;
    std::string Kit;
    int OvercookBase = 0;
    std::vector<MachineLevel> Levels;
};

/// An ingredient. A base food has levels, which give its worth; any other refers to the foods it is made from.
struct Food {
    struct FoodLevel {
        int Gold = 0;
    };

    struct FoodReference {
        std::string Name;
    };

    int GetNumLevels() const { return CountOf(Levels); }
    /// A position past the end gives the last level. Throws for a food without levels.
    const FoodLevel& GetLevel(int index) const { return Levels.at(std::min(index, GetNumLevels() - 1)); }
    /// The first one, or null.
    const FoodReference* GetFoodReference() const { return FindAt(FoodRefs, 0); }

    std::string Name;
    std::string Kit;
    bool InOrder = false;
    /// -1 when it is not set.
    float OrderScale = -1;
    bool Fun = false;
    bool IsAnimalFood = false;
    std::vector<FoodLevel> Levels;
    std::vector<FoodReference> FoodRefs;
};

struct Mask {
    std::string Name;
    float ZPos = 0;
};

/// The ways in which foods may be stacked on a plate, as a tree of layers.
struct Dish {
    struct DishLayer {
        struct DishLayerIgnoreCondition {
            std::string Food;
        };

        bool IsInLayers(std::string_view foodId) const { return GetLayerForFood(foodId) != nullptr; }
        /// This layer or the first below it, depth first, that holds the food; null when none does.
        const DishLayer* GetLayerForFood(std::string_view foodId) const;

        std::string Food;
        /// Drawn at minus this depth.
        float ZPos = 0;
        std::vector<DishLayer> Layers;
        std::vector<DishLayerIgnoreCondition> IgnoreConditions;
    };

    bool IsFoodInDish(std::string_view foodId) const { return Layer.IsInLayers(foodId); }
    const DishLayer* GetLayerForFood(std::string_view foodId) const { return Layer.GetLayerForFood(foodId); }

    std::string Name;
    bool Fun = false;
    DishLayer Layer;
};

/// A name for a set of foods that a customer can order.
struct Alias {
    struct AliasFood {
        std::string Name;
    };

    int GetNumFoods() const { return CountOf(Foods); }
    const AliasFood& GetFood(int index) const { return Foods.at(index); }

    std::string Name;
    /// -1 when it is not set.
    float OrderScale = -1;
    std::vector<AliasFood> Foods;
};

struct Customer {
    std::string Name;
    float Weight = 0;
};

} // namespace GameConfig
