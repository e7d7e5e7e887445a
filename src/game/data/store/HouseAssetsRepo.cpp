/*
 * Ties the art of houses, restaurants and story clues to named scene fields and looks it up. A
 * caller first gets a `HouseAssets` from the repo, by configuration name or by house number, and
 * from there goes on to a clue by id or a restaurant by position. `FindBy` and `FindAt` do the
 * searching, so a miss at one step comes back as null and must be checked before the next.
 */
#include "game/data/store/HouseAssetsRepo.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"

using GameConfig::FindAt;
using GameConfig::FindBy;

REGISTER_COMPONENT(HouseAssetsRepo);

void HouseAssetsVariantSprite::Describe(Schema<HouseAssetsVariantSprite>& schema) {
    schema.Field("variant", &HouseAssetsVariantSprite::Variant);
    schema.Required("sprite", &HouseAssetsVariantSprite::Sprite);
}

void RestaurantAssets::Describe(Schema<RestaurantAssets>& schema) {
    schema.Field("themeIcons", &RestaurantAssets::ThemeIcons);
}

// Matches the variant exactly and has no fallback: with entries for "" and "winter", asking for
// "summer" gives null, not the ordinary picture. A caller that wants the ordinary one must ask
// again with an empty variant.
Asset<Sprite> RestaurantAssets::GetSpriteForVariant(const std::vector<HouseAssetsVariantSprite>& sprites,
                                                    std::string_view variant) {
    const HouseAssetsVariantSprite* entry = FindBy(sprites, &HouseAssetsVariantSprite::Variant, variant);
    return entry ? entry->Sprite : nullptr;
}

void StoryClueInfo::Describe(Schema<StoryClueInfo>& schema) {
    schema.Required("storyClueId", &StoryClueInfo::StoryClueId);
    schema.Field("prefab", &StoryClueInfo::Prefab);
    schema.Field("sprite", &StoryClueInfo::Sprite);
}

void HouseAssets::Describe(Schema<HouseAssets>& schema) {
    schema.Required("houseId", &HouseAssets::HouseId);
    schema.Field("houseIcon", &HouseAssets::HouseIcon);
    schema.Field("habitatIcon", &HouseAssets::HabitatIcon);
    schema.Field("habitatLoadingScreen", &HouseAssets::HabitatLoadingScreen);
    schema.Field("coinIcon", &HouseAssets::CoinIcon);
    schema.Field("coinStackIcon", &HouseAssets::CoinStackIcon);
    schema.Field("storyClues", &HouseAssets::StoryClues);
    schema.Field("coinFlipFrames", &HouseAssets::CoinFlipFrames);
    schema.Field("restaurantAssets", &HouseAssets::RestaurantAssets);
}

const StoryClueInfo* HouseAssets::GetAssetsForStoryClueId(std::string_view clueId) const {
    return FindBy(StoryClues, &StoryClueInfo::StoryClueId, clueId);
}

// A restaurant's entry carries no id, so its place in the list is what identifies it, and
// reordering the data gives restaurants each other's art. In the body `RestaurantAssets` is the
// member list, which hides the type of the same name.
const RestaurantAssets* HouseAssets::GetAssetsForRestaurantIndex(int position) const {
    return FindAt(RestaurantAssets, position);
}

void HouseAssetsRepo::Describe(Schema<HouseAssetsRepo>& schema) {
    schema.Field("assetsRepo", &HouseAssetsRepo::_assetsRepo);
    schema.Field("starFlipFrames", &HouseAssetsRepo::StarFlipFrames);
}

const HouseAssets* HouseAssetsRepo::GetAssetsForHouseId(std::string_view houseId) const {
    return FindBy(_assetsRepo, &HouseAssets::HouseId, houseId);
}

// Goes from number to configured house to its name, which must equal the `HouseId` of the art.
// Null therefore has three causes: no current configuration, no house of that number, or no art
// under that name.
const HouseAssets* HouseAssetsRepo::GetAssetsForHouseNum(int houseNum) const {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseNum) : nullptr;
    return house ? GetAssetsForHouseId(house->Name) : nullptr;
}
