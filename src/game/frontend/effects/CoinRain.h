#pragma once

#include "engine/scene/Template.h"
#include "game/frontend/effects/CoinRainCoin.h"

class Image;

/// A shower of coins that grows heavier while pictures fade in, or thins out while they fade away.
class CoinRain final : public Component {
public:
    static void Describe(Schema<CoinRain>& schema);

    /// Coins fall to `limitY` for `seconds`, ever faster, while `imagesToFade` appear; then `complete` runs.
    void RainCoins(float seconds, float limitY, std::vector<Ref<Image>> imagesToFade, Callback<> complete);
    /// Coins rise from `spawnPosition` for `seconds`, ever slower, while `imagesToFade` disappear.
    void RemoveCoins(float seconds, Vec3 spawnPosition, std::vector<Ref<Image>> imagesToFade);

private:
    Routine CoRain(float seconds);
    Routine CoRemove(float seconds, Vec3 spawnPosition);
    /// Falling coins come from the spawn points and grow heavier as the pictures fade in; rising ones come from
    /// `spawnPosition` and thin out as the pictures fade away.
    Routine CoShower(float seconds, CoinRainCoin::MoveModeType mode, Vec3 spawnPosition);
    Vec3 RandomSpawnPoint() const;
    void SpawnCoin(Vec3 at, CoinRainCoin::MoveModeType mode);
    Vec3 Scatter(Vec3 position) const;
    void FadeImages(float alpha);

    std::vector<Ref<Object>> _spawnPoints;
    float _minRandomSpawnX = -1;
    float _maxRandomSpawnX = 1;
    float _minRandomSpawnY = 0;
    float _maxRandomSpawnY = 0.5f;
    Template _coin;

    float _limitY = 0;
    std::vector<Ref<Image>> _imagesToFade;
    Callback<> _completeCallback;
};
