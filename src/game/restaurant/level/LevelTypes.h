#pragma once

/// What counts toward a level's goal.
enum class LevelTargetType { Money, Dishes, Likes };

enum class LevelFailType { None, OutOfCustomers, OutOfTime, LostACustomer, BurntDish, UsedTrash };

/// What kind of thing a machine serves.
enum class MachineCategory { None, Drink, Dish };
