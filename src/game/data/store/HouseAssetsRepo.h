#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "game/foundation/Singleton.h"

class Sprite;

struct HouseAssetsVariantSprite {
    static void Describe(Schema<HouseAssetsVariantSprite>& schema);

    /// As `GameConfig::Config::GetVariant` gives it; empty for the ordinary one.
    std::string Variant;
    Asset<::Sprite> Sprite;
};

struct RestaurantAssets {
    static void Describe(Schema<RestaurantAssets>& schema);

    static Asset<Sprite> GetSpriteForVariant(const std::vector<HouseAssetsVariantSprite>& sprites,
                                             std::string_view variant);
    Asset<Sprite> GetThemeIcon(std::string_view variant) const { return GetSpriteForVariant(ThemeIcons, variant); }

    std::vector<HouseAssetsVariantSprite> ThemeIcons;
};

struct StoryClueInfo {
    static void Describe(Schema<StoryClueInfo>& schema);

    std::string StoryClueId;
    /// Shown in the story-clue pop-up.
    Template Prefab;
    Asset<::Sprite> Sprite;
};

/// The art that stands for one house in menus and rewards.
struct HouseAssets {
    static void Describe(Schema<HouseAssets>& schema);

    const StoryClueInfo* GetAssetsForStoryClueId(std::string_view clueId) const;
    const ::RestaurantAssets* GetAssetsForRestaurantIndex(int position) const;

    /// The house's name in the configuration.
    std::string HouseId;
    Asset<Sprite> HouseIcon;
    Asset<Sprite> HabitatIcon;
    Asset<Sprite> HabitatLoadingScreen;
    Asset<Sprite> CoinIcon;
    Asset<Sprite> CoinStackIcon;
    std::vector<StoryClueInfo> StoryClues;
    std::vector<Asset<Sprite>> CoinFlipFrames;
    std::vector<::RestaurantAssets> RestaurantAssets;
};

/// The art of all houses. Every look-up answers the first match, or null.
class HouseAssetsRepo final : public Singleton<HouseAssetsRepo> {
public:
    static void Describe(Schema<HouseAssetsRepo>& schema);

    const HouseAssets* GetAssetsForHouseId(std::string_view houseId) const;
    const HouseAssets* GetAssetsForHouseNum(int houseNum) const;

    /// A turning star, face on in the first frame.
    std::vector<Asset<Sprite>> StarFlipFrames;

private:
    std::vector<HouseAssets> _assetsRepo;
};
