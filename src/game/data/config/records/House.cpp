/*
 * Answers lookups on one house: its renovations, its crates and its levels. Crate lookups go
 * through `Crates()`, so choosing a variant changes what they search. The two level methods
 * convert between a restaurant's own level index and a house-wide one.
 */
#include "game/data/config/records/House.h"

#include <stdexcept>

namespace GameConfig {

PlayerData::PetInteractionData::InteractionType PetInteraction::GetInteractionType() const {
    using enum PlayerData::PetInteractionData::InteractionType;
    if (Type != "basic" && Type != "training") {
        throw std::runtime_error("Invalid type");
    }
    return Type == "basic" ? Basic : Training;
}

const Renovation* House::GetRenovation(std::string_view name) const {
    return FindBy(Renovations, &Renovation::Name, name);
}

// `at` throws if the variants have shrunk since the choice was made.
const std::vector<Crate>& House::Crates() const {
    return _chosenVariant ? CrateLocVariants.at(*_chosenVariant).Crates : OwnCrates;
}

const Crate* House::GetCrate(std::string_view renovation) const {
    return FindBy(Crates(), &Crate::Renovation, renovation);
}

const CrateLocVariant* House::GetCrateLocVariant(std::string_view id) const {
    return FindBy(CrateLocVariants, &CrateLocVariant::Id, id);
}

void House::SetCratesToCrateLocVariant(const CrateLocVariant& variant) {
    // Kept as an index rather than a pointer, so a copied house refers to its own variants.
    _chosenVariant = &variant - CrateLocVariants.data();
}

// With restaurants of 10 and 12 levels, restaurant 1 and level 3 give 10 + 3 = 13. A restaurant
// number past the end adds up all of them.
int House::GetHouseLevelNum(int restaurantNum, int levelNum) const {
    for (int earlier = 0; earlier < std::min(restaurantNum, CountOf(Restaurants)); ++earlier) {
        levelNum += Restaurants[earlier].GetNumLevels();
    }
    return levelNum;
}

// Reverses `GetHouseLevelNum`: 13 is not below 10, so it becomes 3 in the second restaurant. A
// negative number ends as null in `GetLevel`.
const Level* House::GetLevelFromNumber(int houseLevelNum) const {
    for (const Restaurant& restaurant : Restaurants) {
        if (houseLevelNum < restaurant.GetNumLevels()) {
            return restaurant.GetLevel(houseLevelNum);
        }
        houseLevelNum -= restaurant.GetNumLevels();
    }
    return nullptr;
}

} // namespace GameConfig
