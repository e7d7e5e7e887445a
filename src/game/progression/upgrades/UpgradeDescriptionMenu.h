#pragma once

#include "game/foundation/menus/Menu.h"
#include "game/progression/tasks/TaskRewardMenu.h"

#include <vector>

class Label;
class UpgradeDescriptionItem;
class UpgradeItem;

namespace GameConfig {
struct Restaurant;
struct Upgrade;
} // namespace GameConfig

namespace PlayerData {
struct UpgradeData;
}

/// The next level of one upgrade: its look and figures before and after, its price, and the ad that buys it when one
/// is offered.
class UpgradeDescriptionMenu final : public Menu<UpgradeDescriptionMenu> {
public:
    /// What a food and its machine give at one level, as a task's reward shows it too.
    using UpgradeDetails = TaskRewardMenu::UpgradeDetails;

    /// The side of the box that each picture is fitted into.
    static constexpr float PictureBox = 185;

    static void Describe(Schema<UpgradeDescriptionMenu>& schema);

    static void Show(UpgradeItem& item, const GameConfig::Upgrade& upgrade, const GameConfig::Restaurant& restaurant,
                     const PlayerData::UpgradeData& record);
    /// The factor that fits everything below `root`, each by its own box, into a `PictureBox` square.
    static float GetScaleForDish(const Object& root);

    void OnUpdate() override;
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

    void SelectCloseButton();
    void SelectPurchaseButton();
    void SelectPurchaseWithAdButton();

    bool NotEnoughCoins() const { return _notEnoughCoins; }
    bool CanShowAd() const { return _canShowAd; }

private:
    void Init(UpgradeItem& item, const GameConfig::Upgrade& upgrade, const GameConfig::Restaurant& restaurant,
              const PlayerData::UpgradeData& record);
    void ShowCost(const GameConfig::Upgrade& upgrade, int level);
    void ShowFigures(const GameConfig::Restaurant& restaurant, int level);
    void HandleUpgradeForAdButton(bool offerOpen);
    void HandleOfferStatusChanged();
    void ShowTextState();
    void HandleAdPurchaseDone(bool bought);

    Ref<Label> _beforeItemNameText;
    Ref<Label> _afterItemNameText;
    Ref<Object> _beforeItemRoot;
    Ref<Object> _afterItemRoot;
    Ref<UpgradeDescriptionItem> _coinItem;
    Ref<UpgradeDescriptionItem> _portionItem;
    Ref<UpgradeDescriptionItem> _timeItem;
    Ref<Label> _itemCostText;
    Ref<Label> _itemCostWithPartialCoinsText;
    Ref<Label> _itemCostWithPartialHatsText;
    Ref<Object> _adPurchaseButton;
    Ref<Object> _coinAndHatCostRoot;
    Ref<Object> _coinsOnlyRoot;
    Ref<Object> _adForUpgradeDescRoot;
    std::vector<Ref<Object>> _orTexts;

    Ref<UpgradeItem> _item;
    bool _purchasePressed = false;
    bool _notEnoughCoins = false;
    bool _canShowAd = false;
    bool _listening = false;
};
