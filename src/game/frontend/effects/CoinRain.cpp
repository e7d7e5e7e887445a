/*
 * Spawns coins at a changing pace while fading a set of images in step with it. RainCoins and
 * RemoveCoins store the limit, images and callback in shared fields and then start a routine; both
 * routines run CoShower, which reads those fields frame by frame. A second call therefore changes
 * what a shower still running would read. Each coin gets its own mode and limit when spawned and
 * then moves by itself.
 */
#include "game/frontend/effects/CoinRain.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/foundation/sound/SoundPicker.h"

#include <numbers>

REGISTER_COMPONENT(CoinRain);

namespace {

constexpr float BaseInterval = 0.2f;
/// How far along a quarter turn the interval's cosine goes: to about a seventh of the base.
constexpr float Quickening = 0.45f * std::numbers::pi_v<float>;
constexpr float RemoveDelay = 0.5f;

} // namespace

void CoinRain::Describe(Schema<CoinRain>& schema) {
    schema.Required("spawnPoints", &CoinRain::_spawnPoints);
    schema.Field("minRandomSpawnX", &CoinRain::_minRandomSpawnX);
    schema.Field("maxRandomSpawnX", &CoinRain::_maxRandomSpawnX);
    schema.Field("minRandomSpawnY", &CoinRain::_minRandomSpawnY);
    schema.Field("maxRandomSpawnY", &CoinRain::_maxRandomSpawnY);
    schema.Required("coin", &CoinRain::_coin);
    schema.Field("limitY", &CoinRain::_limitY);
}

void CoinRain::RainCoins(float seconds, float limitY, std::vector<Ref<Image>> imagesToFade, Callback<> complete) {
    _limitY = limitY;
    _imagesToFade = std::move(imagesToFade);
    _completeCallback = std::move(complete);
    StartRoutine(CoRain(seconds));
}

void CoinRain::RemoveCoins(float seconds, Vec3 spawnPosition, std::vector<Ref<Image>> imagesToFade) {
    // Rising coins vanish at the height of the first spawn point, so the list must hold at least
    // one.
    _limitY = _spawnPoints.front()->Position().y;
    _imagesToFade = std::move(imagesToFade);
    _completeCallback = nullptr;
    StartRoutine(CoRemove(seconds, spawnPosition));
}

Routine CoinRain::CoRain(float seconds) {
    // Hides the images at once, before the shower's first frame.
    FadeImages(0);
    co_await CoShower(seconds, CoinRainCoin::MoveModeType::Descending, Vec3(0));
    // Gives the fully faded-in images a frame before the caller hears that the rain is complete.
    co_await NextFrame();
    _completeCallback();
    SoundPicker::PlaySound(Sounds::LiveEventCoinStackComplete);
}

Routine CoinRain::CoRemove(float seconds, Vec3 spawnPosition) {
    co_await Seconds(RemoveDelay);
    co_await CoShower(seconds, CoinRainCoin::MoveModeType::Ascending, spawnPosition);
}

Routine CoinRain::CoShower(float seconds, CoinRainCoin::MoveModeType mode, Vec3 spawnPosition) {
    const bool falling = mode == CoinRainCoin::MoveModeType::Descending;
    const Time::Ticks start = Time::NowTicks();
    Time::Ticks sinceCoin = 0;
    float t = 0;
    while (t < 1) {
        co_await NextFrame();
        // Clamped to 1, so the last pass leaves the images at exactly full or zero alpha, however
        // long the last frame was.
        t = std::min(Time::SecondsSince(start) / seconds, 1.0f);
        sinceCoin += Time::DeltaTicks();
        const float heaviness = falling ? t : 1 - t;
        // The interval is 0.2 s at heaviness 0, about 0.15 s at 0.5 and about 0.03 s at 1. Rain
        // runs through these forwards, removal backwards.
        if (const Time::Ticks interval = Time::ToTicks(BaseInterval * std::cos(heaviness * Quickening));
            sinceCoin > interval) {
            SpawnCoin(Scatter(falling ? RandomSpawnPoint() : spawnPosition), mode);
            // Time beyond the interval is carried over rather than dropped: 0.21 s against 0.2 s
            // leaves 0.01 s for the next coin. A frame spawns one coin at most.
            sinceCoin -= interval;
        }
        FadeImages(heaviness);
    }
}

Vec3 CoinRain::RandomSpawnPoint() const {
    // Relies on the integer range leaving out its upper bound: with three points the index must be
    // 0, 1 or 2.
    return _spawnPoints[Random::Shared().Range(0, static_cast<int>(_spawnPoints.size()))]->Position();
}

void CoinRain::SpawnCoin(Vec3 at, CoinRainCoin::MoveModeType mode) {
    const Ref<CoinRainCoin> coin = _coin.Instantiate<CoinRainCoin>(GetObject());
    coin->GetObject().SetPosition(at);
    coin->GetObject().SetLocalRotation(0);
    // Mode and limit must be set before the coin's first update, which would otherwise measure a
    // falling coin against height 0.
    coin->SetMoveMode(mode);
    coin->SetLimitY(_limitY);
}

Vec3 CoinRain::Scatter(Vec3 position) const {
    Random& random = Random::Shared();
    return position +
           Vec3(random.Range(_minRandomSpawnX, _maxRandomSpawnX), random.Range(_minRandomSpawnY, _maxRandomSpawnY), 0);
}

void CoinRain::FadeImages(float alpha) {
    for (const Ref<Image>& image : _imagesToFade) {
        if (image) {
            // The whole colour is replaced, so any tint an image had becomes white.
            image->SetColor(Color::White().WithAlpha(alpha));
        }
    }
}
