/*
 * Turns a prize's name and amount into a picture and a line of text, and puts both on a menu item.
 * PrizeLook::Of makes the choice and DailyRewardsItem::Setup only displays it.
 */
#include "game/progression/daily/DailyRewardsItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/records/Features.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/localization/Localize.h"

REGISTER_COMPONENT(DailyRewardsItem);

PrizeLook PrizeLook::Of(const std::string& name, int amount, const Asset<Sprite>& unlimitedLivesIcon,
                        const Asset<Sprite>& chefHatsIcon) {
    const std::string count = std::to_string(amount);
    if (name == DailyPrizes::UnlimitedLives) {
        return {unlimitedLivesIcon, Utils::Localize("RewardInfiniteLives", {count})};
    }
    if (name == DailyPrizes::ChefHats) {
        return {chefHatsIcon, Utils::Localize("RewardHats", {count})};
    }
    // Any other name serves twice: as the key into the store and, with "_Name" added, as the key
    // of the localized item name. An item the store does not know still gets its text, but a null
    // picture.
    const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(name);
    return {item ? item->Sprite : nullptr,
            Utils::Localize("RewardInventoryItem", {count, Utils::Localize(name + "_Name")})};
}

void DailyRewardsItem::Describe(Schema<DailyRewardsItem>& schema) {
    schema.Required("itemImage", &DailyRewardsItem::_itemImage);
    schema.Required("itemName", &DailyRewardsItem::_itemName);
}

void DailyRewardsItem::Setup(const GameConfig::DailyRewardPrize& prize, const Asset<Sprite>& unlimitedLivesIcon,
                             const Asset<Sprite>& chefHatsIcon) {
    const PrizeLook look = PrizeLook::Of(prize.Name, prize.Amount, unlimitedLivesIcon, chefHatsIcon);
    _itemImage->SetSprite(look.icon);
    // A prize without a picture switches the image off; a later Setup with a picture switches it
    // on again.
    _itemImage->SetEnabled(look.icon != nullptr);
    _itemName->SetText(look.text);
}
