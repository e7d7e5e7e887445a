#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>

namespace GameConfig {
struct Restaurant;
}

/// Lets a food be drawn at the upgrade level of another.
struct FoodLevelSubstitute {
    static void Describe(Schema<FoodLevelSubstitute>& schema);

    std::string FoodId;
    std::string FoodIdToSubstituteForLevel;
};

/// A kitchen's pictures of its foods, at the levels to which the player has upgraded them. The food X at level 2 is the
/// sprite "FoodX2", or else "FoodX"; its mask has "_Mask" after either name.
class FoodSpriteBank final : public Component {
public:
    /// Answers the player's level of an upgrade, or -1 when there is no such upgrade.
    using UpgradeLevels = std::function<int(const std::string&)>;

    static void Describe(Schema<FoodSpriteBank>& schema);

    /// Gives each food the level of its own upgrade, or else that of its base food.
    void SetLevels(const GameConfig::Restaurant& config, const UpgradeLevels& levelOf);

    /// Null for a food that the restaurant does not have, or that has no picture.
    Asset<Sprite> GetSprite(std::string_view foodId) const;
    Asset<Sprite> GetSpriteMask(std::string_view foodId) const;
    /// By its name without the folder.
    Asset<Sprite> FindSprite(std::string_view spriteName) const;

private:
    Asset<Sprite> FindAtLevel(std::string_view foodId, std::string_view levelFoodId, std::string_view ending) const;

    std::vector<Asset<Sprite>> _sprites;
    std::vector<FoodLevelSubstitute> _foodLevelSubstitutes;

    std::map<std::string, int, std::less<>> _foodLevels;
};
