/*
 * Slides a balance panel between its laid-out place and a spot above it, and keeps its number in
 * step with the profile while it is shown. Both places are worked out in OnCreate, so Show and
 * Hide rely on it having run. Show subscribes to the profile's balance event, Hide unsubscribes,
 * and both move the panel through one shared tweener.
 */
#include "game/store/StoreMenuPremiumCurrencyWindow.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/foundation/widgets/TextValueUpdater.h"

using PlayerData::Profile;

REGISTER_COMPONENT(StoreMenuPremiumCurrencyWindow);

namespace {

/// How far above its place it waits out of view, in canvas units.
constexpr float HiddenRise = 260;

} // namespace

void StoreMenuPremiumCurrencyWindow::Describe(Schema<StoreMenuPremiumCurrencyWindow>& schema) {
    schema.Field("visibilityTweenDuration", &StoreMenuPremiumCurrencyWindow::_visibilityTweenDuration);
    schema.Field("delayBeforeShowing", &StoreMenuPremiumCurrencyWindow::_delayBeforeShowing);
    schema.Required("currencyAmountText", &StoreMenuPremiumCurrencyWindow::_currencyAmountText);
}

void StoreMenuPremiumCurrencyWindow::OnCreate() {
    // Read before the panel is moved, since both ends of each slide derive from it: a place at y =
    // -40 gives a hidden one at y = 220.
    _visiblePos = GetObject().AnchoredPosition();
    _hiddenPos = _visiblePos + Vec2(0, HiddenRise);
    GetObject().SetAnchoredPosition(_hiddenPos);
}

void StoreMenuPremiumCurrencyWindow::Show() {
    if (const Ref<Profile> profile = Profile::Instance()) {
        _currencyAmountText->SetValue(profile->PremiumMoney());
        // Dropping an earlier subscription first keeps a second Show without a Hide from handling
        // each change twice.
        profile->PremiumMoneyChangedEvent.Unsubscribe(this);
        profile->PremiumMoneyChangedEvent.Subscribe(this, &StoreMenuPremiumCurrencyWindow::HandlePremiumMoneyChanged);
    }
    SlideTo(_visiblePos, _delayBeforeShowing);
}

void StoreMenuPremiumCurrencyWindow::Hide() {
    if (const Ref<Profile> profile = Profile::Instance()) {
        profile->PremiumMoneyChangedEvent.Unsubscribe(this);
    }
    SlideTo(_hiddenPos, 0);
}

void StoreMenuPremiumCurrencyWindow::HandlePremiumMoneyChanged(int balance) {
    _currencyAmountText->SetTargetValue(balance);
}

void StoreMenuPremiumCurrencyWindow::SlideTo(Vec2 position, float delay) {
    // Without this, a Hide during Show's delay would leave two tweens writing the same position.
    _visibilityTweener.Kill();
    _visibilityTweener = Tween::Value(GetObject(), &Transform::AnchoredPosition, &Transform::SetAnchoredPosition,
                                      position, _visibilityTweenDuration)
                             .SetEase(Ease::InOutSine)
                             .SetDelay(delay);
}
