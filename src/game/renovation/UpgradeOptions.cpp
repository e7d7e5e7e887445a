#include "game/renovation/UpgradeOptions.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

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
    schema.Field("upgradeHolderSprite", &UpgradeOptionsSO::_upgradeHolderSprite);
    schema.Required("upgrades", &UpgradeOptionsSO::_upgrades);
}

std::string UpgradeOptionsSO::AssetNameFor(std::string_view houseId) {
    return Strings::ToLower(houseId) + "options";
}

const UpgradeOptionsContainer* UpgradeOptionsSO::GetOptions(std::string_view upgradeName) const {
    const auto found = std::ranges::find(_upgrades, upgradeName, &UpgradeOptionsContainer::UpgradeName);
    return found == _upgrades.end() ? nullptr : &*found;
}
