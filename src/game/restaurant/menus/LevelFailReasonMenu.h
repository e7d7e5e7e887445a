#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/menus/Menu.h"
#include "game/restaurant/level/LevelTypes.h"

class Image;
class Animator;
class Label;
class Restaurant;
class SkeletonGraphic;
class Sprite;
struct InventoryItem;
struct StoreItem;
struct StoreItemPrice;

/// The offer to go on with a failed level: it says why the level failed and offers the one item that fits, held,
/// bought with chef hats, or for an ad. Giving up leads to the summary of the lost level.
class LevelFailReasonMenu final : public Menu<LevelFailReasonMenu> {
public:
    static void Describe(Schema<LevelFailReasonMenu>& schema);

    static void Show(Ref<Restaurant> restaurant, LevelFailType failType);
    /// The item that continues a level failed in this way.
    static std::string_view ItemForFailType(LevelFailType failType);

    void OkButtonHandler();
    void AdButtonHandler();
    void AddCurrencyButtonHandler();
    void CloseButtonHandler();
    void OnBackPressed() override;

    void OnCreate() override;

private:
    void Setup(Ref<Restaurant> restaurant, LevelFailType failType);
    void ShowLimit();
    void ShowItem();
    void ShowBalance(int balance);
    void ConsumeOne(bool alreadyOwned);
    void Continue();
    bool AcceptsInput() const { return !IsHiding() && !_isProcessingRequest && !_isClosing; }
    StoreItem* CatalogueItem() const;
    const StoreItemPrice* Price() const;
    int Progress() const;

    Ref<Image> _limitIcon;
    Ref<Label> _headerText;
    Ref<Image> _itemIcon;
    Ref<Object> _itemQuantityRoot;
    Ref<Label> _itemQuantityText;
    Ref<Object> _itemCostRoot;
    Ref<Label> _itemCostText;
    Ref<Label> _itemNameText;
    Ref<Label> _actionText;
    Ref<Object> _currencyBalanceRoot;
    Ref<Label> _currencyBalanceText;
    Ref<Object> _okButton;
    Ref<Object> _addCurrencyButton;
    Ref<Object> _adButton;
    Asset<Sprite> _noTrashLimitIcon;
    Asset<Sprite> _noLostCustomersLimitIcon;
    Asset<Sprite> _noOvercookLimitIcon;

    Ref<Restaurant> _restaurant;
    LevelFailType _failType = LevelFailType::None;
    std::string _itemId;
    InventoryItem* _itemForFailType = nullptr;
    Vec3 _headerPosition{0};
    bool _canRetryFromAd = false;
    bool _isProcessingRequest = false;
    bool _didPurchaseFailItem = false;
    bool _isClosing = false;
};

/// The summary of a lost level: how far the goal came, and the way back to the sanctuary.
class LevelFailMenu final : public Menu<LevelFailMenu> {
public:
    static void Describe(Schema<LevelFailMenu>& schema);

    static void Show(Ref<Restaurant> restaurant, LevelFailType failType);

    void CloseButtonHandler();
    void ReplayButtonHandler();
    void FamilyPlannerButtonHandler() { CloseButtonHandler(); }
    void OnBackPressed() override { CloseButtonHandler(); }

    void OnCreate() override;

private:
    void Setup(Ref<Restaurant> restaurant, LevelFailType failType);

    Ref<Object> _replayButton;
    Ref<Object> _backButton;
    Vec3 _backPosition{0};
    /// Of the goal's meter, the parent of `_goalMeter`, as laid out beside the limit.
    Vec3 _goalPosition{0};
    Ref<Image> _goalIcon;
    Ref<Image> _goalMeter;
    Ref<Label> _goalProgressText;
    Ref<Image> _limitIcon;
    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;
    Asset<Sprite> _dishesGoalIcon;
    Asset<Sprite> _likesGoalIcon;
    Asset<Sprite> _noTrashLimitIcon;
    Asset<Sprite> _noLostCustomersLimitIcon;
    Asset<Sprite> _noOvercookLimitIcon;

    bool _isClosing = false;
};

/// Sells a full set of lives for chef hats to a player who has none left.
class GetMoreLivesPopUp final : public Menu<GetMoreLivesPopUp> {
public:
    static void Describe(Schema<GetMoreLivesPopUp>& schema);

    static void Show();

    void YesHandler();
    void NoHandler();
    void OnBackPressed() override { NoHandler(); }

private:
    void Setup();

    Ref<Label> _descText;
    StoreItem* _storeItem = nullptr;
    bool _isProcessingPurchase = false;
};
