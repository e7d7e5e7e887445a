#pragma once

#include "game/frontend/levelselect/LevelSelectNodeBase.h"

class Image;
class Wiggle;

namespace PlayerData {
struct RestaurantData;
}

/// The start of a restaurant's stretch of the path, with the theme's icon. It reads the player's record of that
/// restaurant and never writes it: open, and rocking, only while the record says the restaurant is available.
class LevelSelectNodeTheme final : public LevelSelectNodeBase {
public:
    static void Describe(Schema<LevelSelectNodeTheme>& schema);

    /// The theme as the configuration names it.
    void Setup(std::string themeName) { _themeName = std::move(themeName); }
    void ButtonPressed();

    LevelSelectNodeType NodeType() const override { return LevelSelectNodeType::Theme; }
    const std::string& ThemeName() const { return _themeName; }
    /// The restaurant's position in the house; -1 until found.
    int ThemeIndex() const { return _themeIndex; }
    int ThemeStartLevelIndex() const { return _themeStartLevelIndex; }
    bool IsAvailable() const { return _isAvailable; }

protected:
    void InitNode() override;
    void HandleClick() override { ButtonPressed(); }

private:
    Ref<Image> _themeImage;
    Ref<Wiggle> _wiggle;
    Ref<Object> _unavailableRoot;
    Ref<Object> _availableRoot;

    std::string _themeName;
    int _themeIndex = -1;
    int _themeStartLevelIndex = 0;
    bool _isAvailable = false;
    PlayerData::RestaurantData* _restaurantData = nullptr;
};
