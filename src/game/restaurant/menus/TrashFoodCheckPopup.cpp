/*
 * Asks for confirmation before a dish is thrown away, holding the level meanwhile. Show passes the
 * discard callback to Setup, which stores it and raises the pause. Yes runs the callback and then
 * leaves through OnBackPressed, while No goes there directly, so both answers resume the level.
 */
#include "game/restaurant/menus/TrashFoodCheckPopup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"
#include "game/restaurant/level/RestaurantEvents.h"

REGISTER_COMPONENT(TrashFoodCheckPopup);

void TrashFoodCheckPopup::Describe(Schema<TrashFoodCheckPopup>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("titleText", &TrashFoodCheckPopup::_titleText);
    schema.Required("descText", &TrashFoodCheckPopup::_descText);
    schema.Handler("SelectYesButton", &TrashFoodCheckPopup::SelectYesButton);
    schema.Handler("SelectNoButton", &TrashFoodCheckPopup::SelectNoButton);
}

void TrashFoodCheckPopup::Show(Callback<> trashDish) {
    Open([trashDish](TrashFoodCheckPopup& menu) { menu.Setup(trashDish); });
}

void TrashFoodCheckPopup::Setup(Callback<> trashDish) {
    _slot = std::move(trashDish);
    _titleText->SetText(Utils::Localize("TrashFoodCheck_Header"));
    _descText->SetText(Utils::Localize("TrashFoodCheck_Desc"));
    RestaurantEvents::PauseEvent.Raise();
}

void TrashFoodCheckPopup::SelectYesButton() {
    // The check keeps a second tap during hiding from discarding again.
    if (!IsHiding()) {
        // The dish goes before the level is resumed by OnBackPressed.
        _slot();
        OnBackPressed();
    }
}

void TrashFoodCheckPopup::OnBackPressed() {
    if (!IsHiding()) {
        RestaurantEvents::UnpauseEvent.Raise();
        Hide();
    }
}

void TrashFoodCheckPopup::AnimMoveOutHandler() {
    RestaurantEvents::UnpauseEvent.Raise();
    Close();
}
