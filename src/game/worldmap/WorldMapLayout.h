#pragma once

#include "engine/scene/Component.h"

namespace GameConfig {
struct House;
}

class BonusLevelBlimp;
class BonusLevelButton;
class HouseButton;
class HouseSelector;
class IceCreamTruck;
class LevelButton;
class ThemeButton;

/// Lays out one house's map from the configuration and the player's save: a kitchen on each theme button, the
/// player's current level on the level button, the bonus levels, and the houses on the selector strip.
class WorldMapLayout final : public Component {
public:
    static void Describe(Schema<WorldMapLayout>& schema);

    void OnStart() override { Layout(); }
    /// Sets every button up again from the records as they stand.
    void Layout();

private:
    void LayoutThemes();
    void LayoutLevel();
    void LayoutBonusLevels();
    /// The restaurant of the house that holds the house-wide level.
    static int RestaurantOf(const GameConfig::House& house, int houseLevel);
    void LayoutHouses();

    std::string _house;
    std::vector<Ref<ThemeButton>> _themeButtons;
    Ref<LevelButton> _levelButton;
    /// Where the level button sits beside its kitchen's button.
    Vec2 _levelOffset;
    std::vector<Ref<BonusLevelButton>> _bonusLevelButtons;
    /// The bonus levels after the buttons' fly as blimps, each above its own object, which marks the level's place.
    std::vector<Ref<BonusLevelBlimp>> _bonusLevelBlimps;
    /// What the blimps must not cover.
    std::vector<Ref<Object>> _avoidObjects;
    /// The house-wide levels of the bonus levels, when the configuration places none in this house.
    std::vector<int> _bonusLevels;
    Ref<HouseSelector> _houseSelector;
    /// The map's ice-cream drone, which keeps clear of the blimps; none when the map has no drone.
    Ref<IceCreamTruck> _iceCreamTruck;
};
