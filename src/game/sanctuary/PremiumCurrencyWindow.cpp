/*
 * Shows the profile's premium balance and slides the window up while the level-select menu is
 * open. OnStart records the resting and the raised position and makes the one tween that both menu
 * handlers then send to either place through SlideTo.
 */
#include "game/sanctuary/PremiumCurrencyWindow.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/sanctuary/SanctuaryEvents.h"

using PlayerData::Profile;

REGISTER_COMPONENT(PremiumCurrencyWindow);

namespace {

/// How far it rises out of view, in world units.
constexpr float HiddenRise = 2.5f;

} // namespace

void PremiumCurrencyWindow::Describe(Schema<PremiumCurrencyWindow>& schema) {
    schema.Field("visibilityTweenDuration", &PremiumCurrencyWindow::_visibilityTweenDuration);
    schema.Required("currencyAmountText", &PremiumCurrencyWindow::_currencyAmountText);
    schema.Required("premiumIcon", &PremiumCurrencyWindow::_premiumIcon);
}

Vec3 PremiumCurrencyWindow::PremiumTarget() const {
    return _premiumIcon->Position();
}

void PremiumCurrencyWindow::OnStart() {
    _instance = this;
    _visiblePos = GetObject().Position();
    // A window resting at y 4 hides at y 6.5.
    _hiddenPos = _visiblePos + Vec3(0, HiddenRise, 0);
    // Aimed at the place where the window already stands, so nothing moves yet; SlideTo retargets
    // this same tween.
    _visibilityTweener = Tween::Move(GetObject(), _visiblePos, _visibilityTweenDuration).SetEase(Ease::InOutSine);
    if (const Ref<Profile> profile = Profile::Instance()) {
        // The opening balance is set directly; only later changes go through SetTargetValue.
        _currencyAmountText->SetValue(profile->PremiumMoney());
        profile->PremiumMoneyChangedEvent.Subscribe(this, &PremiumCurrencyWindow::HandlePremiumMoneyChanged);
    }
    SanctuaryEvents::LevelSelectMenuOpenedEvent.Subscribe(this, &PremiumCurrencyWindow::HandleLevelSelectMenuOpened);
    SanctuaryEvents::LevelSelectMenuClosedEvent.Subscribe(this, &PremiumCurrencyWindow::HandleLevelSelectMenuClosed);
}

void PremiumCurrencyWindow::OnDestroy() {
    _visibilityTweener.Kill();
    // Another window may have registered itself since, and its entry has to stay.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void PremiumCurrencyWindow::HandlePremiumMoneyChanged(int balance) {
    _currencyAmountText->SetTargetValue(balance);
}

void PremiumCurrencyWindow::HandleLevelSelectMenuOpened(const std::string&, int, int) {
    SlideTo(_hiddenPos);
}

void PremiumCurrencyWindow::HandleLevelSelectMenuClosed() {
    SlideTo(_visiblePos);
}

void PremiumCurrencyWindow::SlideTo(Vec3 position) {
    _visibilityTweener.Retarget(position).Restart();
}
