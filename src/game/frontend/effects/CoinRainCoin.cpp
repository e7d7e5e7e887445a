/*
 * Gathers speed each frame, moves the coin by it, and destroys the coin at its limit; only falling
 * coins make a sound there.
 */
#include "game/frontend/effects/CoinRainCoin.h"

#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(CoinRainCoin);

void CoinRainCoin::Describe(Schema<CoinRainCoin>& schema) {
    schema.Field("gravity", &CoinRainCoin::_gravity);
    schema.Field("maxNegativeVelocity", &CoinRainCoin::_maxNegativeVelocity);
}

void CoinRainCoin::OnUpdate() {
    // The velocity is negative in both modes, and rising subtracts it. With the defaults at 60
    // frames a second it gains 0.01 a frame and reaches -0.25 after 25.
    _velocityY = std::max(_velocityY - _gravity * Time::Delta(), _maxNegativeVelocity);
    Vec3 position = GetObject().Position();
    if (_moveMode == MoveModeType::Descending) {
        position.y += _velocityY;
        GetObject().SetPosition(position);
        if (position.y <= _limitY) {
            SoundPicker::PlaySound(Sounds::LiveEventCoinDrop);
            GetObject().Destroy();
        }
    } else {
        position.y -= _velocityY;
        GetObject().SetPosition(position);
        if (position.y >= _limitY) {
            GetObject().Destroy();
        }
    }
}
