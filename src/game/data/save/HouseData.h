#pragma once

#include "game/data/save/PetInteractionData.h"

#include <deque>
#include <string>

namespace GameConfig {
struct House;
}

// A look-up answers the first match, or null. The lists are deques so that what it answers stays valid as they grow.
namespace PlayerData {

struct UpgradeData {
    void Describe(Json::Fields& fields);

    std::string Name;
    /// How many steps have been bought.
    int Level = 0;
    bool FoodUnlockPopUpShown = false;
};

struct RestaurantData {
    enum class RestaurantState { Unavailable, Locked, Available };

    void Describe(Json::Fields& fields);
    int NumUnlockedLevels() const { return State == RestaurantState::Available ? LastLevelUnlocked + 1 : 0; }
    UpgradeData* GetUpgrade(std::string_view name);

    RestaurantState State = RestaurantState::Unavailable;
    std::string Theme;
    /// The position of the furthest open level.
    int LastLevelUnlocked = 0;
    std::deque<UpgradeData> Upgrades;
};

struct PetData {
    enum class PetState { Unavailable, Rescuing, Collected, Dead };

    void Describe(Json::Fields& fields);
    void EnsureInteractionsExist();
    PetInteractionData* GetInteraction(PetInteractionData::InteractionType type);
    /// Training does not count.
    bool AreAnyInteractionsAvailable() const;

    std::string Id;
    PetState State = PetState::Unavailable;
    std::string DisplayName;
    /// The zero date until the player has renamed it.
    DateTime NameLastChanged;
    std::deque<PetInteractionData> Interactions;
};

struct CrateData {
    enum class CrateState { Locked, Available, InProgress, Collected };

    void Describe(Json::Fields& fields);

    /// The house-wide number of its level.
    int Location = 0;
    CrateState State = CrateState::Locked;
    std::string Renovation;
    /// The chosen style; -1 while there is none.
    int AppliedOption = -1;
    bool LastCrate = false;
    bool FirstCrate = false;
};

struct PetInteractResult {
    bool Success = false;
    int NumHatsAwarded = 0;
};

/// The player's progress in one house, saved whole under its name. Whoever changes a member stores the record with
/// `Profile::SetHouse`; the operations below that change it do so themselves.
struct HouseData {
    void Describe(Json::Fields& fields);

    RestaurantData* GetRestaurant(int position);
    RestaurantData* GetNextRestaurantAfter(const RestaurantData& restaurant);
    /// The position of the furthest open restaurant; -1 when none is open.
    int GetLastRestaurantUnlocked() const;
    /// The house-wide position of the last open level; -1 when none is open.
    int GetLastLevelUnlocked() const;
    /// How many of the house's levels the player has won in that sublevel.
    int SubLevelCount(int sublevel) const;

    PetData* GetPet(std::string_view petId);
    /// In the configuration's order.
    PetData* GetNextPetToBeRescued();
    void SetPetDisplayName(std::string_view petId, const std::string& name);
    bool CanInteractWithPet(PetData& pet, PetInteractionData::InteractionType type) const;
    /// The first time always pays chef hats, and later ones by chance. The pet then has to recharge.
    PetInteractResult InteractWithPet(PetData& pet, PetInteractionData::InteractionType type);

    CrateData* GetCrate(int position);
    CrateData* GetCrate(std::string_view renovation);
    CrateData* GetCrateAtLevel(int location);
    /// In the configuration's order.
    CrateData* GetFirstLockedCrate();
    CrateData* GetNextCrateAfter(const CrateData& crate);
    /// Whether every crate has been collected.
    bool IsHouseComplete() const;
    /// The share of the crates that have been collected, from 0 to 1.
    float GetPercentComplete() const;

    std::string Name;
    bool TeaserRewardCollected = false;
    std::deque<RestaurantData> Restaurants;
    std::deque<PetData> Pets;
    std::deque<CrateData> Crates;

private:
    const GameConfig::House* ConfigHouse() const;
};

} // namespace PlayerData
