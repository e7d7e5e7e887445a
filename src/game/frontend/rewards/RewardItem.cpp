/*
 * Animates a single reward icon from its first bounce to its own destruction. Setup must be called
 * to start it; the routine then plays the steps in turn, and OnDestroy reports the end to whoever
 * set it up.
 */
#include "game/frontend/rewards/RewardItem.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/frontend/hud/MenuHudController.h"

REGISTER_COMPONENT(RewardItem);

namespace {

constexpr float PopSeconds = 0.5f;
constexpr float Pause = 0.4f;
constexpr float SpinSeconds = 1.4f;
constexpr float FlySeconds = 1.5f;
constexpr float LeastSpin = 540;
constexpr float MostSpin = 720;
/// Where an item goes when it does not go to the HUD: far above the screen.
constexpr Vec3 Away{0, 600, 0};

} // namespace

void RewardItem::Describe(Schema<RewardItem>& schema) {
    schema.Required("itemImage", &RewardItem::_itemImage);
}

void RewardItem::Setup(Asset<Sprite> sprite, Callback<> destroyed, bool goToHud) {
    _itemImage->SetSprite(std::move(sprite));
    _onDestroy = std::move(destroyed);
    _goToHud = goToHud;
    GetObject().SetLocalRotation(0);
    StartRoutine(CoFlyOff());
}

Routine RewardItem::CoFlyOff() {
    co_await Tween::Scale(GetObject(), 1, PopSeconds).SetEase(Ease::InBounce);
    co_await Seconds(Pause);
    // Not awaited, so it runs alongside the flight below and ends 0.1 seconds before it. The
    // item's whole life is 0.5 + 0.4 + 1.5 = 2.4 seconds.
    Tween::Spin(GetObject(), Random::Shared().Range(LeastSpin, MostSpin), SpinSeconds).SetEase(Ease::InCubic);
    const Ref<MenuHudController> hud = MenuHudController::Instance();
    // Falls back to flying away when there is no HUD to aim at.
    const Vec3 target = _goToHud && hud ? hud->PremiumIconPosition() : Away;
    co_await Tween::Move(GetObject(), target, FlySeconds).SetEase(Ease::InCubic);
    GetObject().Destroy();
}

// Reports here rather than at the end of the routine, so an item destroyed in mid-flight is still
// counted as gone.
void RewardItem::OnDestroy() {
    Tween::KillAll(GetObject());
    _onDestroy();
}
