#include "engine/assets/Json.h"
#include "game/ads/TASPlugin.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/store/InventoryItemInfoRepo.h"

namespace PlayerData {
namespace {

void LogVersions(int current, int loaded) {
    Log::Info("<color=yellow>Current save version: {}\nLoaded save version: {}</color>", current, loaded);
    if (current < loaded) {
        Log::Error("This user should be directed to an update screen.");
    } else if (current > loaded) {
        Log::Info("<color=red>This user has updated version. Should ensure game save integrity!</color>");
    }
}

void HandOver(const UserData& data, const std::string& key, const LoadHandlers::IfSaved& handlers) {
    if (data.contains(key)) {
        handlers.Raise(data.at(key));
    }
}

void HandOver(const UserData& data, const std::string& key, const LoadHandlers::Always& handlers) {
    handlers.Raise(data.contains(key) ? std::optional(data.at(key)) : std::nullopt);
}

} // namespace

bool Profile::SetUserDataFromDictionary(const UserData& data) {
    // Read into a copy: going on with defaults in place of a damaged value would overwrite real progress.
    SavedValues loaded = _saved;
    try {
        loaded.Read(data);
    } catch (const DamagedSave& damage) {
        Log::Error("{}", damage.what());
        return false;
    }
    _saved = std::move(loaded);

    const GameConfig::Config& config = *ConfigPlugin::Instance()->GetConfig();
    LogVersions(config.SaveVersion, _saved.saveVersion);
    SyncHousesWithConfig(config);
    OpenFirstRestaurant();
    if (!data.contains(SaveKeys::BundleStoreID)) {
        Write(SaveKeys::BundleStoreID, Json::ToText(_saved.bundleStoreID));
    }

    HandOver(data, SaveKeys::AdUpgrades, LoadHandlers::AdUpgrades);
    HandOver(data, SaveKeys::RecurringEvents, LoadHandlers::RecurringEvents);
    HandOver(data, SaveKeys::SavedSaleData, LoadHandlers::SavedSaleData);
    HandOver(data, SaveKeys::AnimalGraveyardData, LoadHandlers::AnimalGraveyardData);

    SyncMaxHouseUnlocked(config);
    CurrentHouseIndex = MaxHouseUnlocked();
    _lastLevelPlayed = MaxLevelBeat();
    LoadHandlers::ProgressLoaded.Raise();

    HandOver(data, SaveKeys::RotatingSaleData, LoadHandlers::RotatingSaleData);
    if (data.contains(SaveKeys::TasData)) {
        *TASPlugin::SavedData = data.at(SaveKeys::TasData);
    }
    return true;
}

void Profile::SetDefaultInventoryData() {
    const InventoryItemInfoRepo& repo = *InventoryItemInfoRepo::Instance();
    for (int index = 0; index < repo.GetNumInventoryItems(); ++index) {
        if (const Ref<InventoryItemInfo> info = repo.GetInventoryItemInfoAtIndex(index)) {
            _inventory.push_back({.Id = info->Id(),
                                  .Name = info->Name(),
                                  .Description = info->Description(),
                                  .Sprite = info->ItemSprite()});
        }
    }
}

void Profile::SetInventoryFromList(const std::vector<InventoryItem>& items) {
    for (const InventoryItem& item : items) {
        if (InventoryItem* entry = GetInventoryItem(item.Id)) {
            *entry = item;
        } else {
            _inventory.push_back(item);
        }
    }
    InventoryUpdatedEvent.Raise();
}

} // namespace PlayerData
