/*
 * Looks up a restaurant of the house, shows its theme art, texts and reward figures, and then
 * grants part of that reward to the player. The lookup comes first and ends the setup when it
 * fails, so an unknown house or restaurant is logged and grants nothing. The art and the texts
 * both depend on the variant that the configuration gives for the restaurant.
 */
#include "game/renovation/NewThemePopUp.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"

REGISTER_COMPONENT(NewThemePopUp);

void NewThemePopUp::Describe(Schema<NewThemePopUp>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("themeImage", &NewThemePopUp::_themeImage);
    schema.Required("themeNameText", &NewThemePopUp::_themeNameText);
    schema.Required("themeDescText", &NewThemePopUp::_themeDescText);
    schema.Required("coinRewardsText", &NewThemePopUp::_coinRewardsText);
    schema.Required("hatsRewardsText", &NewThemePopUp::_hatsRewardsText);
    schema.Required("immortalMinutesText", &NewThemePopUp::_immortalMinutesText);
}

void NewThemePopUp::Show(std::string houseId, int restaurantNumber) {
    Open([houseId = std::move(houseId), restaurantNumber](NewThemePopUp& menu) {
        menu.Setup(houseId, restaurantNumber);
    });
}

void NewThemePopUp::Setup(const std::string& houseId, int restaurantNumber) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(houseId) : nullptr;
    const GameConfig::Restaurant* restaurant = house ? house->GetRestaurant(restaurantNumber - 1) : nullptr;
    // This one check covers a missing configuration, house or restaurant, because each lookup
    // passes null on to the next. Below it, the configuration can be used without another test.
    if (!restaurant) {
        Log::Error("No restaurant {} in {} for its theme notice", restaurantNumber, houseId);
        return;
    }
    const std::string variant = config->GetVariant(houseId, restaurantNumber);
    const std::string plainKey = fmt::format("{}Theme{}", houseId, restaurantNumber + 1);
    // With a variant "B" the key is the plain one with "B" at its end. The name and the
    // description fall back separately, so a variant with only a name of its own still gets the
    // plain description.
    const std::string key = plainKey + variant;

    const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseId(houseId);
    const RestaurantAssets* theme = art ? art->GetAssetsForRestaurantIndex(restaurantNumber) : nullptr;
    const Asset<Sprite> icon = theme ? theme->GetThemeIcon(variant) : nullptr;
    // Without an icon the whole image object is switched off, so no empty picture is drawn.
    _themeImage->GetObject().SetActive(bool(icon));
    _themeImage->SetSprite(icon);
    _themeNameText->SetText(LocalizeWithFallback(key + "Name", plainKey + "Name"));
    _themeDescText->SetText(LocalizeWithFallback(key + "Desc", plainKey + "Desc"));

    const GameConfig::Reward& reward = restaurant->Reward;
    _coinRewardsText->SetText(std::to_string(reward.Gold));
    _hatsRewardsText->SetText(std::to_string(reward.Premium));
    _immortalMinutesText->SetText(Utils::Localize("InfiniteLivesDesc", {std::to_string(reward.ImmortalMinutes)}));

    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // The payment is part of the setup, so Setup must run only once per showing: a second run
    // would pay again. Chef hats are requested only for a positive amount, while the minutes are
    // passed on even when they are 0.
    if (reward.Premium > 0) {
        player.AwardPremiumMoney(reward.Premium);
    }
    player.MakeLivesInfinite(reward.ImmortalMinutes);
}

std::string NewThemePopUp::LocalizeWithFallback(const std::string& key, const std::string& fallback) {
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    // Without a localization manager the variant's key cannot be checked, and the plain key is
    // used.
    return Utils::Localize(localization && localization->DoesKeyExist(key) ? key : fallback);
}
