#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

class TextValueUpdater;

/// The chef-hat balance of the sanctuary's screen. It counts toward each new balance, and steps up out of the way
/// while the level-select map is open.
class PremiumCurrencyWindow final : public Component {
public:
    static void Describe(Schema<PremiumCurrencyWindow>& schema);

    /// Empty while none is on screen.
    static Ref<PremiumCurrencyWindow> Instance() { return _instance; }

    /// Where chef hats fly to, in the world.
    Vec3 PremiumTarget() const;

    void OnStart() override;
    void OnDestroy() override;

private:
    void HandlePremiumMoneyChanged(int balance);
    void HandleLevelSelectMenuOpened(const std::string& houseId, int levelNum, int sublevelNum);
    void HandleLevelSelectMenuClosed();
    void SlideTo(Vec3 position);

    static inline Ref<PremiumCurrencyWindow> _instance;

    float _visibilityTweenDuration = 0.35f;
    Ref<TextValueUpdater> _currencyAmountText;
    Ref<Object> _premiumIcon;

    Tween _visibilityTweener;
    Vec3 _visiblePos{0};
    Vec3 _hiddenPos{0};
};
