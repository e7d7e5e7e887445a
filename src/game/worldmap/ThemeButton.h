#pragma once

#include "engine/assets/Assets.h"
#include "game/data/save/HouseData.h"
#include "game/worldmap/PlannerButton.h"

class Sprite;
class Wiggle;

/// Pictures of the kitchens, one for each theme.
struct ThemeIconList {
    static void Describe(Schema<ThemeIconList>& schema);

    std::vector<Asset<Sprite>> Icons;
};

/// A kitchen of the house, pinned to the map. It reads its restaurant's record: an open kitchen offers its upgrades
/// and wiggles, a closed one shows how far there is still to go and, on a tap, what it will look like.
class ThemeButton final : public PolaroidButton {
public:
    static void Describe(Schema<ThemeButton>& schema);

    /// The location is the house-wide level at which the kitchen opens.
    void SetButton(PlayerData::RestaurantData& data, int location, int restaurantNumber);
    /// Shows the button as its record now stands.
    void Unlock() { Customize(); }
    void GiveLetter() override;
    void HandleButton() override;

    bool IsAvailable() const;
    int RestaurantNumber() const { return _restaurantNumber; }
    const Asset<Sprite>& ThemeSprite() const { return _themeSprite; }

private:
    void Customize();
    void ShowProgress();

    Ref<Label> _progressText;
    Ref<Image> _themeImage;
    Ref<Object> _upgradeButton;
    Ref<Object> _bannerImage;
    Ref<Wiggle> _wiggle;
    Asset<Sprite> _themeSprite;

    PlayerData::RestaurantData* _data = nullptr;
    int _location = 0;
    int _restaurantNumber = 0;
};
