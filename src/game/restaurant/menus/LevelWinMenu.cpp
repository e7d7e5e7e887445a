/*
 * Presents a won level and leads from there to SanctuaryState. Setup fills in the rewards, banks
 * the piggy bank's hats at once and starts a routine that shows the rewards after the gift's
 * animation. Every way out passes through AcceptButtonHandler, which the video button also calls
 * once its ad has been watched. Accepting reports the win, then goes through an interstitial,
 * through a gift popup or straight to CloseMenu. _hasMenuClosed keeps that from running twice, and
 * _hasDoubledRewards carries the watched ad into the report and the choice of path.
 */
#include "game/restaurant/menus/LevelWinMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/AdPopups.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/widgets/VariantSpriteBank.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelAdExtras.h"
#include "game/restaurant/menus/LevelWinRewardItem.h"
#include "game/restaurant/menus/Presenter.h"

using PlayerData::Profile;

REGISTER_COMPONENT(LevelWinMenu);

namespace {

/// A money goal is beaten by far at 140 % of it, a count of dishes or likes at two more.
constexpr float MoneyExceededShare = 1.4f;
// Added to the goal's count, so a goal of 10 dishes is exceeded from 12 on.
constexpr int CountExceededBy = 2;
constexpr float PiggyBankHatInterval = 0.25f;
constexpr std::string_view DoubleRewardCampaign = "ADC002";
constexpr std::string_view InterstitialCampaign = "ADC006";

// Only a plain Yes counts; whatever else the ad system answers is treated as not playable.
bool CanPlay(std::string_view campaign) {
    return TavikAdSystem::CanPlay(campaign) == TavikAdSystem::CanPlayResult::Yes;
}

} // namespace

void LevelWinMenu::Describe(Schema<LevelWinMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("spineGift", &LevelWinMenu::_spineGift);
    schema.Required("comboRoot", &LevelWinMenu::_comboRoot);
    schema.Required("comboAmountText", &LevelWinMenu::_comboAmountText);
    schema.Required("premiumCurrencyRewardItem", &LevelWinMenu::_premiumCurrencyRewardItem);
    schema.Required("premiumCurrencyText", &LevelWinMenu::_premiumCurrencyText);
    schema.Field("goldenTicketRewardItem", &LevelWinMenu::_goldenTicketRewardItem);
    schema.Field("coinRewardItem", &LevelWinMenu::_coinRewardItem);
    schema.Required("adButton", &LevelWinMenu::_adButton);
    schema.Field("presentationCharacter", &LevelWinMenu::_presentationCharacter);
    schema.Field("presentationCharacterAnimator", &LevelWinMenu::_presentationCharacterAnimator);
    schema.Field("characters", &LevelWinMenu::_characters);
    schema.Required("headerRoot", &LevelWinMenu::_headerRoot);
    schema.Required("goalExceededHeaderRoot", &LevelWinMenu::_goalExceededHeaderRoot);
    schema.Field("letterImage", &LevelWinMenu::_letterImage);
    schema.Field("variantSpriteBank", &LevelWinMenu::_variantSpriteBank);
    schema.Field("piggyBankRewardItem", &LevelWinMenu::_piggyBankRewardItem);
    schema.Handler("AcceptButtonHandler", &LevelWinMenu::AcceptButtonHandler);
    schema.Handler("VideoButtonHandler", &LevelWinMenu::VideoButtonHandler);
}

void LevelWinMenu::Show(Ref<Restaurant> restaurant, Callback<bool> adCallback) {
    Open([restaurant, adCallback](LevelWinMenu& menu) { menu.Setup(restaurant, adCallback); });
}

void LevelWinMenu::Setup(Ref<Restaurant> restaurant, Callback<bool> adCallback) {
    // Lets a menu that is set up again be accepted again.
    _hasMenuClosed = false;
    _adWatched = std::move(adCallback);
    _restaurant = restaurant;

    const int comboCoins = _restaurant->ComboCoinsWon();
    _comboRoot->SetActive(comboCoins > 0);
    if (comboCoins > 0) {
        _comboAmountText->SetText(fmt::format("+{} {}", comboCoins, Utils::Localize("Combo")));
    }
    _premiumCurrencyText->SetText(std::to_string(_restaurant->PremiumMoneyWon()));

    _rewardsToShow.clear();
    // All three start hidden, and CoShowRewards brings back only those in _rewardsToShow. The coin
    // item is not put on that list, so it stays hidden.
    for (const Ref<LevelWinRewardItem>& item : {_coinRewardItem, _premiumCurrencyRewardItem, _goldenTicketRewardItem}) {
        if (item) {
            item->Hide();
        }
    }
    _rewardsToShow.push_back(_premiumCurrencyRewardItem);
    if (_goldenTicketRewardItem) {
        _rewardsToShow.push_back(_goldenTicketRewardItem);
    }
    // Has to come before the routine starts and the character is chosen, as both depend on
    // _piggyBankActive.
    SetUpPiggyBank();

    const int draw = Random::Shared().Range(0, 100);
    const GameConfig::Restaurant* config = _restaurant->GetRestaurantConfiguration();
    // The offer appears when the odds are greater than the draw: odds of 30 pass with a draw of 29
    // but not with 30, and odds of 0 never pass. The ad system is asked last, only once the draw
    // has succeeded.
    _canDoubleRewards = config && config->DoubleRewardOfferOdds > float(draw) && CanPlay(DoubleRewardCampaign);
    _adButton->SetActive(_canDoubleRewards);

    SkeletonEntry opening;
    if (_spineGift && _spineGift->GetSkeleton().HasAnimation("Open")) {
        opening = _spineGift->GetSkeleton().Play("Open", Playback::Once);
    }
    StartRoutine(CoShowRewards(opening));

    if (_presentationCharacter) {
        if (const Asset<Rig>& rig = Presenter::ChooseRig(_characters)) {
            _presentationCharacter->GetSkeleton().SetRig(rig);
        }
        const std::string suffix = _piggyBankActive ? "_Piggybank" : "";
        // With a running piggy bank, "Celebrate_Piggybank" and "Idle_Piggybank" are tried first.
        // If Present reports failure, as it may for a rig without them, the plain pair is played
        // instead.
        if (!Presenter::Present(*_presentationCharacter, "Celebrate" + suffix, "Idle" + suffix)) {
            Presenter::Present(*_presentationCharacter, "Celebrate", "Idle");
        }
    }
    if (_letterImage && _variantSpriteBank) {
        _letterImage->SetSprite(_variantSpriteBank->GetSprite("Letter"));
    }

    const bool exceeded = IsGoalExceeded();
    _goalExceededHeaderRoot->SetActive(exceeded);
    _headerRoot->SetActive(!exceeded);
    SoundPicker::PlaySound(Sounds::OpeningANewThemeFireworks);
    SoundPicker::PlaySound(Sounds::OpeningANewThemeCheering);
}

// Removes the hats of an earlier setup, then pays into the bank and makes one hidden copy of the
// pattern item for each hat paid. The payment is saved here, before the player accepts, so each
// further call while the bank is active pays again.
void LevelWinMenu::SetUpPiggyBank() {
    for (const Ref<LevelWinRewardItem>& item : _piggyBankRewards) {
        item->GetObject().Destroy();
    }
    _piggyBankRewards.clear();
    PlayerData::PiggyBankData& bank = Profile::Instance()->GetPiggyBankData();
    _piggyBankActive = bank.IsPiggyBankActive();
    // The hats go into the bank whether or not the menu has a picture of them flying there.
    if (_piggyBankActive) {
        const GameConfig::PiggyBankConfig& config = GameConfig::Config::GetPiggyBankConfig();
        // Pays no more than still fits: with a reward of 5 and a maximum of 20, a bank holding 18
        // gets 2. A bank that already holds more than the maximum would give a negative number,
        // which the outer max turns into 0.
        const int hats = std::max(std::min(config.ChefHatsReward, config.MaximumHats - bank.HatsCount), 0);
        for (int i = 0; i < hats && _piggyBankRewardItem; ++i) {
            Object& pattern = _piggyBankRewardItem->GetObject();
            const Ref<Object> copy = pattern.Clone(*pattern.Parent());
            copy->SetLocalPosition(pattern.LocalPosition());
            // Copies stay inactive until CoShowPiggyBankRewards shows them one after another.
            copy->SetActive(false);
            _piggyBankRewards.push_back(copy->GetComponent<LevelWinRewardItem>());
        }
        bank.HatsCount = std::min(bank.HatsCount + hats, config.MaximumHats);
        Profile::Instance()->SavePiggyBankProgress();
    }
    if (_piggyBankRewardItem) {
        // The item serves only as the pattern for the copies and is itself never shown, whether or
        // not the bank is active.
        _piggyBankRewardItem->GetObject().SetActive(false);
    }
}

// The progress that the win report carries. Coins won by combos count only towards a money goal:
// 300 coins and 20 from combos are reported as 320, while 12 dishes stay 12.
int LevelWinMenu::Progress() const {
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    return runner.LevelTargetProgress() +
           (runner.LevelTarget() == LevelTargetType::Money ? _restaurant->ComboCoinsWon() : 0);
}

bool LevelWinMenu::IsGoalExceeded() const {
    const RestaurantLevelRunner& runner = *_restaurant->LevelRunner();
    const int count = runner.LevelTargetCount();
    // The product is cut down to a whole number: for a money goal of 33, 33 × 1.4 = 46.2, so 46
    // coins are enough.
    const int beyond = runner.LevelTarget() == LevelTargetType::Money ? int(float(count) * MoneyExceededShare)
                                                                      : count + CountExceededBy;
    return runner.LevelTargetProgress() >= beyond;
}

// Waits for the gift's animation and then shows the rewards all at once. The hats run in a routine
// of their own, spaced by PiggyBankHatInterval.
Routine LevelWinMenu::CoShowRewards(SkeletonEntry opening) {
    co_await Until([opening] { return opening.IsDone(); });
    for (const Ref<LevelWinRewardItem>& item : _rewardsToShow) {
        item->Show();
    }
    if (_piggyBankActive) {
        StartRoutine(CoShowPiggyBankRewards());
    }
}

Routine LevelWinMenu::CoShowPiggyBankRewards() {
    for (const Ref<LevelWinRewardItem>& hat : _piggyBankRewards) {
        hat->Show();
        co_await Seconds(PiggyBankHatInterval);
    }
}

void LevelWinMenu::AcceptButtonHandler() {
    // Tests and sets in one step, so that a second tap or the back button neither reports the win
    // nor awards the life again. The flag is set well before the menu hides, since an ad or a
    // popup may come in between.
    if (std::exchange(_hasMenuClosed, true)) {
        return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    round.EventReporter().LevelWon(_restaurant->LivesUsed(), _hasDoubledRewards, Progress());
    round.LastPlayedCompleteState = RestaurantRoundInfo::LevelCompleteState::Win;
    Profile::Instance()->AwardLives(1);

    const GameConfig::Config& config = *ConfigPlugin::Current();
    // The interstitial comes first, and a player who has just watched the doubling ad is spared
    // it. The gift popup is considered only when the interstitial is ruled out, so at most one of
    // the two follows a win.
    if (config.AdExperience.IsFurtherThanInterstitialStartLevel(Profile::Instance()->MaxLevelBeat()) &&
        GameConfig::Config::InterstitialPostWinEnabled() && !_hasDoubledRewards && CanPlay(InterstitialCampaign)) {
        StartRoutine(CoPreRoll());
    } else if (config.ShouldShowAdPlacement("AdGift") && Profile::Instance()->IsBoostUnlocked("Boost_BurnProofer")) {
        AdGiftPopup::Show("AdGift", {this, &LevelWinMenu::CloseMenu});
    } else {
        CloseMenu();
    }
}

Routine LevelWinMenu::CoPreRoll() {
    const DateTime now = TimeManager::Instance()->GetServerUTC();
    Profile& profile = *Profile::Instance();
    const int frequency = *GameConfig::Config::PreRollAdFrequencyHours;
    // A frequency of 0 or less turns the popup off and goes straight to the ad. With 24, the popup
    // comes back only after more than 24 hours; exactly 24 are not enough.
    if (frequency > 0 && (now - profile.LastAdPreRoll()).TotalHours() > frequency) {
        AdPreRollPopUp::Show();
        // The time is stored as soon as the popup is shown, so it counts as seen whatever the
        // player does with it.
        profile.SetLastAdPreRoll(now);
        co_await Until([] { return !AdPreRollPopUp::Exists(); });
        // A purchase in the popup skips the interstitial, and the routine must end here or the ad
        // would still play.
        if (AdPreRollPopUp::WasItemPurchased()) {
            CloseMenu();
            co_return;
        }
    }
    // The result is ignored: the menu closes whether or not the ad was watched to its end, so the
    // player is not held up here.
    TavikAdSystem::PlayAd(InterstitialCampaign, LevelAdExtras(), {this, [this](bool) { CloseMenu(); }});
}

void LevelWinMenu::VideoButtonHandler() {
    if (_hasMenuClosed || IsHiding() || !_canDoubleRewards || !_adWatched) {
        return;
    }
    // The answer arrives later, when the player may already have accepted, hence the second look
    // at _hasMenuClosed. An ad that was not watched changes nothing, and the offer stays open for
    // another try.
    TavikAdSystem::PlayAd(DoubleRewardCampaign, LevelAdExtras(), {this, [this](bool watched) {
                                                                      if (!watched || _hasMenuClosed) {
                                                                          return;
                                                                      }
                                                                      _adWatched(true);
                                                                      _canDoubleRewards = false;
                                                                      // Must be set before AcceptButtonHandler runs, which
                                                                      // passes it to the win report and uses it to leave
                                                                      // out the interstitial.
                                                                      _hasDoubledRewards = true;
                                                                      AcceptButtonHandler();
                                                                  }});
}

// The last step of each path out. It asks for the state change first and then lets the character
// leave and the menu hide.
void LevelWinMenu::CloseMenu() {
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger("Leave");
    }
    Hide();
}
