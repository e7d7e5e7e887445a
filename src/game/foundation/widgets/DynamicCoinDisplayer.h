#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Sprite;

/// Makes the image on its object show the coin of the player's current house.
class DynamicCoinDisplayer final : public Component {
public:
    static void Describe(Schema<DynamicCoinDisplayer>& schema);

    /// Null before the login, and for a house without art.
    static Asset<Sprite> CurrentCoin();

    /// Leaves the image as it is when there is no current coin.
    void DetermineCoinToDisplay();
    void SetCoinSprite(Asset<Sprite> sprite);

    void OnStart() override;

private:
    /// For a menu that chooses the coin itself.
    bool _autoDetermineIsOff = false;
};
