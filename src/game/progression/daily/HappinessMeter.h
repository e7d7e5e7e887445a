#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

/// How many of the player's pets are alive, as a bar with a face that grows sadder as pets die of hunger.
class HappinessMeter final : public Component {
public:
    static void Describe(Schema<HappinessMeter>& schema);

    /// The share of the pets held that are alive; full when no pet is held.
    static float Happiness();
    void UpdateAppearance();

    void OnStart() override;

private:
    Ref<Image> _meterFill;
    Ref<Image> _iconImage;
    Asset<Sprite> _happySprite;
    Asset<Sprite> _sadSprite;
    Asset<Sprite> _verySadSprite;
};
