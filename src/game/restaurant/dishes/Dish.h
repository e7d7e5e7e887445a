#pragma once

#include "engine/scene/Component.h"
#include "game/data/config/records/Kitchen.h"

#include <map>
#include <span>
#include <string>
#include <vector>

class FoodSpriteBank;
class SpriteRenderer;

/// A station's rule that one food, put on a dish that holds a second, turns that second food into a third.
struct DishFoodReplacements {
    static void Describe(Schema<DishFoodReplacements>& schema);

    std::string IncomingFoodId;
    std::string FoodIdToReplace;
    std::string FoodIdToReplaceWith;
};

/// A stack of foods, drawn as layers of sprites: on a plate, in an oven, in an order, or flying from one to another.
/// It is borrowed from the `DishBank`, and its configured dishes decide what may go on it next.
///
/// It draws over the kitchen and the orders, unless it is put below a `SortingGroup`.
class Dish final : public Component {
public:
    static void Describe(Schema<Dish>& schema);

    /// The dishes that this one may become. Whoever borrows it gives these before adding a food.
    void SetConfigs(std::span<const GameConfig::Dish> dishConfigs, std::span<const GameConfig::Mask> maskConfigs);
    void SetSpriteBank(Ref<FoodSpriteBank> spriteBank) { _foodSpriteBank = spriteBank; }
    void SetFoodReplacements(std::vector<DishFoodReplacements> rules) { _foodReplacements = std::move(rules); }

    /// Whether a replacement rule takes the food, or it comes next on some branch of a dish that this may still become.
    bool IsFoodPlaceable(std::string_view foodId) const;
    /// Does not ask whether the food is placeable. A dish whose layers are all used ignores it.
    void AddFood(const std::string& foodId, bool hideFood = false);
    /// False when there is no such food on the dish.
    bool ReplaceFood(std::string_view foodIdToReplace, const std::string& newFoodId);
    /// Takes all foods off, and puts the root back in its place.
    void ResetAll();
    /// Holds these foods and no others.
    void CloneFrom(std::vector<std::string> foods);
    /// Bottom first.
    const std::vector<std::string>& GetFoods() const { return _foods; }

    void HideFood(int index);
    /// Shows every layer; unless `all` is set, the one at `index` stays as it is.
    void UnHideFood(bool all, int index);
    /// Marks the food as one for animals.
    void ShowAnimalLayer();

    /// Of the root that carries the layers: its position in the world and its local scale.
    Vec3 DishPosition() const { return _dishRoot->Position(); }
    void SetPosition(Vec3 position) { _dishRoot->SetPosition(position); }
    Vec2 DishScale() const { return _dishRoot->LocalScale(); }
    void SetScale(Vec2 scale) { _dishRoot->SetLocalScale(scale); }

    /// What the foods would cover in the world at their natural size, without their transparent margins.
    Rect GetBounds() const;
    void DumpBounds() const;

private:
    bool Holds(std::string_view foodId) const;
    const DishFoodReplacements* FindReplacement(std::string_view incomingFoodId) const;
    bool CanStillBecome(const GameConfig::Dish& dish) const;
    bool IsRuledOut(std::string_view foodId, const GameConfig::Dish& dish) const;
    bool CheckIsFoodPlaceable(std::string_view foodId, const GameConfig::Dish::DishLayer& layer) const;

    void CollectZOffsets(const GameConfig::Dish::DishLayer& layer);
    void ShowFood(std::size_t index);
    void ShowMask(const std::string& foodId);

    Ref<Object> _dishRoot;
    std::vector<Ref<SpriteRenderer>> _sprites;
    Ref<SpriteRenderer> _maskSprite;
    Ref<SpriteRenderer> _animalFoodSprite;

    Ref<FoodSpriteBank> _foodSpriteBank;
    std::vector<DishFoodReplacements> _foodReplacements;
    std::vector<GameConfig::Dish> _dishConfigs;
    std::vector<GameConfig::Mask> _maskConfigs;
    std::map<std::string, float> _foodZOffsets;
    std::vector<std::string> _foods;
};
