/*
 * Runs the daily prize page, where the player feeds the animals to collect a prize once the wait
 * is over, or watches an ad for a bonus prize. Both ways store a prize name and amount, open the
 * same reveal and arm a flag; the next tap that the update sees then awards the stored prize and
 * closes the menu. A second flag tells the two kinds apart, because only the daily prize moves the
 * player on to the next day. The ad's answer may come as a result or as a dismissal, and both end
 * in one handler.
 */
#include "game/progression/daily/DailyRewards.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/daily/DailyRewardsItem.h"
#include "game/restaurant/menus/LevelAdExtras.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/worldmap/WorldMapEvents.h"

#include <utility>

REGISTER_COMPONENT(DailyRewards);

using PlayerData::Profile;

namespace {

/// How long the bonus offer stands before its button answers, so that a tap meant for the page does not take it.
constexpr float AdButtonDelaySeconds = 1;
/// The bonus grows by `BonusExtra` when a draw from 0 to 9 comes above `BonusDrawAbove`: two times in ten.
constexpr int BonusDraws = 10;
constexpr int BonusDrawAbove = 7;
constexpr int BonusExtra = 5;
constexpr int AdFailAlertWidth = 850;

// Dereferences without a test, so callers need a profile to exist already. IsFeatureOn, which can
// be asked earlier, tests the instance itself.
Profile& Player() {
    return *Profile::Instance();
}

// The countdown and the move to the next day both read this clock, so they agree on when a day
// begins.
DateTime Now() {
    return TimeManager::Instance()->GetServerUTC();
}

} // namespace

void DailyRewards::Describe(Schema<DailyRewards>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("dailyRewardRoot", &DailyRewards::_dailyRewardRoot);
    schema.Required("unlimitedLivesIcon", &DailyRewards::_unlimitedLivesIcon);
    schema.Required("chefHatsIcon", &DailyRewards::_chefHatsIcon);
    schema.Required("todayPrize", &DailyRewards::_todayPrize);
    schema.Required("tomorrowPrize", &DailyRewards::_tomorrowPrize);
    schema.Required("feedButton", &DailyRewards::_feedButton);
    schema.Required("feedButtonText", &DailyRewards::_feedButtonText);
    schema.Required("smashedRoot", &DailyRewards::_smashedRoot);
    schema.Required("itemImage", &DailyRewards::_itemImage);
    schema.Required("itemWonText", &DailyRewards::_itemWonText);
    schema.Required("adOfferButton", &DailyRewards::_adOfferButton);
    schema.Field("showObjs", &DailyRewards::_showObjs);
    schema.Field("hideObjs", &DailyRewards::_hideObjs);
    schema.Handler("FeedAndCollectButtonPressed", &DailyRewards::FeedAndCollectButtonPressed);
    schema.Handler("TappedCollectReward", &DailyRewards::TappedCollectReward);
    schema.Handler("SetUpAd", &DailyRewards::SetUpAd);
    schema.Handler("TapAd", &DailyRewards::TapAd);
    schema.Handler("TapExit", &DailyRewards::TapExit);
    schema.Handler("SetupDisplay", &DailyRewards::SetupDisplay);
    schema.Handler("OnBackPressed", &DailyRewards::OnBackPressed);
}

void DailyRewards::Show() {
    Open([](DailyRewards& menu) { menu.Init(); });
}

bool DailyRewards::IsFeatureOn() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<Profile> player = Profile::Instance();
    // Configuration and profile are tested before their members are read. A player exactly at the
    // starting level already has the feature.
    return config && player && player->DailyRewards().IsFeatureEnabled() &&
           player->LevelIndex() >= config->General.DailyRewardsStart;
}

TimeSpan DailyRewards::TimeRemainingToCollect() {
    return Player().DailyRewards().GetTimeRemainingToCollect(Now());
}

void DailyRewards::Init() {
    _config = ConfigPlugin::Current();
    _smashedRoot->SetActive(false);
    _dailyRewardRoot->SetActive(true);
    // Cleared on every opening, so that a reveal or an ad offer from an earlier visit cannot carry
    // over into this one.
    _fromAd = false;
    _isProcessingRequest = false;
    _rewardsShown = false;
    _adButtonShown = false;
    SetAdObjectsShown(false);

    const GameConfig::DailyRewards& rewards = _config->DailyRewards;
    const int day = Player().DailyRewards().DayNum;
    // With DayNum at 4, today's panel gets the prize for day 4 and tomorrow's the prize for day 5.
    _dailyRewardPrizeConfig = rewards.GetPrizeForDay(day);
    _todayPrize->Setup(_dailyRewardPrizeConfig, _unlimitedLivesIcon, _chefHatsIcon);
    _tomorrowPrize->Setup(rewards.GetPrizeForDay(day + 1), _unlimitedLivesIcon, _chefHatsIcon);
    // Has to follow the assignment of today's prize, from which it fills the name and amount that
    // a later tap awards.
    SetupDisplay();
    RefreshFeedButton();

    SanctuaryEvents::DailyRewardsOpen();
    Report("DAILYREWARDS.OPENED", false);
}

void DailyRewards::OnUpdate() {
    // While a narration speaks over the reveal, a tap is for its dialog, not for the prize.
    const bool spokenOver = NarrativeManager::IsNotNull() && NarrativeManager::Instance()->InProgress();
    if (_rewardsShown && Input::WasPointerPressed() && !spokenOver) {
        // Disarmed before the award, so that one reveal is paid by one tap and the following
        // frames do not pay it again.
        _rewardsShown = false;
        TappedCollectReward(_fromAd);
    }
    // Repeated every frame, so the countdown text moves and the button unlocks while the page
    // stays open.
    RefreshFeedButton();
}

void DailyRewards::RefreshFeedButton() {
    const TimeSpan remaining = TimeRemainingToCollect();
    // Exactly zero remaining counts as ready, the same boundary that FeedAndCollectButtonPressed
    // uses.
    const bool ready = remaining <= TimeSpan();
    _feedButton->SetInteractable(ready);
    _feedButtonText->SetText(
        ready ? Utils::Localize("DailyRewards_ButtonText")
              : Utils::Localize("DailyRewards_WaitToFeedButton", {TimeManager::FormatTime(remaining)}));
    // The bonus is offered only during the wait: it disappears when the daily prize is ready, once
    // the offer has been taken up, or when no ad can play.
    _adOfferButton->SetActive(!ready && !_fromAd &&
                              TavikAdSystem::CanPlay(AdCampaign) == TavikAdSystem::CanPlayResult::Yes);
}

void DailyRewards::OnBackPressed() {
    Hide();
}

void DailyRewards::FeedAndCollectButtonPressed() {
    // Checked again here because the handler does not rely on the button's state from the last
    // refresh.
    if (TimeRemainingToCollect() > TimeSpan()) {
        return;
    }
    _dailyRewardRoot->SetActive(false);
    ShowReveal();
    // Nothing is awarded yet. This arms the tap in OnUpdate, which pays the prize that Init
    // prepared.
    _rewardsShown = true;
    AnimalGraveyard::Instance()->FeedAnimals();
    SanctuaryEvents::AnimalsFed();
}

void DailyRewards::ShowReveal() {
    _smashedRoot->SetActive(true);
    // The canvas is optional; without one the reveal is activated and keeps its sorting as it is.
    if (const Ref<Canvas> canvas = _smashedRoot->GetComponent<Canvas>()) {
        canvas->SetSortingLayer(SortingLayer::Named("UI"));
    }
}

void DailyRewards::TappedCollectReward(bool fromAd) {
    Award(_prizeName, _prizeAmount);
    if (fromAd) {
        _fromAd = false;
    } else {
        // Reported before the day moves on, because Report reads DayNum: collecting on day 4 is
        // sent as day 4.
        Report("DAILYREWARDS.COLLECTED", true);
        Player().DailyRewards().MoveToNextDay(Now());
        WorldMapEvents::DailyRewardCollected();
        SoundPicker::PlaySound(Sounds::FeedPet);
    }
    TapExit();
}

void DailyRewards::Award(const std::string& name, int amount) {
    Profile& player = Player();
    if (name == DailyPrizes::UnlimitedLives) {
        player.MakeLivesInfinite(amount);
    } else if (name == DailyPrizes::ChefHats) {
        // The callbacks only write to the log. The menu closes without waiting for the outcome.
        player.AwardPremiumMoney(amount, {this, [] { Log::Info("Successful Daily Reward Chef Hats Added"); }},
                                 {this, [] { Log::Info("Chef Hats Failed"); }});
    } else {
        // Three of an item become a list holding its name three times. A negative amount is raised
        // to 0, since converted to the vector's unsigned size it would ask for an enormous list.
        player.AwardItems(std::vector<std::string>(std::max(amount, 0), name),
                          {this, [] { Log::Info("Sucessful Daily Reward Item Added"); }},
                          {this, [] { Log::Info("Item Failed"); }});
    }
}

void DailyRewards::TapExit() {
    SetAdObjectsShown(false);
    _smashedRoot->SetActive(false);
    Hide();
}

// The two lists are opposites: each call shows one and hides the other, so the offer and what it
// replaces are switched together.
void DailyRewards::SetAdObjectsShown(bool shown) {
    for (const Ref<Object>& each : _showObjs) {
        each->SetActive(shown);
    }
    for (const Ref<Object>& each : _hideObjs) {
        each->SetActive(!shown);
    }
}

void DailyRewards::SetUpAd() {
    SetAdObjectsShown(true);
    // Also takes the offer button away at the next refresh.
    _fromAd = true;
    // Only the flag is delayed. The offer is visible at once, and TapAd ignores taps until the
    // flag is set.
    Routines::CallAfter(AdButtonDelaySeconds, {this, [this] { _adButtonShown = true; }});
}

void DailyRewards::TapAd() {
    if (_isProcessingRequest || !_adButtonShown) {
        return;
    }
    _adButtonShown = false;
    _isProcessingRequest = true;
    // Set before PlayAd, so that an answer arriving during that call is still accepted.
    _awaitingAd = true;
    // An ad that the player closes early sends no result, only its dismissal.
    TavikAdEvents::AdDismissedEvent.Unsubscribe(this);
    TavikAdEvents::AdDismissedEvent.Subscribe(this, [this](const std::string& campaignId, const AnalyticParameters&) {
        // The event names the campaign that was dismissed, and those of other campaigns leave this
        // request open.
        if (campaignId == AdCampaign) {
            HandleAdResult(false);
        }
    });
    TavikAdSystem::PlayAd(AdCampaign, LevelAdExtras(), {this, &DailyRewards::HandleAdResult});
    // Cleared when PlayAd returns, whether or not the ad has answered. From here the lowered
    // _adButtonShown keeps out a second tap, and _awaitingAd marks the open request.
    _isProcessingRequest = false;
}

void DailyRewards::HandleAdResult(bool watched) {
    // Dropped first, so that the dismissal following a watched ad no longer reaches this menu.
    TavikAdEvents::AdDismissedEvent.Unsubscribe(this);
    // Only the first answer counts: a result that comes after the ad was closed early changes nothing.
    if (!std::exchange(_awaitingAd, false)) {
        return;
    }
    if (watched) {
        Report("DAILYREWARDS.ADWATCHED", true);
        InitFromAd();
        return;
    }
    ShowFailedAdAlert();
    TapExit();
}

void DailyRewards::InitFromAd() {
    _dailyRewardRoot->SetActive(false);
    SetAdObjectsShown(false);
    _dailyRewardPrizeAdConfig = _config->DailyRewards.GetRandomPrizeFromPool();
    // Must come after the draw and before the reveal. It replaces the day's prize in _prizeName
    // and _prizeAmount, so the next tap pays the bonus.
    SetupRewardDisplay(true);
    ShowReveal();
    SoundPicker::PlaySound(Sounds::OpeningANewThemeCheering);
    _isProcessingRequest = false;
    // Makes that tap take the ad branch of TappedCollectReward, which leaves the day unchanged.
    _fromAd = true;
    _rewardsShown = true;
}

void DailyRewards::ShowFailedAdAlert() {
    AlertPop::Show({.id = "AdFail",
                    .title = "AP_AdFail_Title",
                    .message = Utils::Localize("AP_AdFail_Msg", {""}),
                    .width = AdFailAlertWidth,
                    .buttons = {"AP_Okay"}},
                   true);
}

void DailyRewards::SetupDisplay() {
    SetupRewardDisplay(false);
}

void DailyRewards::SetupRewardDisplay(bool fromAd) {
    const GameConfig::DailyRewardPrize& prize = fromAd ? _dailyRewardPrizeAdConfig : _dailyRewardPrizeConfig;
    // What is shown and what Award later pays both come from these two fields, so they match.
    _prizeName = prize.Name;
    _prizeAmount = prize.Amount;
    // Only an ad prize can grow. An amount of 10 becomes 15 on a draw of 8 and stays 10 on a draw
    // of 7. The extra is added before the look is built, so the text includes it.
    if (fromAd && Random::Shared().Range(0, BonusDraws) > BonusDrawAbove) {
        _prizeAmount += BonusExtra;
    }
    const PrizeLook look = PrizeLook::Of(_prizeName, _prizeAmount, _unlimitedLivesIcon, _chefHatsIcon);
    _itemImage->SetSprite(look.icon);
    // A prize without an icon turns the image off, so no empty picture is drawn.
    _itemImage->SetEnabled(look.icon != nullptr);
    _itemWonText->SetText(look.text);
}

void DailyRewards::Report(const std::string& event, bool withDay) const {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    // Reporting is optional: without the analytics plug-in the prize flow carries on unreported.
    if (!analytics) {
        return;
    }
    Profile& player = Player();
    AnalyticParameters parameters;
    if (withDay) {
        parameters.Set("day", std::to_string(player.DailyRewards().DayNum));
    }
    parameters.Set("maxLevelBeat", player.MaxLevelBeat());
    parameters.Set("daysActive", std::to_string(player.DaysActive()));
    analytics->ReportEvent(event, parameters);
}
