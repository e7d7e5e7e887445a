#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/TimeSpan.h"
#include "game/data/config/records/Features.h"
#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class Button;
class DailyRewardsItem;
class Image;
class Label;
class Sprite;

namespace GameConfig {
class Config;
}

/// Once a day the player feeds the pets here and wins a prize. The menu shows today's prize and tomorrow's; feeding
/// reveals today's, and the next tap anywhere collects it and locks the reward for the configured hours. Once the
/// day's prize is in, a rewarded ad may add a bonus drawn from the pool.
class DailyRewards final : public Menu<DailyRewards> {
public:
    static constexpr const char* AdCampaign = "ADC005";

    static void Describe(Schema<DailyRewards>& schema);

    static void Show();
    /// Whether the player has come far enough for the pets to need feeding, with the feature switched on.
    static bool IsFeatureOn();
    /// Zero or less once the reward is ready. Asking first sets an unset lock to now.
    static TimeSpan TimeRemainingToCollect();

    void Init();
    void OnUpdate() override;
    void OnBackPressed() override;

    /// The feed button: feeds the pets and reveals today's prize, unless the reward is still locked.
    void FeedAndCollectButtonPressed();
    /// Awards the prize on show and leaves. Collecting today's prize moves on to the next day.
    void TappedCollectReward(bool fromAd);
    /// Offers the bonus for an ad; its button answers a second later.
    void SetUpAd();
    void TapAd();
    void TapExit();
    /// Shows today's prize on the reveal.
    void SetupDisplay();

private:
    void SetupRewardDisplay(bool fromAd);
    void RefreshFeedButton();
    void HandleAdResult(bool watched);
    /// Shows the drawn bonus on the reveal, to be collected with the next tap.
    void InitFromAd();
    void ShowFailedAdAlert();
    void Award(const std::string& name, int amount);
    void Report(const std::string& event, bool withDay) const;
    void SetAdObjectsShown(bool shown);
    void ShowReveal();

    Ref<Object> _dailyRewardRoot;
    Asset<Sprite> _unlimitedLivesIcon;
    Asset<Sprite> _chefHatsIcon;
    Ref<DailyRewardsItem> _todayPrize;
    Ref<DailyRewardsItem> _tomorrowPrize;
    Ref<Button> _feedButton;
    Ref<Label> _feedButtonText;
    Ref<Object> _smashedRoot;
    Ref<Image> _itemImage;
    Ref<Label> _itemWonText;
    /// Shown once today's prize is in and an ad may play; it calls `SetUpAd`.
    Ref<Object> _adOfferButton;
    std::vector<Ref<Object>> _showObjs;
    std::vector<Ref<Object>> _hideObjs;

    const GameConfig::Config* _config = nullptr;
    GameConfig::DailyRewardPrize _dailyRewardPrizeConfig;
    GameConfig::DailyRewardPrize _dailyRewardPrizeAdConfig;
    std::string _prizeName;
    int _prizeAmount = 0;
    bool _rewardsShown = false;
    bool _adButtonShown = false;
    bool _fromAd = false;
    bool _isProcessingRequest = false;
    /// An ad was asked for and has neither answered nor been closed.
    bool _awaitingAd = false;
};
