/*
 * Holds a treat button's state, callback and displayed quantity. The state decides both whether
 * the button is visible and whether a press reaches the callback.
 */
#include "game/restaurant/hud/RestaurantItemButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"

REGISTER_COMPONENT(RestaurantItemButton);

void RestaurantItemButton::Describe(Schema<RestaurantItemButton>& schema) {
    schema.Field("holderImage", &RestaurantItemButton::_holderImage);
    schema.Field("iconImage", &RestaurantItemButton::_iconImage);
    schema.Field("quantityHolderImage", &RestaurantItemButton::_quantityHolderImage);
    schema.Required("quantityText", &RestaurantItemButton::_quantityText);
    schema.Handler("ButtonPressed", &RestaurantItemButton::ButtonPressed);
}

void RestaurantItemButton::ButtonPressed() {
    if (_state == State::Available && _callback) {
        _callback();
    }
}

void RestaurantItemButton::SetState(State state) {
    _state = state;
    // Unavailable stays visible, though ButtonPressed ignores it; only Hidden deactivates the
    // object.
    GetObject().SetActive(state != State::Hidden);
}

void RestaurantItemButton::SetQuantity(int quantity) {
    // The HUD calls this every frame, so unchanged numbers skip the text work. The initial minimum
    // integer lets a first quantity of 0 through.
    if (quantity != _quantity) {
        _quantity = quantity;
        _quantityText->SetText(std::to_string(quantity));
    }
}
