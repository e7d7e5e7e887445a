/*
 * Maps houses to the sanctuary scenes that show them, from a list of entries read as data. The
 * lookups by habitat go through IndexOfHabitat, which answers a position, and GetSanctuaryEntry,
 * which turns a position into an entry or null. The order of the entries matters, because the
 * number of unlocked sanctuaries is counted from the front.
 */
#include "game/foundation/states/SanctuaryState.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(SanctuaryState);

void SanctuaryStateEntry::Describe(Schema<SanctuaryStateEntry>& schema) {
    schema.Required("scene", &SanctuaryStateEntry::SanctuarySceneName);
    schema.Required("habitats", &SanctuaryStateEntry::HabitatsInSanctuary);
}

void SanctuaryState::Describe(Schema<SanctuaryState>& schema) {
    schema.Inherit<AbstractGameState>();
    schema.Required("sanctuaries", &SanctuaryState::_sanctuaryEntries);
}

// Other methods call front() on the list and on an entry's habitats without a test of their own,
// so neither may be empty.
void SanctuaryState::Validate() const {
    const auto isEmpty = [](const SanctuaryStateEntry& entry) { return entry.HabitatsInSanctuary.empty(); };
    if (_sanctuaryEntries.empty() || std::ranges::any_of(_sanctuaryEntries, isEmpty)) {
        throw std::invalid_argument("there must be a sanctuary, and each must hold a habitat");
    }
}

void SanctuaryState::ChooseScene() {
    const std::string& house = RestaurantRoundInfo::Instance()->CurrentHouse;
    const SanctuaryStateEntry* entry = GetSanctuaryEntry(IndexOfHabitat(house));
    if (!entry) {
        Log::Error("No sanctuary holds the house {}", house);
        // A house that no entry lists still gets a scene, that of the first sanctuary.
        entry = &_sanctuaryEntries.front();
    }
    SetMainScene(entry->SanctuarySceneName);
}

int SanctuaryState::IndexOfHabitat(std::string_view habitat) const {
    const auto holds = [habitat](const SanctuaryStateEntry& entry) {
        return std::ranges::count(entry.HabitatsInSanctuary, habitat) > 0;
    };
    // When nothing matches, find_if gives the end, so the result is the list's size: 3 for three
    // entries, which GetSanctuaryEntry then answers with null. A habitat listed twice belongs to
    // the earlier entry.
    return static_cast<int>(std::ranges::find_if(_sanctuaryEntries, holds) - _sanctuaryEntries.begin());
}

const SanctuaryStateEntry* SanctuaryState::GetSanctuaryEntry(int index) const {
    return index >= 0 && index < std::ssize(_sanctuaryEntries) ? &_sanctuaryEntries[index] : nullptr;
}

std::string SanctuaryState::GetDefaultHouseForSanctuary(int index) const {
    const SanctuaryStateEntry* entry = GetSanctuaryEntry(index);
    return entry ? entry->HabitatsInSanctuary.front() : "";
}

std::string SanctuaryState::GetDefaultHouseForSanctuary(std::string_view sceneName) const {
    const auto entry = std::ranges::find(_sanctuaryEntries, sceneName, &SanctuaryStateEntry::SanctuarySceneName);
    return GetDefaultHouseForSanctuary(static_cast<int>(entry - _sanctuaryEntries.begin()));
}

std::string SanctuaryState::GetSanctuarySceneForHabitat(std::string_view habitat) const {
    const SanctuaryStateEntry* entry = GetSanctuaryEntry(IndexOfHabitat(habitat));
    return entry ? entry->SanctuarySceneName : "";
}

int SanctuaryState::GetNumUnlockedSanctuaries() const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    const GameConfig::House* house = config && player ? config->GetHouse(player->MaxHouseUnlocked()) : nullptr;
    // A highest house in the second entry has index 1 and gives 2. One that is in no entry would
    // give 4 out of three entries, so the result is capped at 3. Without a config, a profile or a
    // house, the answer is 1.
    return house ? std::min(IndexOfHabitat(house->Name) + 1, static_cast<int>(_sanctuaryEntries.size())) : 1;
}
