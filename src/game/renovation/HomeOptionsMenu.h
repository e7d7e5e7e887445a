#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "game/data/config/records/Story.h"
#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class Image;
class Label;
class Sprite;
class UpgradeableFeature;
struct InventoryItem;
struct StoreItem;

/// One option's icon in its holder; the chosen one is full size and bright, the others smaller and grey.
class HomeOptionsMenuButton final : public Component {
public:
    static void Describe(Schema<HomeOptionsMenuButton>& schema);

    void Setup(const Asset<Sprite>& item, const Asset<Sprite>& holder);

    bool IsActive() const { return GetObject().IsActive(); }
    void SetIsActive(bool active) { GetObject().SetActive(active); }
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);

private:
    Ref<Image> _holderImage;
    Ref<Image> _itemImage;
    bool _isSelected = false;
};

/// Where the player picks the look of a feature: free after its first renovation ("Choose Style"), or as a paid
/// restyle ("Change Style") for one "Boost_RedoReno", owned or bought with chef hats, or for a rewarded video. The menu
/// changes neither the feature nor the save: its class-wide events tell the habitat's renovation controller, which
/// previews and applies the option.
class HomeOptionsMenu final : public Menu<HomeOptionsMenu> {
public:
    static void Describe(Schema<HomeOptionsMenu>& schema);

    /// A different option is being previewed: the feature and the option number.
    static inline Event<UpgradeableFeature&, int> UpgradeSelectedEvent;
    /// The option was applied: the feature, the option number, whether it was a restyle, and whether an ad paid.
    static inline Event<UpgradeableFeature&, int, bool, bool> UpgradeAppliedEvent;
    /// The menu is opening, for a feature.
    static inline Event<> MenuOpenedEvent;
    /// The menu has moved out.
    static inline Event<> MenuClosedEvent;

    static void Show(std::string houseId, Ref<UpgradeableFeature> feature, bool restyle,
                     GameConfig::Renovation renovation);

    void OptionSelected(int option);
    void ApplyOption(bool fromAd);
    void PremiumPurchaseHandler();
    void WatchVideoHandler();
    void HandlePremiumMoneyChangedEvent(int amount);

    /// Only a restyle in which nothing was applied can be left, and then the feature shows its former look again.
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

private:
    static constexpr std::string_view PurchaseItemId = "Boost_RedoReno";
    static constexpr std::string_view PremiumCurrency = "PM";
    static constexpr std::string_view AdCampaign = "ADC004";

    Routine CoInit(std::string houseId, Ref<UpgradeableFeature> feature, bool restyle,
                   GameConfig::Renovation renovation);
    Routine CoLoadIcons(std::string houseId);
    void ShowPaymentButtons();
    void SetupIAP();
    void PurchaseStoreItem(const StoreItem& item);
    void ConsumeInventoryItem(const InventoryItem& item);
    void HandleAdResult(bool watched);
    void HandleAdDismissed(const std::string& campaignId);
    void ReportApplied(bool fromAd);
    /// The "{house}_{upgrade}_{option}" id of the current option.
    std::string DecorationId() const;

    std::vector<Ref<HomeOptionsMenuButton>> _optionButtons;
    Ref<Label> _title;
    Ref<Object> _acceptButton;
    std::vector<Ref<Object>> _purchaseButtons;
    Ref<Label> _itemCostText;
    Ref<Object> _adButton;
    Ref<Object> _balanceTab;
    Ref<Label> _balanceText;

    std::string _houseId;
    Ref<UpgradeableFeature> _feature;
    int _initialOptionNum = 0;
    int _currentOptionNum = 0;
    bool _restyle = false;
    bool _isProcessingRequest = false;
    bool _isAdButtonAvailable = false;
    /// From an ad request until the ad has ended, however it ended.
    bool _isWatchingAd = false;
    bool _hasOptionChanged = false;
    GameConfig::Renovation _renovation;
};
