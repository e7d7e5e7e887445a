/*
 * Finds the coin icon for the house in the player's profile and puts it on the image beside this
 * component. The look-up is static, so other code can use it without a displayer.
 */
#include "game/foundation/widgets/DynamicCoinDisplayer.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"

REGISTER_COMPONENT(DynamicCoinDisplayer);

void DynamicCoinDisplayer::Describe(Schema<DynamicCoinDisplayer>& schema) {
    schema.Field("autoDetermineIsOff", &DynamicCoinDisplayer::_autoDetermineIsOff);
}

Asset<Sprite> DynamicCoinDisplayer::CurrentCoin() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // Both the profile and the art repository must exist before the house can be looked up.
    if (!profile || !HouseAssetsRepo::IsNotNull()) {
        return nullptr;
    }
    const HouseAssets* art = HouseAssetsRepo::Instance()->GetAssetsForHouseNum(profile->CurrentHouseIndex);
    return art ? art->CoinIcon : nullptr;
}

void DynamicCoinDisplayer::DetermineCoinToDisplay() {
    // A null coin is not passed on, since it would replace the picture already there.
    if (const Asset<Sprite> coin = CurrentCoin()) {
        SetCoinSprite(coin);
    }
}

void DynamicCoinDisplayer::SetCoinSprite(Asset<Sprite> sprite) {
    GetComponent<Image>()->SetSprite(std::move(sprite));
}

void DynamicCoinDisplayer::OnStart() {
    if (!_autoDetermineIsOff) {
        DetermineCoinToDisplay();
    }
}
