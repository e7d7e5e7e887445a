/*
 * Opens the info pop-up with localized coin texts and the current house's coin, which is looked up
 * at each call and may be null.
 */
#include "game/foundation/widgets/CoinInfo.h"

#include "engine/scene/Schema.h"
#include "game/foundation/alerts/GenericInfoPopUp.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/widgets/DynamicCoinDisplayer.h"

REGISTER_COMPONENT(CoinInfo);

void CoinInfo::Describe(Schema<CoinInfo>& schema) {
    schema.Handler("ShowCoinInfo", &CoinInfo::ShowCoinInfo);
}

void CoinInfo::ShowCoinInfo() {
    GenericInfoPopUp::Show(Utils::Localize("Coin_Info_Title"), Utils::Localize("Coin_Info_Desc"),
                           DynamicCoinDisplayer::CurrentCoin());
}
