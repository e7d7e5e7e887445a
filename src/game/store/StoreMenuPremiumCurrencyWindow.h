#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class TextValueUpdater;

/// The chef-hat balance that a menu shows in its corner while the player decides what to spend. It slides in when
/// shown and counts toward each new balance until it is hidden again.
class StoreMenuPremiumCurrencyWindow final : public Component {
public:
    static void Describe(Schema<StoreMenuPremiumCurrencyWindow>& schema);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void HandlePremiumMoneyChanged(int balance);
    void SlideTo(Vec2 position, float delay);

    float _visibilityTweenDuration = 0.35f;
    float _delayBeforeShowing = 0.4f;
    Ref<TextValueUpdater> _currencyAmountText;

    Tween _visibilityTweener;
    Vec2 _visiblePos{0};
    Vec2 _hiddenPos{0};
};
