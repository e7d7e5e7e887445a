#pragma once

#include "game/data/config/records/Restaurant.h"
#include "game/data/save/PetInteractionData.h"

#include <optional>

namespace GameConfig {

struct TeaserReward {
    int Level = 0;
    std::string Item;
    int Amount = 0;
};

struct PetInteractionConfig {
    int NumHats = 0;
    int RechargeTime = 0;
    int SuccessPercent = 0;
};

struct PetInteraction {
    /// Throws for a `Type` that is neither of the two.
    PlayerData::PetInteractionData::InteractionType GetInteractionType() const;

    /// "basic" or "training".
    std::string Type;
    std::string Label;
};

struct Pet {
    std::string Id;
    /// The count of stars at which it is rescued.
    int NumStars = 0;
    std::string TrappedNarration;
    std::string Narration;
    bool DisableDismissButton = false;
    bool DisableSanctuaryButton = false;
    std::string StoryClue;
    std::vector<PetInteraction> Interactions;
};

struct GiftItem {
    std::string ItemId;
    int Quantity = 0;
};

/// A crate on the map that holds a renovation.
struct Crate {
    /// The house-wide number of its level, counted from 1.
    int Location = 0;
    std::string Renovation;
    /// The style that a new player starts with; -1 for none.
    int AppliedOption = -1;
    bool LastCrate = false;
    bool FirstCrate = false;
    std::vector<GiftItem> Gifts;
};

/// Another layout of a house's crates, which the engagement service may choose for a player.
struct CrateLocVariant {
    std::string Id;
    std::vector<Crate> Crates;
};

struct ScratcherPrize {
    std::string Name;
    int Amount = 0;
    int Weight = 0;
};

struct ScratcherLevel {
    int Unlock = 0;
    std::vector<ScratcherPrize> Prizes;
};

/// The scratch-and-win tickets of one sublevel.
struct Scratcher {
    int SubLevel = 0;
    std::vector<ScratcherLevel> Levels;
};

/// A habitat: its restaurants in play order, the pets that are rescued there and the features that are restored.
struct House {
    const Restaurant* GetRestaurant(int restaurantNum) const { return FindAt(Restaurants, restaurantNum); }
    const Pet* GetPet(std::string_view id) const { return FindBy(Pets, &Pet::Id, id); }
    const Pet* GetPetForNumStars(int numStars) const { return FindBy(Pets, &Pet::NumStars, numStars); }
    const Renovation* GetRenovation(std::string_view name) const;
    const Clue* GetClue(std::string_view name) const { return FindBy(Clues, &Clue::Name, name); }

    /// The crates in use: the house's own, unless a variant has been chosen.
    const std::vector<Crate>& Crates() const;
    const Crate* GetCrate(int crateNum) const { return FindAt(Crates(), crateNum); }
    const Crate* GetCrate(std::string_view renovation) const;
    const CrateLocVariant* GetCrateLocVariant(std::string_view id) const;
    /// `variant` is one of this house's. Crates that were looked up earlier stay valid.
    void SetCratesToCrateLocVariant(const CrateLocVariant& variant);

    /// The position of a level among all levels of the house, from 0.
    int GetHouseLevelNum(int restaurantNum, int levelNum) const;
    /// The level at such a position, or null.
    const Level* GetLevelFromNumber(int houseLevelNum) const;

    /// Also the key of its save record and the stem of its engagement resources.
    std::string Name;
    /// Houses are numbered without gaps.
    int HouseNum = 0;
    bool HasIntroCutscene = false;
    std::vector<Restaurant> Restaurants;
    GameConfig::PetInteractionConfig PetInteractionConfig;
    std::vector<Pet> Pets;
    /// See `Crates()`.
    std::vector<Crate> OwnCrates;
    std::vector<CrateLocVariant> CrateLocVariants;
    std::vector<Renovation> Renovations;
    std::vector<Scratcher> Scratchers;
    std::vector<Narration> HouseIntroNarrative;
    std::vector<Narration> NextHouseUnlockedNarrative;
    GameConfig::TeaserReward TeaserReward;
    std::vector<Clue> Clues;

private:
    std::optional<std::size_t> _chosenVariant;
};

} // namespace GameConfig
