#pragma once

#include "engine/scene/Component.h"

/// One coin of a shower: it falls, or rises, ever faster up to a limit, and is gone once it passes its line.
class CoinRainCoin final : public Component {
public:
    enum class MoveModeType { Descending, Ascending };

    static void Describe(Schema<CoinRainCoin>& schema);

    void SetMoveMode(MoveModeType mode) { _moveMode = mode; }
    /// The world height at which it is gone.
    void SetLimitY(float y) { _limitY = y; }

    void OnUpdate() override;

private:
    /// World units a frame, gained each second.
    float _gravity = 0.6f;
    /// The fastest it goes, in world units a frame, as a negative number.
    float _maxNegativeVelocity = -0.25f;

    MoveModeType _moveMode = MoveModeType::Descending;
    float _limitY = 0;
    float _velocityY = 0;
};
