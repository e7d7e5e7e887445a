#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <limits>

class Image;
class Label;

/// One of the HUD's two treat buttons, with the number that the player holds. It runs its callback only while
/// available, so a second press during an activation does nothing.
class RestaurantItemButton final : public Component {
public:
    enum class State { Hidden, Unavailable, Available };

    static void Describe(Schema<RestaurantItemButton>& schema);

    void Init(Callback<> callback) { _callback = std::move(callback); }
    void ButtonPressed();

    void Hide() { SetState(State::Hidden); }
    void Deactivate() { SetState(State::Unavailable); }
    void Activate() { SetState(State::Available); }
    void SetState(State state);
    State GetState() const { return _state; }

    void SetQuantity(int quantity);

private:
    Ref<Image> _holderImage;
    Ref<Image> _iconImage;
    Ref<Image> _quantityHolderImage;
    Ref<Label> _quantityText;

    State _state = State::Available;
    Callback<> _callback;
    int _quantity = std::numeric_limits<int>::min();
};
