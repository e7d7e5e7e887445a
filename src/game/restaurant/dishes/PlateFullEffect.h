#pragma once

#include "engine/scene/Component.h"

class FoodConverter;

/// The marker over a converter whose plates are all taken. It goes after a second, and then the converter may show
/// another.
class PlateFullEffect final : public Component {
public:
    void SetConverter(Ref<FoodConverter> foodConverter) { _foodConverter = foodConverter; }

    void OnStart() override;
    void OnDestroy() override;

private:
    Routine CoRemove();

    Ref<FoodConverter> _foodConverter;
};
