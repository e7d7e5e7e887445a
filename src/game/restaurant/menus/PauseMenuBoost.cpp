/*
 * Handles one boost tile in the pause menu: its selection, its stock display and its way to the
 * store. Init notes whether the round already has the boost, and UpdateAppearance and
 * OnPointerDown both treat such a tile as fixed. PauseMenu later reads the selection and that note
 * to decide what to consume.
 */
#include "game/restaurant/menus/PauseMenuBoost.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/store/StoreMenu.h"

REGISTER_COMPONENT(PauseMenuBoost);

void PauseMenuBoost::Describe(Schema<PauseMenuBoost>& schema) {
    schema.Inherit<BoostTile>();
    schema.Handler("OnPointerDown", &PauseMenuBoost::OnPointerDown);
}

std::string PauseMenuBoost::GetBoostPackId(BoostType boost) {
    switch (boost) {
    case BoostType::BurnProofer: return "BoostPack_BurnProofer";
    case BoostType::InstaCook: return "BoostPack_InstaCook";
    case BoostType::PriceDoubler: return "BoostPack_PriceDoubler";
    case BoostType::TimeFreeze: return "BoostPack_TimeFreeze";
    // OnPointerDown reads the empty id as "no pack" and falls back to the general store.
    default: return "";
    }
}

void PauseMenuBoost::OnStart() {
    PlayerData::Profile::Instance()->InventoryUpdatedEvent.Subscribe(this, &PauseMenuBoost::UpdateAppearance);
}

void PauseMenuBoost::Init() {
    Refresh();
    // Kept apart from UpdateAppearance, which also runs on inventory updates and relies on the
    // value noted here.
    _wasAlreadyActive = RestaurantRoundInfo::Instance()->IsBoostEnabled(GetBoostType());
    UpdateAppearance();
}

void PauseMenuBoost::UpdateAppearance() {
    Refresh();
    if (IsLocked()) {
        return;
    }
    if (_wasAlreadyActive) {
        SetSelected(true);
    } else {
        SetSelected(Quantity() != 0 ? false : IsSelected());
    }
    ShowStock();
}

void PauseMenuBoost::OnPointerDown() {
    if (IsLocked() || _wasAlreadyActive) {
        return;
    }
    if (Quantity() != 0) {
        SetSelected(!IsSelected());
        return;
    }
    const auto& states = *GameState::GameStateManager::Instance();
    const Ref<RestaurantState> restaurant = states.GetGameState<RestaurantState>();
    const std::string pack = GetBoostPackId(GetBoostType());
    // The single-item offer needs the restaurant to be the current state and the pack to be in the
    // catalogue; otherwise the general store opens. If the offer fits but the store is
    // unavailable, the tap does nothing.
    if (restaurant && states.CurrentState() == restaurant && !pack.empty() &&
        StoreItemRepo::Instance()->GetStoreItem(pack)) {
        if (StoreMenu::IsAvailable()) {
            SingleItemStoreMenu::Show(pack);
        }
    } else {
        OpenStore();
    }
}
