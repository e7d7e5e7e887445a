/*
 * Runs a coin stack's life: a display coin just flips, while a real one shows the house's icon,
 * waits three seconds and then adds itself to the HUD and starts flipping. Collect can also be
 * called earlier from outside, and `_collectable` makes whichever call comes first the only one
 * that counts.
 */
#include "game/frontend/rewards/RewardCoin.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/frontend/hud/MenuHudController.h"

REGISTER_COMPONENT(RewardCoin);

namespace {

constexpr float AutoCollectSeconds = 3;
constexpr float FrameSeconds = 0.08f;

const HouseAssets* CurrentHouseAssets() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const Ref<HouseAssetsRepo> repo = HouseAssetsRepo::Instance();
    return profile && repo ? repo->GetAssetsForHouseNum(profile->CurrentHouseIndex) : nullptr;
}

} // namespace

void RewardCoin::Describe(Schema<RewardCoin>& schema) {
    schema.Required("img", &RewardCoin::_img);
    schema.Field("displayOnly", &RewardCoin::_displayOnly);
    schema.Field("value", &RewardCoin::_value);
    schema.Handler("Complete", &RewardCoin::Complete);
}

void RewardCoin::OnStart() {
    if (_displayOnly) {
        StartRoutine(CoFlip());
        return;
    }
    _collectable = true;
    if (const HouseAssets* assets = CurrentHouseAssets()) {
        _img->SetSprite(assets->CoinStackIcon);
    }
    SoundPicker::PlaySound(Sounds::CoinCollected);
    StartRoutine(CoAutoCollect());
    Tween::PunchScale(GetObject(), Vec2(0.4f), 0.35f, 10, 1);
}

Routine RewardCoin::CoAutoCollect() {
    co_await Seconds(AutoCollectSeconds);
    // With no HUD at this moment the coin is left uncollected and still collectable.
    if (MenuHudController::Instance()) {
        Collect();
    }
}

void RewardCoin::Collect() {
    if (!_collectable) {
        return;
    }
    // Cleared before the HUD is told, so the timer running out after an early Collect adds nothing
    // more.
    _collectable = false;
    if (const Ref<MenuHudController> hud = MenuHudController::Instance()) {
        hud->AddCoin(*this);
    }
    StartRoutine(CoFlip());
    SoundPicker::PlaySound(Sounds::CoinStackCollected);
}

Routine RewardCoin::CoFlip() {
    // The exchange returns the old value: the first call gets false and goes on, and any later one
    // ends here, so two loops never fight over the sprite.
    if (std::exchange(_isFlipping, true)) {
        co_return;
    }
    const HouseAssets* assets = CurrentHouseAssets();
    if (!assets || assets->CoinFlipFrames.empty()) {
        co_return;
    }
    // Wraps round without end: four frames run 0, 1, 2, 3, 0, one turn taking 4 * 0.08 = 0.32
    // seconds.
    for (std::size_t frame = 0;; frame = (frame + 1) % assets->CoinFlipFrames.size()) {
        _img->SetSprite(assets->CoinFlipFrames[frame]);
        co_await Seconds(FrameSeconds);
    }
}
