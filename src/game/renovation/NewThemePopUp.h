#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>

class Image;
class Label;

/// Announces a new kitchen theme of a house, with its picture, its name and what it brings; the chef hats and the
/// minutes of endless lives are granted as soon as it is shown. The coins are only shown.
class NewThemePopUp final : public Menu<NewThemePopUp> {
public:
    static void Describe(Schema<NewThemePopUp>& schema);

    /// `restaurantNumber` counts from 1.
    static void Show(std::string houseId, int restaurantNumber);

    void Setup(const std::string& houseId, int restaurantNumber);
    void OnBackPressed() override { Hide(); }

private:
    /// The text of the variant's own key when there is one, else of the plain one.
    static std::string LocalizeWithFallback(const std::string& key, const std::string& fallback);

    Ref<Image> _themeImage;
    Ref<Label> _themeNameText;
    Ref<Label> _themeDescText;
    Ref<Label> _coinRewardsText;
    Ref<Label> _hatsRewardsText;
    Ref<Label> _immortalMinutesText;
};
