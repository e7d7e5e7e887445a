#pragma once

#include "engine/core/Callback.h"
#include "engine/core/TimeSpan.h"
#include "game/foundation/menus/Menu.h"

#include <vector>

class Button;
class Image;
class Label;

/// The ice-cream truck's pop-up: the truck's level, what it brings and keeps now and after the next upgrade, when the
/// next delivery comes, and two ways to spend chef hats, on the upgrade or on a delivery at once. Opened "full" when
/// the player holds all the ice creams that fit, it asks for the upgrade.
class IceCreamPopUpMenu final : public Menu<IceCreamPopUpMenu> {
public:
    static constexpr const char* DeliverNowItem = "DeliverIceCreamNow";
    /// An immediate delivery costs this many chef hats for each started fifth of the wait.
    static constexpr int HatsPerStep = 5;
    static constexpr int StepsPerWait = 5;

    static void Describe(Schema<IceCreamPopUpMenu>& schema);

    static void Show(bool full);
    void Init(bool full);

    /// What a delivery now costs, from the time left until the next one.
    static int DeliverNowPrice(TimeSpan untilNext);
    /// Whether a delivery now may be bought: while none is due and more ice creams fit.
    static bool CanDeliverNow();

    void HandleUpgradeButton();
    void HandleDeliverButton();
    /// The end of either purchase: the truck is due at once.
    static void HandleSuccess();
    bool IsProcessingRequest() const { return _isProcessingRequest; }
    int UpgradePrice() const { return _upgradePrice; }
    int DeliverNowCost() const { return _deliverNowCost; }

    void OnBackPressed() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowTexts(bool full, int level, int top);
    void ShowUpgrade(int level);
    void RefreshBalance();
    void RefreshDeliverButton();
    void HandleFailure();
    static Callback<> PaidCallback();
    static std::string WithValue(std::string_view key, int value);

    Ref<Button> _upgradeButton;
    Ref<Button> _deliverButton;
    Ref<Object> _upgradeMessageBody;
    Ref<Label> _upgradeCost;
    Ref<Label> _deliverNowCostText;
    Ref<Label> _currentLimitText;
    Ref<Label> _currentDeliveryText;
    Ref<Label> _upgradedLimitText;
    Ref<Label> _upgradedDeliveryText;
    Ref<Label> _nextDeliveryText;
    Ref<Label> _bannerMessage;
    Ref<Label> _balanceText;
    Ref<Image> _goalMeter;
    std::vector<Ref<Object>> _hideWhenFull;
    std::string _upgradeItemId;
    bool _isProcessingRequest = false;
    int _deliverNowCost = 25;
    int _upgradePrice = 0;
};
