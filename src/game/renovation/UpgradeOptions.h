#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/DataAsset.h"
#include "game/foundation/bundles/AssetBundleManager.h"

#include <string>
#include <vector>

class HomeUpgradeController;
class Sprite;

/// The name and icon of one decoration option.
struct UpgradeOptionsInfo {
    static void Describe(Schema<UpgradeOptionsInfo>& schema);

    std::string Name;
    Asset<Sprite> Icon;
};

/// The options of one feature, by option number.
struct UpgradeOptionsContainer {
    static void Describe(Schema<UpgradeOptionsContainer>& schema);

    std::string UpgradeName;
    std::vector<UpgradeOptionsInfo> Options;
};

/// A house's decoration options: what each option of each feature is called and looks like in a menu. It ships in a
/// bundle of its own, "{house}options" with the house id in lower case, and has that name too.
class UpgradeOptionsSO final : public DataAsset {
public:
    static void Describe(Schema<UpgradeOptionsSO>& schema);

    /// The asset's name and its bundle's, for a house id.
    static std::string AssetNameFor(std::string_view houseId);
    /// Starts loading the house's asset from its bundle. Null, with the error logged, when no load could begin.
    static AssetBundles::AssetBundleManager::Operation LoadForHouse(std::string_view houseId);
    /// What a finished load brought; null, with the error logged, when it brought nothing.
    static Ref<UpgradeOptionsSO> Loaded(const AssetBundles::AssetBundleLoadOperation& load, std::string_view houseId);

    /// The first container of that feature, or null.
    const UpgradeOptionsContainer* GetOptions(std::string_view upgradeName) const;
    /// The same, with the error logged when there is none.
    const UpgradeOptionsContainer* GetOptionsOrComplain(std::string_view upgradeName) const;
    /// Drawn behind every option icon.
    const Asset<Sprite>& UpgradeHolderSprite() const { return _upgradeHolderSprite; }
    const std::vector<UpgradeOptionsContainer>& Upgrades() const { return _upgrades; }

    // For whoever lays out a house's options.
    /// Starts the list afresh from the renovation controller of the loaded scenes: each of its features gets three
    /// options, "Option 1" to "Option 3", without icons.
    void GrabOptions();
    /// Names each option after its icon: the part of the icon's name after its last "-", trimmed.
    void OptionNamesFromFilesNames();

private:
    static constexpr int OptionsPerFeature = 3;

    Asset<Sprite> _upgradeHolderSprite;
    std::vector<UpgradeOptionsContainer> _upgrades;
    Ref<HomeUpgradeController> _reference;
};
