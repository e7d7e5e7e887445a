/*
 * Holds, for each feature of a house, the named options with their icons, and loads that table
 * from an asset bundle. LoadForHouse starts the load and Loaded takes the asset out of the
 * finished operation; both log a failure and leave the null for the caller to handle. Two further
 * methods fill the table: GrabOptions rebuilds it from the features in the scene, and
 * OptionNamesFromFilesNames then names the options after their icons.
 */
#include "game/renovation/UpgradeOptions.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/UpgradeableFeature.h"

#include <algorithm>

REGISTER_DATA_ASSET(UpgradeOptionsSO);

void UpgradeOptionsInfo::Describe(Schema<UpgradeOptionsInfo>& schema) {
    schema.Required("name", &UpgradeOptionsInfo::Name);
    schema.Field("icon", &UpgradeOptionsInfo::Icon);
}

void UpgradeOptionsContainer::Describe(Schema<UpgradeOptionsContainer>& schema) {
    schema.Required("upgradeName", &UpgradeOptionsContainer::UpgradeName);
    schema.Required("options", &UpgradeOptionsContainer::Options);
}

void UpgradeOptionsSO::Describe(Schema<UpgradeOptionsSO>& schema) {
    schema.Required("upgradeHolderSprite", &UpgradeOptionsSO::_upgradeHolderSprite);
    schema.Required("upgrades", &UpgradeOptionsSO::_upgrades);
}

std::string UpgradeOptionsSO::AssetNameFor(std::string_view houseId) {
    // A house "Barn" gives "baroptions" with its own letters kept, that is "barnoptions".
    return Strings::ToLower(houseId) + "options";
}

AssetBundles::AssetBundleManager::Operation UpgradeOptionsSO::LoadForHouse(std::string_view houseId) {
    const std::string name = AssetNameFor(houseId);
    // The bundle and the asset inside it carry the same name.
    AssetBundles::AssetBundleManager::Operation load = AssetBundles::AssetBundleManager::LoadAssetAsync(name, name);
    if (!load) {
        Log::Error("Couldn't load asset: {} ", name);
    }
    return load;
}

Ref<UpgradeOptionsSO> UpgradeOptionsSO::Loaded(const AssetBundles::AssetBundleLoadOperation& load,
                                               std::string_view houseId) {
    const Ref<UpgradeOptionsSO> asset = load.GetAsset<UpgradeOptionsSO>();
    if (!asset) {
        Log::Error("Couldn't load asset: {} ", AssetNameFor(houseId));
    }
    return asset;
}

const UpgradeOptionsContainer* UpgradeOptionsSO::GetOptionsOrComplain(std::string_view upgradeName) const {
    const UpgradeOptionsContainer* options = GetOptions(upgradeName);
    if (!options) {
        Log::Error("Didn't find options for :{}", upgradeName);
    }
    return options;
}

const UpgradeOptionsContainer* UpgradeOptionsSO::GetOptions(std::string_view upgradeName) const {
    const auto found = std::ranges::find(_upgrades, upgradeName, &UpgradeOptionsContainer::UpgradeName);
    // The pointer leads into the table itself, so it must not be kept across GrabOptions, which
    // clears the table. Of two entries with the same name the first is found.
    return found == _upgrades.end() ? nullptr : &*found;
}

void UpgradeOptionsSO::GrabOptions() {
    _reference = Scenes::FindComponent<HomeUpgradeController>();
    if (!_reference) {
        Log::Warning("Didn't find a home upgrade controller");
        // Leaving before the clear keeps the present table when the scene has no controller.
        return;
    }
    // Everything entered so far is dropped, icons included, so icons have to be assigned after
    // this step and before the options are named from them.
    _upgrades.clear();
    for (const Ref<UpgradeableFeature>& feature : _reference->Upgrades()) {
        UpgradeOptionsContainer& container = _upgrades.emplace_back();
        container.UpgradeName = feature->UpgradeName();
        // Option numbers start at 1, so the first placeholder reads "Option 1".
        for (int option = 1; option <= OptionsPerFeature; ++option) {
            container.Options.push_back({.Name = fmt::format("Option {}", option)});
        }
    }
}

void UpgradeOptionsSO::OptionNamesFromFilesNames() {
    for (UpgradeOptionsContainer& container : _upgrades) {
        for (UpgradeOptionsInfo& option : container.Options) {
            // An option without an icon keeps the name it has.
            if (option.Icon) {
                const std::string_view name = option.Icon->ShortName();
                // The name is what follows the last dash: "Sofa - Red" has it at index 5, the rest
                // is " Red", and trimming leaves "Red". Without a dash rfind returns npos, adding
                // 1 wraps round to 0, and the whole name is used.
                option.Name = std::string(Strings::Trim(name.substr(name.rfind('-') + 1)));
            }
        }
    }
}
