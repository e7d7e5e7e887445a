/*
 * Answers look-ups in the configuration tree and keeps the few values that are set after it is
 * read: the level list, restaurant variants, content version and resource listeners. Most look-ups
 * go through `FindBy` and hand out pointers into the tree's own vectors, so those vectors must not
 * be resized while such pointers are in use. Variants and title data are kept in maps and answered
 * as copies.
 */
#include "game/data/config/Config.h"

#include "engine/assets/Xml.h"
#include "engine/core/Csv.h"
#include "engine/core/Strings.h"
#include "game/data/config/ConfigReader.h"
#include "providers/settings/Settings.h"

#include <fmt/core.h>

#include <ranges>

namespace GameConfig {
namespace {

// Shared by the look-ups by name and by number. An ordinary house hides a seasonal one with the
// same key.
template <class Member, class Key>
const House* FindHouse(const Config& config, Member member, const Key& key) {
    const House* house = FindBy(config.Houses, member, key);
    return house ? house : FindBy(config.SeasonalEvents, member, key);
}

// Reading and writing variants must both build their key here. House "Diner" with restaurant 2
// gives "Diner2".
std::string VariantKey(std::string_view houseId, int restaurantNum) {
    return fmt::format("{}{}", houseId, restaurantNum);
}

} // namespace

std::unique_ptr<Config> Config::CreateFromXml(std::string_view text) {
    return ConfigReader().Read(XmlNode::FromText(text, "gameconfig"));
}

const House* Config::GetHouse(std::string_view name) const {
    return FindHouse(*this, &House::Name, name);
}

const House* Config::GetHouse(int houseNum) const {
    return FindHouse(*this, &House::HouseNum, houseNum);
}

Sublevel* Config::EditSublevel(const Utilities::LevelInfo& address) {
    const House* house = GetHouse(address.House);
    const Restaurant* restaurant = house ? house->GetRestaurant(address.Restaurant) : nullptr;
    const Level* level = restaurant ? restaurant->GetLevel(address.Level) : nullptr;
    // The look-ups answer const pointers, but this method is not const and the sublevel lies in
    // this object's own tree, so casting the const away is allowed. A miss at any step gives null.
    return level ? const_cast<Sublevel*>(level->GetSublevel(address.Sublevel)) : nullptr;
}

void Config::ParseLevelsCSV(std::string_view csv) {
    for (Csv::Row& row : Csv::Parse(csv, {.maxColumns = 2}) | std::views::drop(1)) {
        // Appending keeps the indexes of levels that are already listed. The cell can be moved out
        // because the parsed rows are dropped after the loop.
        _levels.push_back(std::move(row.front()));
    }
}

std::string Config::GetLevel(int levelIndex) const {
    const std::string* address = FindAt(_levels, levelIndex);
    return address ? *address : "";
}

std::string Config::GetVariant(std::string_view houseId, int restaurantNum) const {
    const auto found = _variants.find(VariantKey(houseId, restaurantNum));
    return found == _variants.end() ? "" : found->second;
}

void Config::SetVariant(std::string_view houseId, int restaurantNum, std::string variant) {
    _variants[VariantKey(houseId, restaurantNum)] = std::move(variant);
}

std::vector<const Conversation*> Config::GetConversationBetween(std::string_view characterOne,
                                                                std::string_view characterTwo) const {
    std::vector<const Conversation*> found;
    for (const Conversation& conversation : Conversations) {
        // Both orders are tested in one condition, so a conversation is added once even when the
        // two names are equal.
        if ((conversation.CharacterOne == characterOne && conversation.CharacterTwo == characterTwo) ||
            (conversation.CharacterOne == characterTwo && conversation.CharacterTwo == characterOne)) {
            found.push_back(&conversation);
        }
    }
    return found;
}

bool Config::IsLocalAssetBundle(std::string_view bundleName) const {
    return FindBy(LocalAssetBundles, &LocalAssetBundle::Name, bundleName) != nullptr;
}

const AdPlacement* Config::GetAdPlacement(std::string_view placementId) const {
    return FindBy(AdPlacements, &AdPlacement::Id, placementId);
}

const RewardPool* Config::GetRewardPool(std::string_view poolName) const {
    return FindBy(RewardPools, &RewardPool::Name, poolName);
}

// Goes by the name alone, whether or not the event is running or open to the player.
const SeasonalEventDefinition* Config::GetSeasonalEventDefinition(std::string_view configName) const {
    return FindBy(SeasonalEventDefinitions, &SeasonalEventDefinition::ConfigName, configName);
}

void Config::SetVersionString(std::string version) {
    _versionString = std::move(version);
    const std::vector<std::string> parts = Strings::Split(_versionString, '.');
    // With any other number of parts the text is stored, but the bundle keeps its former value.
    if (parts.size() == 3) {
        std::int64_t bundle = 0;
        for (const std::string& part : parts) {
            // Each part takes three decimal digits: "2.10.7" goes 2, 2010, 2010007. A part that is
            // no number counts as 0, so "2.x.7" gives 2000007. Bundles compare in version order as
            // long as the last two parts stay below 1000.
            bundle = bundle * 1000 + Strings::TryParseInt(part).value_or(0);
        }
        _versionBundle = static_cast<int>(bundle);
    }
}

// Having no value means that the key is absent, which differs from a key with an empty text.
std::optional<std::string> Config::TryGetPlayFabTitleData(const std::string& key) const {
    const auto found = _playfabTitleData.find(key);
    return found == _playfabTitleData.end() ? std::nullopt : std::optional(found->second);
}

// Only stores the listener. It is not called here, even if resources have arrived before.
void Config::AddSwrveResourceListener(Callback<const EngagementResources&> listener) {
    _swrveResourceListeners.push_back(std::move(listener));
}

// `PreRollItemId` evaluates this on each call, even when an override is set, so the current
// settings must be available by then.
std::string Config::DefaultPreRollItemId() {
    return Settings::Current().appId + ".premium1";
}

} // namespace GameConfig
