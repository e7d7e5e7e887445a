/*
 * Turns the back end's dictionary into a running profile. `SavedValues::Read` takes what it can,
 * damaged texts are set aside under other keys, and the houses are then fitted to the config
 * before anything is derived from them. Records of other features go to their handlers, some
 * before `ProgressLoaded` is raised and one after it. The inventory is filled separately, from the
 * repo's defaults and then from a list of items.
 */
#include "engine/assets/Json.h"
#include "game/ads/TASPlugin.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/store/InventoryItemInfoRepo.h"

#include <algorithm>

namespace PlayerData {
namespace {

// Logs and no more; loading goes on whichever version is newer.
void LogVersions(int current, int loaded) {
    Log::Info("<color=yellow>Current save version: {}\nLoaded save version: {}</color>", current, loaded);
    if (current < loaded) {
        Log::Error("This user should be directed to an update screen.");
    } else if (current > loaded) {
        Log::Info("<color=red>This user has updated version. Should ensure game save integrity!</color>");
    }
}

/// Beside the key, under a name that holds nothing else yet.
std::string NameOfCopy(const UserData& data, const DamagedValue& damaged) {
    for (int copy = 1;; ++copy) {
        std::string name = damaged.key + ".damaged" + (copy == 1 ? "" : fmt::format(".{}", copy));
        const auto held = data.find(name);
        // A name that already holds this same text is used again, so loading one damaged value
        // repeatedly does not pile up copies. A second, different text for "avatarData" goes to
        // "avatarData.damaged.2".
        if (held == data.end() || held->second == damaged.text) {
            return name;
        }
    }
}

// The type of the handlers picks the overload: these are not called at all without a saved value.
void HandOver(const UserData& data, const std::string& key, const LoadHandlers::IfSaved& handlers) {
    if (data.contains(key)) {
        handlers.Raise(data.at(key));
    }
}

// These are called in either case, and get `nullopt` for a key that is missing or was damaged.
void HandOver(const UserData& data, const std::string& key, const LoadHandlers::Always& handlers) {
    handlers.Raise(data.contains(key) ? std::optional(data.at(key)) : std::nullopt);
}

} // namespace

std::vector<std::string> Profile::SetUserDataFromDictionary(const UserData& stored) {
    const std::vector<DamagedValue> damaged = _saved.Read(stored);
    UserData data = stored;
    for (const DamagedValue& value : damaged) {
        // Dropped from the copy so that the handlers below treat a damaged value as missing and do
        // not get its text.
        data.erase(value.key);
    }
    SetDamagedValuesAside(stored, damaged);

    const GameConfig::Config& config = *ConfigPlugin::Instance()->GetConfig();
    LogVersions(config.SaveVersion, _saved.saveVersion);
    // Needs the houses that `Read` has just filled, and has to come before the steps below that
    // look into them.
    SyncHousesWithConfig(config);
    OpenFirstRestaurant();
    if (!data.contains(SaveKeys::BundleStoreID)) {
        Write(SaveKeys::BundleStoreID, Json::ToText(_saved.bundleStoreID));
    }

    HandOver(data, SaveKeys::AdUpgrades, LoadHandlers::AdUpgrades);
    HandOver(data, SaveKeys::RecurringEvents, LoadHandlers::RecurringEvents);
    HandOver(data, SaveKeys::SavedSaleData, LoadHandlers::SavedSaleData);
    HandOver(data, SaveKeys::AnimalGraveyardData, LoadHandlers::AnimalGraveyardData);

    // Comes before `CurrentHouseIndex` is set, which takes over the number corrected here.
    SyncMaxHouseUnlocked(config);
    CurrentHouseIndex = MaxHouseUnlocked();
    _lastLevelPlayed = MaxLevelBeat();
    // By now the houses, the current house and the last level are set, so subscribers can rely on
    // them.
    LoadHandlers::ProgressLoaded.Raise();

    HandOver(data, SaveKeys::RotatingSaleData, LoadHandlers::RotatingSaleData);
    if (data.contains(SaveKeys::TasData)) {
        *TASPlugin::SavedData = data.at(SaveKeys::TasData);
    }
    // The caller gets the keys of the values that were replaced by defaults; empty if the whole
    // save could be read.
    std::vector<std::string> keys(damaged.size());
    std::ranges::transform(damaged, keys.begin(), &DamagedValue::key);
    return keys;
}

void Profile::SetDamagedValuesAside(const UserData& stored, const std::vector<DamagedValue>& damaged) {
    // One write, so that no value is replaced unless its copy is kept too.
    UserDataUpdate update;
    for (const DamagedValue& value : damaged) {
        std::string copy = NameOfCopy(stored, value);
        Log::Warning(
            "The saved value of \"{}\" does not read ({}). It is kept as \"{}\", and the default takes its place.",
            value.key, value.reason, copy);
        update.emplace_back(std::move(copy), value.text);
        // The replacement is the text of the member as it stood when the read failed, so the next
        // load finds a value that fits.
        update.emplace_back(value.key, value.replacement);
    }
    if (!update.empty()) {
        UpdateMultiUserDataEvent.Raise(update);
    }
}

void Profile::SetDefaultInventoryData() {
    const InventoryItemInfoRepo& repo = *InventoryItemInfoRepo::Instance();
    for (int index = 0; index < repo.GetNumInventoryItems(); ++index) {
        // An index without info is skipped, so the inventory can be shorter than the repo.
        if (const Ref<InventoryItemInfo> info = repo.GetInventoryItemInfoAtIndex(index)) {
            _inventory.push_back({.Id = info->Id(),
                                  .Name = info->Name(),
                                  .Description = info->Description(),
                                  .Sprite = info->ItemSprite()});
        }
    }
}

// Replaces entries with the same id and appends the others. Entries that the list does not name
// stay, and of two items with one id the later wins.
void Profile::SetInventoryFromList(const std::vector<InventoryItem>& items) {
    for (const InventoryItem& item : items) {
        if (InventoryItem* entry = GetInventoryItem(item.Id)) {
            *entry = item;
        } else {
            _inventory.push_back(item);
        }
    }
    // Once, after the whole list, so that subscribers do not see it half merged.
    InventoryUpdatedEvent.Raise();
}

} // namespace PlayerData
