#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Callback.h"
#include "game/foundation/analytics/AnalyticParameters.h"
#include "game/foundation/menus/Menu.h"

class Animator;
class Image;
class Label;
class LevelWinRewardItem;
class Restaurant;
struct Rig;
class SkeletonEntry;
class SkeletonGraphic;
class VariantSpriteBank;

/// The menu of a won level: the gift opens, the chef hat flies in, the partner cheers, and a running piggy bank takes
/// its hats. Accepting reports the win, gives back the level's life and returns to the sanctuary.
class LevelWinMenu final : public Menu<LevelWinMenu> {
public:
    static void Describe(Schema<LevelWinMenu>& schema);

    /// `adCallback` hears of a watched ad that doubles the reward.
    static void Show(Ref<Restaurant> restaurant, Callback<bool> adCallback);

    void AcceptButtonHandler();
    void VideoButtonHandler();
    void OnBackPressed() override { AcceptButtonHandler(); }

private:
    void Setup(Ref<Restaurant> restaurant, Callback<bool> adCallback);
    void SetUpPiggyBank();
    bool IsGoalExceeded() const;
    int Progress() const;
    Routine CoShowRewards(SkeletonEntry opening);
    Routine CoShowPiggyBankRewards();
    Routine CoPreRoll();
    void CloseMenu();

    Ref<SkeletonGraphic> _spineGift;
    Ref<Object> _comboRoot;
    Ref<Label> _comboAmountText;
    Ref<LevelWinRewardItem> _premiumCurrencyRewardItem;
    Ref<Label> _premiumCurrencyText;
    Ref<LevelWinRewardItem> _goldenTicketRewardItem;
    Ref<LevelWinRewardItem> _coinRewardItem;
    Ref<Object> _adButton;
    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;
    std::vector<Asset<Rig>> _characters;
    Ref<Object> _headerRoot;
    Ref<Object> _goalExceededHeaderRoot;
    Ref<Image> _letterImage;
    Ref<VariantSpriteBank> _variantSpriteBank;
    Ref<LevelWinRewardItem> _piggyBankRewardItem;

    std::vector<Ref<LevelWinRewardItem>> _rewardsToShow;
    std::vector<Ref<LevelWinRewardItem>> _piggyBankRewards;
    bool _canDoubleRewards = false;
    bool _hasDoubledRewards = false;
    bool _hasMenuClosed = false;
    bool _piggyBankActive = false;
    Callback<bool> _adWatched;
    Ref<Restaurant> _restaurant;
};
