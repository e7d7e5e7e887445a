/*
 * Finds the picture or mask of a food by building a sprite name from its id and upgrade level.
 * SetLevels has to run first: the lookups by food answer null for any food without a stored level.
 */
#include "game/restaurant/dishes/FoodSpriteBank.h"

#include "engine/scene/Schema.h"
#include "game/data/config/records/Restaurant.h"

REGISTER_COMPONENT(FoodSpriteBank);

void FoodLevelSubstitute::Describe(Schema<FoodLevelSubstitute>& schema) {
    schema.Required("foodId", &FoodLevelSubstitute::FoodId);
    schema.Required("foodIdToSubstituteForLevel", &FoodLevelSubstitute::FoodIdToSubstituteForLevel);
}

void FoodSpriteBank::Describe(Schema<FoodSpriteBank>& schema) {
    schema.Field("sprites", &FoodSpriteBank::_sprites);
    schema.Field("foodLevelSubstitutes", &FoodSpriteBank::_foodLevelSubstitutes);
}

void FoodSpriteBank::SetLevels(const GameConfig::Restaurant& config, const UpgradeLevels& levelOf) {
    for (const GameConfig::Food& food : config.Foods) {
        int level = levelOf(food.Name);
        // The base food is asked only when the food has no upgrade of its own. With -1 for the
        // food and 2 for its base the level is 2; with -1 for both it ends as 0.
        if (const GameConfig::Food* base = config.GetBaseFoodForFood(food.Name); level < 0 && base) {
            level = levelOf(base->Name);
        }
        _foodLevels[food.Name] = std::max(level, 0);
    }
}

// A substitute changes only the level, not the picture's name: X drawn at the level of Y, which is
// 3, looks for "FoodX3" and then "FoodX". Masks use the food's own level.
Asset<Sprite> FoodSpriteBank::GetSprite(std::string_view foodId) const {
    const FoodLevelSubstitute* substitute =
        GameConfig::FindBy(_foodLevelSubstitutes, &FoodLevelSubstitute::FoodId, foodId);
    return FindAtLevel(foodId, substitute ? substitute->FoodIdToSubstituteForLevel : foodId, "");
}

Asset<Sprite> FoodSpriteBank::GetSpriteMask(std::string_view foodId) const {
    return FindAtLevel(foodId, foodId, "_Mask");
}

Asset<Sprite> FoodSpriteBank::FindSprite(std::string_view spriteName) const {
    const auto sprite = std::ranges::find(_sprites, spriteName, &Sprite::ShortName);
    return sprite == _sprites.end() ? nullptr : *sprite;
}

Asset<Sprite> FoodSpriteBank::FindAtLevel(std::string_view foodId, std::string_view levelFoodId,
                                          std::string_view ending) const {
    const auto level = _foodLevels.find(levelFoodId);
    if (level == _foodLevels.end()) {
        return nullptr;
    }
    const Asset<Sprite> sprite = FindSprite(fmt::format("Food{}{}{}", foodId, level->second, ending));
    return sprite ? sprite : FindSprite(fmt::format("Food{}{}", foodId, ending));
}
