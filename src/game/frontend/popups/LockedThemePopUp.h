#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/menus/Menu.h"

class Image;
class Label;
class Sprite;

/// Shows the icon of a restaurant theme that the player has not unlocked yet.
class LockedThemePopUp final : public Menu<LockedThemePopUp> {
public:
    static void Describe(Schema<LockedThemePopUp>& schema);

    /// For a theme button: anything with the theme's picture.
    template <class ThemeButton>
    static void Show(const ThemeButton& button) {
        Show(button.ThemeSprite());
    }
    /// Shows the picture at its own size.
    static void Show(Asset<Sprite> themeSprite);
    /// For a theme node: the theme icon of that restaurant of the house, in the variant configured for it.
    static void Show(int houseNum, int restaurantIndex);
    /// That icon; null when the house, the restaurant or its art is unknown.
    static Asset<Sprite> GetThemeIcon(int houseNum, int restaurantIndex);

    void SelectOkButton() { Hide(); }
    void OnBackPressed() override { Hide(); }

private:
    void Setup(Asset<Sprite> themeSprite);

    Ref<Image> _themeImage;
    Ref<Label> _letterAmountText;
};
