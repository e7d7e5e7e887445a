/*
 * Opens a popup that shows a picture of a theme. The picture is either handed in directly or
 * looked up by house and restaurant, and both ways end in the same Setup call, run on the menu
 * once it opens.
 */
#include "game/frontend/popups/LockedThemePopUp.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/store/HouseAssetsRepo.h"

REGISTER_COMPONENT(LockedThemePopUp);

void LockedThemePopUp::Describe(Schema<LockedThemePopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("themeImage", &LockedThemePopUp::_themeImage);
    schema.Field("letterAmountText", &LockedThemePopUp::_letterAmountText);
    schema.Handler("SelectOkButton", &LockedThemePopUp::SelectOkButton);
}

void LockedThemePopUp::Show(Asset<Sprite> themeSprite) {
    Open([themeSprite](LockedThemePopUp& menu) { menu.Setup(themeSprite); });
}

void LockedThemePopUp::Show(int houseNum, int restaurantIndex) {
    Show(GetThemeIcon(houseNum, restaurantIndex));
}

// Each step yields null if the one before it did, so a gap in the config or the art ends in a null
// sprite. When `restaurant` is set, `house` and `config` are too, which makes the last line's use
// of them valid.
Asset<Sprite> LockedThemePopUp::GetThemeIcon(int houseNum, int restaurantIndex) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseNum) : nullptr;
    const HouseAssets* assets =
        HouseAssetsRepo::IsNotNull() && house ? HouseAssetsRepo::Instance()->GetAssetsForHouseNum(houseNum) : nullptr;
    const RestaurantAssets* restaurant = assets ? assets->GetAssetsForRestaurantIndex(restaurantIndex) : nullptr;
    return restaurant ? restaurant->GetThemeIcon(config->GetVariant(house->Name, restaurantIndex)) : nullptr;
}

void LockedThemePopUp::Setup(Asset<Sprite> themeSprite) {
    // Tested before the move below, which may leave the handle empty.
    const bool hasPicture = bool(themeSprite);
    _themeImage->SetSprite(std::move(themeSprite));
    if (hasPicture) {
        _themeImage->SetNativeSize();
    }
}
