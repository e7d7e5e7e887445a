#pragma once

#include "engine/scene/Component.h"

/// Explains coins in the info pop-up when its object is tapped.
class CoinInfo final : public Component {
public:
    static void Describe(Schema<CoinInfo>& schema);

    void ShowCoinInfo();
};
