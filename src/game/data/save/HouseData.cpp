/*
 * Keeps a player's progress in one house: restaurants, pets and crates. The saved records hold
 * only state, so methods that need rules or play order fetch the house's config by name and match
 * entries by pet id or renovation. Without that config they find nothing, count zero or refuse.
 * Changes to pets are written back by passing the whole house to the profile. Lookups return
 * pointers into the house's own lists, so edits through them change this object but save nothing
 * by themselves.
 */
#include "game/data/save/HouseData.h"

#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

using GameConfig::FindAt;
using GameConfig::FindBy;

namespace PlayerData {
namespace {

using InteractionType = PetInteractionData::InteractionType;
using InteractionState = PetInteractionData::InteractionState;

// Finds the record by address, so it must be an element of the list and not a copy. In a list of
// three, the record at 1 gives the one at 2; the last gives position 3, which is null, and a
// stranger gives 4, null as well.
template <class Record>
Record* FindAfter(std::deque<Record>& list, const Record& record) {
    const auto found = std::ranges::find_if(list, [&](const Record& each) { return &each == &record; });
    return FindAt(list, static_cast<int>(found - list.begin()) + 1);
}

bool Offers(const GameConfig::House& house, std::string_view petId, InteractionType type) {
    const GameConfig::Pet* pet = house.GetPet(petId);
    // Counting visits all entries, so one with an invalid `Type` throws even when a match came
    // before it.
    return pet && std::ranges::count(pet->Interactions, type, &GameConfig::PetInteraction::GetInteractionType) > 0;
}

int RollHats(const PetInteractionData& interaction, const GameConfig::PetInteractionConfig& rules) {
    // The first interaction pays whatever the odds, and draws no random number. This relies on
    // `NumInteractions` being raised only after the roll.
    const bool pays = interaction.NumInteractions == 0 || Random::Shared().Range(0, 100) < rules.SuccessPercent;
    return pays ? rules.NumHats : 0;
}

// Reads the hat balance from the profile when called, so it belongs after the award.
void ReportInteraction(const Profile& profile, const PetData& pet, InteractionType type, int hats) {
    const AnalyticParameters parameters{
        {"petId", pet.Id},
        {"interactionType", EnumName(type)},
        {"numHatsAwarded", std::to_string(hats)},
        {"hatBalance", std::to_string(profile.PremiumMoney())},
        {"maxLevelBeat", profile.MaxLevelBeat()},
        {"daysActive", std::to_string(profile.DaysActive())},
    };
    PluginManager::GetPlugin<AnalyticSystem>()->ReportEvent("SANCTUARY.PET.INTERACT", parameters);
}

auto CountCollected(const std::deque<CrateData>& crates) {
    return std::ranges::count(crates, CrateData::CrateState::Collected, &CrateData::State);
}

} // namespace

void UpgradeData::Describe(Json::Fields& fields) {
    fields("Name", Name);
    fields("Level", Level);
    fields("FoodUnlockPopUpShown", FoodUnlockPopUpShown);
}

void RestaurantData::Describe(Json::Fields& fields) {
    fields("State", State);
    fields("Theme", Theme);
    fields("LastLevelUnlocked", LastLevelUnlocked);
    fields("Upgrades", Upgrades);
}

UpgradeData* RestaurantData::GetUpgrade(std::string_view name) {
    return FindBy(Upgrades, &UpgradeData::Name, name);
}

void PetData::Describe(Json::Fields& fields) {
    fields("Id", Id);
    fields("State", State);
    fields("DisplayName", DisplayName);
    fields("NameLastChanged", NameLastChanged);
    fields("Interactions", Interactions);
}

// Adds only the kinds that are missing, so it can be called again without making duplicates or
// resetting a recharge.
void PetData::EnsureInteractionsExist() {
    for (const InteractionType type : {InteractionType::Basic, InteractionType::Training}) {
        if (!GetInteraction(type)) {
            Interactions.push_back(PetInteractionData::CreateDefault(type));
        }
    }
}

PetInteractionData* PetData::GetInteraction(InteractionType type) {
    return FindBy(Interactions, &PetInteractionData::Type, type);
}

// Training is left out: a pet with nothing but training available gives false here, though
// `CanInteractWithPet` still accepts that training.
bool PetData::AreAnyInteractionsAvailable() const {
    return std::ranges::any_of(Interactions, [](const PetInteractionData& interaction) {
        return interaction.State == InteractionState::Available && interaction.Type != InteractionType::Training;
    });
}

void CrateData::Describe(Json::Fields& fields) {
    fields("Location", Location);
    fields("State", State);
    fields("Renovation", Renovation);
    fields("AppliedOption", AppliedOption);
    fields("LastCrate", LastCrate);
    fields("FirstCrate", FirstCrate);
}

void HouseData::Describe(Json::Fields& fields) {
    fields("Name", Name);
    fields("TeaserRewardCollected", TeaserRewardCollected);
    fields("Restaurants", Restaurants);
    fields("Pets", Pets);
    fields("Crates", Crates);
}

// Null when no config is loaded or when it has no house of this name, so each caller checks.
const GameConfig::House* HouseData::ConfigHouse() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? config->GetHouse(Name) : nullptr;
}

RestaurantData* HouseData::GetRestaurant(int position) {
    return FindAt(Restaurants, position);
}

RestaurantData* HouseData::GetNextRestaurantAfter(const RestaurantData& restaurant) {
    return FindAfter(Restaurants, restaurant);
}

// Searches from the end, so an unavailable restaurant before the last available one does not
// matter. Gives -1 when none is available.
int HouseData::GetLastRestaurantUnlocked() const {
    int position = GameConfig::CountOf(Restaurants) - 1;
    while (position >= 0 && Restaurants[position].State != RestaurantData::RestaurantState::Available) {
        --position;
    }
    return position;
}

int HouseData::GetLastLevelUnlocked() const {
    // Starting at -1 turns a count into a position from 0: 10 and 3 unlocked levels give 12, and
    // none gives -1.
    int position = -1;
    for (const RestaurantData& restaurant : Restaurants) {
        position += restaurant.NumUnlockedLevels();
    }
    return position;
}

// Works the count out from the player's progress instead of storing it: each level below the
// profile's level index counts if it lies in this house and has this sublevel number.
int HouseData::SubLevelCount(int sublevel) const {
    const GameConfig::House* house = ConfigHouse();
    if (!house) {
        return 0;
    }
    // Cannot be null here, since `ConfigHouse` has just found a house in it.
    const GameConfig::Config& config = *ConfigPlugin::Current();
    // The clamp keeps the loop inside the config when the player's index lies beyond its last
    // level.
    const int levelsWon = std::min(Profile::Instance()->LevelIndex(), config.GetNumLevels());
    int count = 0;
    for (int index = 0; index < levelsWon; ++index) {
        const LevelInfo won(config.GetLevel(index));
        if (won.IsValid && won.House == house->HouseNum && won.Sublevel == sublevel) {
            ++count;
        }
    }
    return count;
}

PetData* HouseData::GetPet(std::string_view petId) {
    return FindBy(Pets, &PetData::Id, petId);
}

// The config's order decides who is next, not the order of the saved pets. A configured pet
// without a saved record is passed over.
PetData* HouseData::GetNextPetToBeRescued() {
    if (const GameConfig::House* house = ConfigHouse()) {
        for (const GameConfig::Pet& configured : house->Pets) {
            if (PetData* pet = GetPet(configured.Id); pet && pet->State == PetData::PetState::Unavailable) {
                return pet;
            }
        }
    }
    return nullptr;
}

void HouseData::SetPetDisplayName(std::string_view petId, const std::string& name) {
    // An unknown pet or an unchanged name causes no save.
    if (PetData* pet = GetPet(petId); pet && pet->DisplayName != name) {
        pet->DisplayName = name;
        Profile::Instance()->SetHouse(*this);
    }
}

// Looks at the saved state only; whether the config offers the interaction is checked in
// `InteractWithPet`.
bool HouseData::CanInteractWithPet(PetData& pet, InteractionType type) const {
    const PetInteractionData* interaction = pet.GetInteraction(type);
    return interaction && interaction->State == InteractionState::Available;
}

PetInteractResult HouseData::InteractWithPet(PetData& pet, InteractionType type) {
    const GameConfig::House* house = ConfigHouse();
    // All checks come before the first change, so a refused interaction awards nothing and starts
    // no recharge.
    if (!CanInteractWithPet(pet, type) || !house || !Offers(*house, pet.Id, type)) {
        return {};
    }
    Profile& profile = *Profile::Instance();
    PetInteractionData& interaction = *pet.GetInteraction(type);
    const int hats = RollHats(interaction, house->PetInteractionConfig);
    if (hats > 0) {
        profile.AwardPremiumMoney(hats);
    }
    // The recharge and the count must be in place before `SetHouse`, or the house would be handed
    // over with the interaction still available.
    interaction.SetState(InteractionState::Recharging);
    ++interaction.NumInteractions;
    profile.SetHouse(*this);
    ReportInteraction(profile, pet, type, hats);
    return {.Success = true, .NumHatsAwarded = hats};
}

CrateData* HouseData::GetCrate(int position) {
    return FindAt(Crates, position);
}

CrateData* HouseData::GetCrate(std::string_view renovation) {
    return FindBy(Crates, &CrateData::Renovation, renovation);
}

// Searches by the stored `Location`, whereas `GetCrate(int)` takes a position in the list.
CrateData* HouseData::GetCrateAtLevel(int location) {
    return FindBy(Crates, &CrateData::Location, location);
}

CrateData* HouseData::GetFirstLockedCrate() {
    if (const GameConfig::House* house = ConfigHouse()) {
        // Goes through the crates in use, so a chosen layout variant sets the order. Matching by
        // renovation finds the saved crate wherever the variant places it.
        for (const GameConfig::Crate& configured : house->Crates()) {
            if (CrateData* crate = GetCrate(configured.Renovation);
                crate && crate->State == CrateData::CrateState::Locked) {
                return crate;
            }
        }
    }
    return nullptr;
}

// Follows the saved order, which need not be the config order that `GetFirstLockedCrate` uses.
CrateData* HouseData::GetNextCrateAfter(const CrateData& crate) {
    return FindAfter(Crates, crate);
}

bool HouseData::IsHouseComplete() const {
    // A house without crates counts as complete, in line with the 1 that `GetPercentComplete`
    // gives for it.
    return CountCollected(Crates) == std::ssize(Crates);
}

// A fraction from 0 to 1, not a percentage: 3 of 4 crates collected give 0.75. The empty case is
// answered first to avoid dividing by zero.
float HouseData::GetPercentComplete() const {
    return Crates.empty() ? 1 : static_cast<float>(CountCollected(Crates)) / static_cast<float>(Crates.size());
}

} // namespace PlayerData
