#pragma once

#include "engine/core/Ref.h"

#include <string>

class DishBank;
class FoodSpriteBank;
class Restaurant;

namespace GameConfig {
class Config;
struct Restaurant;
struct Sublevel;
} // namespace GameConfig

/// The description of the level being played. There is one, which the `Restaurant` owns and everybody shares.
struct RestaurantInit final : Owner {
    std::string HouseId;
    /// The next three count from 0.
    int RestaurantNum = 0;
    int LevelNum = 0;
    int SublevelIndex = 0;

    Ref<::Restaurant> Restaurant;
    const GameConfig::Config* Config = nullptr;
    const GameConfig::Restaurant* RestaurantConfig = nullptr;
    const GameConfig::Sublevel* Sublevel = nullptr;
    Ref<::FoodSpriteBank> FoodSpriteBank;
    Ref<::DishBank> DishBank;

    /// "money", "dishes" or "likes".
    std::string Target;
    /// "not_away_visitors", "not_overcook", "dont_use_trash", or empty.
    std::string Limit;
    /// Set while a tutorial may still have something to say about the level; new-food pop-ups wait for it to clear.
    bool NewGoal = true;
};
