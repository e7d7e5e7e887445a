/*
 * Compares the round's current house with a configured list of names on each update, and shows or
 * hides the button to match.
 */
#include "game/renovation/house/HouseViewButton.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include <algorithm>

REGISTER_COMPONENT(HouseViewButton);

void HouseViewButton::Describe(Schema<HouseViewButton>& schema) {
    schema.Required("houses", &HouseViewButton::_houses);
    schema.Required("button", &HouseViewButton::_button);
}

bool HouseViewButton::HasView(std::string_view house) const {
    return std::ranges::find(_houses, house) != _houses.end();
}

void HouseViewButton::OnUpdate() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    // Without a round the button is hidden. SetActive is called just when the state differs, not
    // on each frame.
    const bool show = round && HasView(round->CurrentHouse);
    if (_button->IsActive() != show) {
        _button->SetActive(show);
    }
}
