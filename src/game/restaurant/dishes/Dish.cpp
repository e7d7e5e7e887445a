/*
 * Keeps an ordered list of food ids and draws the food at position i on sprite layer i, so there
 * are never more foods than layers. Whether a food may come next is answered by walking the trees
 * of the configured dishes against the foods already held. Adding and replacing both end in
 * ShowFood, which needs the sprite bank and reads the depths that SetConfigs collected; both must
 * therefore be set first. ResetAll brings the layers back to their starting state.
 */
#include "game/restaurant/dishes/Dish.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"

REGISTER_COMPONENT(Dish);

namespace {

/// How far each layer lies in front of the one below, unless the configuration gives it a depth.
constexpr float LayerStep = 0.1f;

// Sets the whole local position rather than adding to it, so a configured depth replaces the
// default step.
void BringForward(const SpriteRenderer& layer, float distance) {
    layer.GetObject().SetLocalPosition(Vec3(0, 0, -distance));
}

// Layer 3 comes to lie at z -0.3. Enabling the layer undoes an earlier HideFood.
void Clear(SpriteRenderer& layer, std::size_t index) {
    layer.SetSprite(nullptr);
    layer.SetEnabled(true);
    layer.GetObject().SetLocalScale(1);
    BringForward(layer, LayerStep * static_cast<float>(index));
}

} // namespace

void DishFoodReplacements::Describe(Schema<DishFoodReplacements>& schema) {
    schema.Required("incomingFoodId", &DishFoodReplacements::IncomingFoodId);
    schema.Required("foodIdToReplace", &DishFoodReplacements::FoodIdToReplace);
    schema.Required("foodIdToReplaceWith", &DishFoodReplacements::FoodIdToReplaceWith);
}

void Dish::Describe(Schema<Dish>& schema) {
    schema.Required("dishRoot", &Dish::_dishRoot);
    schema.Required("sprites", &Dish::_sprites);
    schema.Required("maskSprite", &Dish::_maskSprite);
    schema.Required("animalFoodSprite", &Dish::_animalFoodSprite);
}

void Dish::SetConfigs(std::span<const GameConfig::Dish> dishConfigs, std::span<const GameConfig::Mask> maskConfigs) {
    _dishConfigs.assign(dishConfigs.begin(), dishConfigs.end());
    _maskConfigs.assign(maskConfigs.begin(), maskConfigs.end());
    // Depths of the former configuration must not leak into the new one.
    _foodZOffsets.clear();
    for (const GameConfig::Dish& dish : _dishConfigs) {
        CollectZOffsets(dish.Layer);
    }
    _animalFoodSprite->SetEnabled(false);
}

// Walks the whole tree. A depth of 0 counts as not given, and when several layers name the same
// food the last one visited wins.
void Dish::CollectZOffsets(const GameConfig::Dish::DishLayer& layer) {
    if (layer.ZPos != 0) {
        _foodZOffsets[layer.Food] = layer.ZPos;
    }
    for (const GameConfig::Dish::DishLayer& inner : layer.Layers) {
        CollectZOffsets(inner);
    }
}

// A replacement rule is enough by itself. Otherwise one single configured dish has to pass all
// three tests.
bool Dish::IsFoodPlaceable(std::string_view foodId) const {
    return FindReplacement(foodId) || std::ranges::any_of(_dishConfigs, [&](const GameConfig::Dish& dish) {
               return CanStillBecome(dish) && !IsRuledOut(foodId, dish) && CheckIsFoodPlaceable(foodId, dish.Layer);
           });
}

bool Dish::Holds(std::string_view foodId) const {
    return std::ranges::find(_foods, foodId) != _foods.end();
}

// A rule counts only while the food it replaces is on the dish; the first match wins. The pointer
// leads into _foodReplacements, so it is good only until the rules are set again.
const DishFoodReplacements* Dish::FindReplacement(std::string_view incomingFoodId) const {
    const auto rule = std::ranges::find_if(_foodReplacements, [&](const DishFoodReplacements& each) {
        return each.IncomingFoodId == incomingFoodId && Holds(each.FoodIdToReplace);
    });
    return rule == _foodReplacements.end() ? nullptr : &*rule;
}

// True for every dish while no food is held.
bool Dish::CanStillBecome(const GameConfig::Dish& dish) const {
    return std::ranges::all_of(_foods, [&](const std::string& food) { return dish.IsFoodInDish(food); });
}

// A food is ruled out when its own layer lists a food that is already held.
bool Dish::IsRuledOut(std::string_view foodId, const GameConfig::Dish& dish) const {
    const GameConfig::Dish::DishLayer* layer = dish.GetLayerForFood(foodId);
    return layer && std::ranges::any_of(layer->IgnoreConditions, [&](const auto& each) { return Holds(each.Food); });
}

// Descends through the layers already held and compares the food with the first one missing on
// each branch. With A, then B inside it, then C inside that, a dish holding A takes B but not yet
// C.
bool Dish::CheckIsFoodPlaceable(std::string_view foodId, const GameConfig::Dish::DishLayer& layer) const {
    if (!Holds(layer.Food)) {
        return layer.Food == foodId;
    }
    return std::ranges::any_of(layer.Layers, [&](const auto& inner) { return CheckIsFoodPlaceable(foodId, inner); });
}

void Dish::AddFood(const std::string& foodId, bool hideFood) {
    // A replacement uses no new layer, so it is tried before the check for a full stack.
    if (const DishFoodReplacements* rule = FindReplacement(foodId)) {
        ReplaceFood(rule->FoodIdToReplace, rule->FoodIdToReplaceWith);
        return;
    }
    const std::size_t index = _foods.size();
    if (index == _sprites.size()) {
        return;
    }
    _foods.push_back(foodId);
    ShowFood(index);
    if (hideFood) {
        _sprites[index]->SetEnabled(false);
    }
}

// The new food keeps the old one's place: with A and B held, replacing A by C gives C and B, and
// only layer 0 is drawn again.
bool Dish::ReplaceFood(std::string_view foodIdToReplace, const std::string& newFoodId) {
    const auto food = std::ranges::find(_foods, foodIdToReplace);
    if (food == _foods.end()) {
        return false;
    }
    *food = newFoodId;
    ShowFood(food - _foods.begin());
    return true;
}

void Dish::ShowFood(std::size_t index) {
    const std::string& foodId = _foods[index];
    _sprites[index]->SetSprite(_foodSpriteBank->GetSprite(foodId));
    if (const auto offset = _foodZOffsets.find(foodId); offset != _foodZOffsets.end()) {
        BringForward(*_sprites[index], offset->second);
    }
    ShowMask(foodId);
}

// All foods share the one mask sprite: the latest food with a mask sets it, and a food without one
// leaves it as it is.
void Dish::ShowMask(const std::string& foodId) {
    const Asset<Sprite> mask = _foodSpriteBank->GetSpriteMask(foodId);
    if (!mask) {
        return;
    }
    _maskSprite->SetSprite(mask);
    if (const GameConfig::Mask* config = GameConfig::FindBy(_maskConfigs, &GameConfig::Mask::Name, mask->ShortName())) {
        BringForward(*_maskSprite, config->ZPos);
    }
}

void Dish::ResetAll() {
    _foods.clear();
    for (std::size_t index = 0; index < _sprites.size(); ++index) {
        Clear(*_sprites[index], index);
    }
    // Counted as one layer more than the sprites, the mask rests in front of them all.
    Clear(*_maskSprite, _sprites.size());
    _dishRoot->SetLocalPosition(Vec3(0));
    _dishRoot->SetLocalScale(1);
    _animalFoodSprite->SetEnabled(false);
}

// The list is a copy, so a dish can even be given its own GetFoods(), which ResetAll empties.
void Dish::CloneFrom(std::vector<std::string> foods) {
    ResetAll();
    for (const std::string& food : foods) {
        AddFood(food);
    }
}

// An index outside the layers, negative ones included, makes at() throw.
void Dish::HideFood(int index) {
    _sprites.at(index)->SetEnabled(false);
}

void Dish::UnHideFood(bool all, int index) {
    for (int layer = 0; layer < std::ssize(_sprites); ++layer) {
        if (all || layer != index) {
            _sprites[layer]->SetEnabled(true);
        }
    }
}

void Dish::ShowAnimalLayer() {
    _animalFoodSprite->SetEnabled(true);
}

Rect Dish::GetBounds() const {
    // Starting from a rectangle at the origin gives even an empty dish some bounds. Hidden layers
    // count too, since only their sprites are asked for.
    Rect bounds = Rect::Around(Vec2(0), Vec2(1));
    for (const Ref<SpriteRenderer>& layer : _sprites) {
        if (const Asset<Sprite>& sprite = layer->GetSprite()) {
            bounds = bounds.Union(sprite->TrimmedBounds());
        }
    }
    const Vec2 root = DishPosition();
    return {root + bounds.min, root + bounds.max};
}

void Dish::DumpBounds() const {
    const Rect bounds = GetBounds();
    Log::Info("Bounds: ({}, {}) to ({}, {})", bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
}
