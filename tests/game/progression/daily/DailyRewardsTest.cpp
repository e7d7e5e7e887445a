/*
 * Plays the daily rewards menu against a config, a server clock and a back end that the tests
 * control. The fixture prepares a player who may collect, three fixed days and a pool of three
 * prizes, and keeps logs of saved records, analytics and game events. A test opens the menu,
 * feeds, taps to collect and compares the record, the awards and those logs, moving the clock on
 * where a lock has to run out. Further tests cover the HUD button, the happiness meter, the fit of
 * texts in each language and the bonus for a watched video.
 */
#include "game/progression/daily/DailyRewards.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/assets/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/daily/DailyRewardsButton.h"
#include "game/progression/daily/HappinessMeter.h"
#include "game/renovation/RenovationFixture.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/worldmap/WorldMapEvents.h"
#include "support/Picture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using GameConfig::Config;
using testing::ElementsAre;
using testing::IsEmpty;

// The server clock is set to this fixed day, so that lock times do not depend on the real date.
const DateTime Start{2030, 3, 10};

/// A player who has come far enough to feed the pets, a week of prizes and a pool, and the HUD's button.
class DailyRewardsTest : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        // The config goes in before the player is made. Rewards start at 7, and having beaten
        // level 6 is just enough: with 5 beaten the button stays hidden.
        ConfigPlugin::Instance()->UseConfig(Config::CreateFromXml(R"(<root>
            <general><DailyRewardsStart>7</DailyRewardsStart></general>
            <houses><house name="FirstHouse"><pets><pet id="ShibaInu"/><pet id="Beagle"/><pet id="Kitten"/><pet id="Bunny"/></pets>
              <crates><crate/></crates></house></houses>
            <dailyrewards>
              <days>
                <day daynum="0"><prize name="Chef Hats" amount="5"/></day>
                <day daynum="1"><prize name="Unlimited Lives" amount="15"/></day>
                <day daynum="2"><prize name="Boost_IceCream" amount="2"/></day>
              </days>
              <prizePool><prize name="Chef Hats" amount="10"/><prize name="Boost_MoreTime" amount="1"/>
                <prize name="Unlimited Lives" amount="30"/></prizePool>
            </dailyrewards></root>)"));
        CreatePlayer();
        player->ProcessLevelComplete(6, 0);
        // Any hats awarded while setting up are forgotten, so that the lists compared later hold
        // prizes alone.
        backEnd->hatsAwarded.clear();
        player->UpdateUserDataEvent.Subscribe(&*backEnd, [this](const std::string& key, const std::string& value) {
            if (key == PlayerData::SaveKeys::DailyRewards) {
                savedDays.push_back(value);
            }
        });
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &*backEnd, [this](const std::string& name, const AnalyticParameters& parameters) {
                if (name.find("DAILYREWARDS.") != std::string::npos) {
                    // Whatever comes before the feature's prefix is cut off and the parameters
                    // follow as JSON, so one string holds the whole report.
                    reported.push_back(name.substr(name.find("DAILYREWARDS.")) + " " + parameters.ToJson());
                }
            });
        SanctuaryEvents::DailyRewardsOpenEvent.Subscribe(&*backEnd, [this] { heard.push_back("open"); });
        SanctuaryEvents::AnimalsFedEvent.Subscribe(&*backEnd, [this] { heard.push_back("fed"); });
        WorldMapEvents::DailyRewardCollectedEvent.Subscribe(&*backEnd, [this] { heard.push_back("collected"); });
        TimeManager::Instance()->SetServerTime(Start);
        StoreItemRepo::Instance()->SetStoreItemsFromList(
            {{.Id = "Boost_IceCream", .Sprite = Assets::Load<Sprite>("ui/icons/IceCream")},
             {.Id = "Boost_MoreTime", .Sprite = Assets::Load<Sprite>("ui/icons/Clock")}});
    }

    /// Within the few frames that a test takes after the moment.
    static testing::AssertionResult Near(TimeSpan span, TimeSpan expected) {
        // 23:59:59.5 passes for 24 hours; a difference of a full second does not.
        if ((span - expected).Abs() < TimeSpan::FromSeconds(1)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << span.ToString() << " is not " << expected.ToString();
    }
    // Counts down to the end of the lock and turns negative once the clock is past it.
    static TimeSpan Locked() { return Record().LockedUntil - TimeManager::Instance()->GetServerUTC(); }

    // The reference is to the live record: tests set the day number or reset the record through it
    // without a menu.
    static PlayerData::DailyRewardsData& Record() { return PlayerData::Profile::Instance()->DailyRewards(); }
    static std::string Text(std::string_view path) { return Find<Label>(path).Text(); }
    static bool Shows(std::string_view path) { return Find(path).IsActiveInTree(); }
    static void PassTime(TimeSpan span) {
        // Adds to the current server time, so several calls in a test accumulate.
        TimeManager::Instance()->SetServerTime(TimeManager::Instance()->GetServerUTC() + span);
    }

    void Open() {
        DailyRewards::Show();
        ASSERT_TRUE(StepUntil([] { return DailyRewards::Instance() && DailyRewards::Instance()->IsFullyIn(); }));
    }
    [[nodiscard]] bool AwaitGone() {
        return StepUntil([] { return !DailyRewards::Instance(); });
    }
    /// Feeds, and collects with a tap beside the prize.
    void FeedAndCollect() {
        Open();
        CollectFromOpenMenu();
    }
    // Separate from FeedAndCollect for a menu that was opened by other means, such as the HUD
    // button.
    void CollectFromOpenMenu() {
        ASSERT_TRUE(StepUntil([] { return DailyRewards::Instance() && DailyRewards::Instance()->IsFullyIn(); }));
        Tap("DailyRewards/Panel/Page/Feed");
        ASSERT_TRUE(Shows("DailyRewards/Panel/Reveal"));
        Wait(1.5f);
        hands.Tap({300, 900});
        ASSERT_TRUE(AwaitGone());
    }

    std::vector<std::string> savedDays;
    std::vector<std::string> reported;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(DailyRewardsTest, FeedingRevealsTodaysPrizeAndTheNextTapCollectsItAndLocksTheDay) {
    ASSERT_EQ(Record().LockedUntil, DateTime());
    Open();
    EXPECT_TRUE(Near(Locked(), TimeSpan())) << "a first opening locks until the moment it opened";
    EXPECT_EQ(Text("DailyRewards/Panel/Page/Today/Name"), "5 chef hats");
    EXPECT_EQ(Text("DailyRewards/Panel/Page/Tomorrow/Name"), Utils::Localize("RewardInfiniteLives", {"15"}));
    EXPECT_EQ(Text("DailyRewards/Panel/Page/Feed/Label"), Utils::Localize("DailyRewards_ButtonText"));
    EXPECT_FALSE(Shows("DailyRewards/Panel/Reveal"));
    EXPECT_THAT(heard, ElementsAre("open"));

    Tap("DailyRewards/Panel/Page/Feed");
    EXPECT_TRUE(Shows("DailyRewards/Panel/Reveal"));
    EXPECT_FALSE(Shows("DailyRewards/Panel/Page"));
    EXPECT_EQ(Text("DailyRewards/Panel/Reveal/Won"), "5 chef hats");
    EXPECT_THAT(heard, ElementsAre("open", "fed"));
    EXPECT_TRUE(Near(AnimalGraveyard::Instance()->LastTimeAnimalsWereFed() - TimeManager::Instance()->GetServerUTC(),
                     TimeSpan()))
        << "the pets' hunger starts again";
    EXPECT_THAT(backEnd->hatsAwarded, IsEmpty()) << "the prize waits for a tap";
    Wait(1.5f);
    hands.Tap({300, 900});
    ASSERT_TRUE(AwaitGone());

    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
    EXPECT_THAT(heard, ElementsAre("open", "fed", "collected"));
    // Collecting moves the day from 0 to 1 and starts the lock, which is 24 hours where a test
    // sets no other time.
    EXPECT_EQ(Record().DayNum, 1);
    EXPECT_TRUE(Near(Locked(), TimeSpan::FromHours(24)));
    // A single entry means that opening and feeding saved nothing. The time is taken from the
    // record itself, because its exact fraction is not known in advance.
    EXPECT_THAT(savedDays, ElementsAre(R"({"DayNum":1,"LockedUntil":)" + Json::ToText(Record().LockedUntil) + "}"));
    // The second report names day 0, the one whose prize was taken, although the record already
    // stands at 1.
    EXPECT_THAT(reported, ElementsAre(R"(DAILYREWARDS.OPENED {"maxLevelBeat":6,"daysActive":"0"})",
                                      R"(DAILYREWARDS.COLLECTED {"day":"0","maxLevelBeat":6,"daysActive":"0"})"));

    // Locked: the next day's prize is on show, and feeding does nothing until its time.
    Open();
    EXPECT_EQ(Text("DailyRewards/Panel/Page/Today/Name"), Utils::Localize("RewardInfiniteLives", {"15"}));
    EXPECT_EQ(Text("DailyRewards/Panel/Page/Tomorrow/Name"), "2 × Ice Cream");
    EXPECT_EQ(
        Text("DailyRewards/Panel/Page/Feed/Label"),
        Utils::Localize("DailyRewards_WaitToFeedButton",
                        {TimeManager::FormatTime(Record().LockedUntil - TimeManager::Instance()->GetServerUTC())}));
    EXPECT_FALSE(Find<Button>("DailyRewards/Panel/Page/Feed").IsInteractable());
    // Calls the handler directly, past the disabled button, to show that the menu itself refuses
    // while locked.
    DailyRewards::Instance()->FeedAndCollectButtonPressed();
    Step();
    EXPECT_FALSE(Shows("DailyRewards/Panel/Reveal"));
    EXPECT_THAT(heard, ElementsAre("open", "fed", "collected", "open"));
    EXPECT_FALSE(Shows("DailyRewards/Panel/Page/Bonus")) << "no video can play";
    hands.Strike(Key::Escape);
    ASSERT_TRUE(AwaitGone());
}

TEST_F(DailyRewardsTest, EachKindOfPrizeIsAwardedAndTheLockLastsTheConfiguredHours) {
    *Config::DailyRewardTime = 3;
    FeedAndCollect();
    // One minute before the end of three hours the reward is still held back; two minutes more
    // bring the clock one minute past it.
    PassTime(TimeSpan::FromHours(3) - TimeSpan::FromMinutes(1));
    EXPECT_GT(DailyRewards::TimeRemainingToCollect(), TimeSpan());
    PassTime(TimeSpan::FromMinutes(2));
    FeedAndCollect();
    EXPECT_TRUE(player->AreLivesInfinite());
    EXPECT_TRUE(Near(player->LivesInfiniteFor(), TimeSpan::FromMinutes(15)));
    PassTime(TimeSpan::FromHours(3));
    FeedAndCollect();
    // An amount of 2 reaches the back end as two awards of the same item.
    EXPECT_THAT(backEnd->itemsAwarded, ElementsAre("Boost_IceCream", "Boost_IceCream"));
    EXPECT_EQ(Record().DayNum, 3);
    EXPECT_TRUE(Near(Locked(), TimeSpan::FromHours(3)));
}

TEST_F(DailyRewardsTest, PastTheWeekThePrizesComeFromThePoolInTurn) {
    // Days 0 to 2 are fixed and later ones index the pool by day minus 3, wrapping after its three
    // prizes: day 4 shows pool[1] and then pool[2], day 5 shows pool[2] and then pool[0] again.
    const struct {
        int day;
        std::string today;
        std::string tomorrow;
    } days[] = {
        {2, "2 × Ice Cream", "10 chef hats"}, // day 3 is pool[0]
        {4, "1 × More Time", Utils::Localize("RewardInfiniteLives", {"30"})},
        {5, Utils::Localize("RewardInfiniteLives", {"30"}), "10 chef hats"},
    };
    for (const auto& [day, today, tomorrow] : days) {
        Record().DayNum = day;
        Open();
        EXPECT_EQ(Text("DailyRewards/Panel/Page/Today/Name"), today) << day;
        EXPECT_EQ(Text("DailyRewards/Panel/Page/Tomorrow/Name"), tomorrow) << day;
        hands.Strike(Key::Escape);
        ASSERT_TRUE(AwaitGone());
    }
    FeedAndCollect();
    EXPECT_TRUE(Near(player->LivesInfiniteFor(), TimeSpan::FromMinutes(30)));
    EXPECT_THAT(reported.back(), testing::HasSubstr(R"("day":"5")"));
}

TEST_F(DailyRewardsTest, TheBackKeyLeavesTheFedPrizeUncollectedAndReadyAgain) {
    Open();
    Tap("DailyRewards/Panel/Page/Feed");
    ASSERT_TRUE(Shows("DailyRewards/Panel/Reveal"));
    hands.Strike(Key::Escape);
    ASSERT_TRUE(AwaitGone());
    Step(5);
    EXPECT_THAT(backEnd->hatsAwarded, IsEmpty());
    EXPECT_EQ(Record().DayNum, 0);
    EXPECT_LE(DailyRewards::TimeRemainingToCollect(), TimeSpan());
    EXPECT_THAT(savedDays, IsEmpty());
    // Day 0 is still open, so feeding again leads to the same five hats, awarded once.
    FeedAndCollect();
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
}

TEST_F(DailyRewardsTest, TheHudButtonCelebratesAReadyRewardAndCountsDownToTheNext) {
    // The canvas carries a raycaster here because the test taps the button.
    LoadScene(R"(<Object name="Hud"><Canvas/><CustomGraphicRaycaster/>
                   <Object name="DailyRewardsButton" template="daily/DailyRewardsButton"/></Object>)");
    Step(2);
    auto& button = Find<DailyRewardsButton>("DailyRewardsButton");
    EXPECT_EQ(button.GetState(), DailyRewardsButton::State::Collectable);
    EXPECT_TRUE(Find<Animator>("DailyRewardsButton").GetBool("Ready"));
    EXPECT_TRUE(Shows("DailyRewardsButton/Badge"));
    EXPECT_TRUE(Find<ParticleSystem>("DailyRewardsButton/Confetti").IsEmitting());
    EXPECT_EQ(Text("DailyRewardsButton/Timer/Label"), Utils::Localize("DailyRewards_CollectButton"));

    Tap("DailyRewardsButton/Button");
    CollectFromOpenMenu();
    Step();
    EXPECT_EQ(button.GetState(), DailyRewardsButton::State::CountingDown);
    EXPECT_FALSE(Find<Animator>("DailyRewardsButton").GetBool("Ready"));
    EXPECT_FALSE(Shows("DailyRewardsButton/Badge"));
    EXPECT_EQ(Text("DailyRewardsButton/Timer/Label"), TimeManager::FormatTime(DailyRewards::TimeRemainingToCollect()));

    Tap("DailyRewardsButton/Button");
    ASSERT_TRUE(StepUntil([] { return DailyRewards::Instance() && DailyRewards::Instance()->IsFullyIn(); }))
        << "it opens while counting down too";
    hands.Strike(Key::Escape);
    ASSERT_TRUE(AwaitGone());
    // Nothing but the clock changes here: the button finds out by itself in the next frames that
    // the lock has run out.
    PassTime(TimeSpan::FromHours(24));
    Step(2);
    EXPECT_EQ(button.GetState(), DailyRewardsButton::State::Collectable);
}

TEST_F(DailyRewardsTest, BelowTheStartingLevelTheButtonStaysAway) {
    // A fresh player replaces the one from SetUp, who had beaten level 6 and so would see the
    // button.
    CreatePlayer();
    player->ProcessLevelComplete(5, 0);
    LoadScene(R"(<Object name="Hud"><Canvas/><Object name="DailyRewardsButton" template="daily/DailyRewardsButton"/>
                 </Object>)");
    Step(2);
    EXPECT_EQ(Find<DailyRewardsButton>("DailyRewardsButton").GetState(), DailyRewardsButton::State::Hidden);
    EXPECT_FALSE(Find("DailyRewardsButton").IsActive());
}

TEST_F(DailyRewardsTest, EveryTextFitsInEveryLanguage) {
    LocalizationManager& texts = *LocalizationManager::Instance();
    // Lets the menu run for 90 steps before asking each label under it whether it overflows, and
    // then saves a picture under the given name.
    const auto fits = [this](const std::string& shot) {
        Step(90);
        for (const Ref<Label>& label : Find("DailyRewards").GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows()) << shot << ": " << label->Text();
        }
        Picture().Save(shot);
    };
    for (const std::string& language : texts.Languages()) {
        texts.SetLanguage(language);
        // Back to day 0 without a lock; otherwise the prize collected in one language would leave
        // the next with a locked page and no reveal.
        Record() = {};
        Open();
        fits("DailyRewards" + language);
        Tap("DailyRewards/Panel/Page/Feed");
        fits("DailyRewardsReveal" + language);
        hands.Tap({300, 900});
        ASSERT_TRUE(AwaitGone());
        Open();
        fits("DailyRewardsLocked" + language);
        hands.Strike(Key::Escape);
        ASSERT_TRUE(AwaitGone());
    }
}

TEST_F(DailyRewardsTest, TheHappinessMeterShowsTheShareOfThePetsHeldThatAreAlive) {
    LoadScene(
        R"(<Object name="Hud"><Canvas/><Object name="HappinessMeter" template="daily/HappinessMeter"/></Object>)");
    const auto& meter = Find<HappinessMeter>("HappinessMeter");
    const auto& fill = Find<Image>("HappinessMeter/Meter/Fill");
    const auto& face = Find<Image>("HappinessMeter/Meter/Icon");
    const std::vector<std::string> pets{"ShibaInu", "Beagle", "Kitten", "Bunny"};
    // The share is the living among the pets held: 4 held and 1 dead give 3/4. With none held the
    // meter is full instead of dividing by zero. The face turns from happy at 0.75 to sad at 0.5
    // and very sad at 0.25.
    const struct {
        int held;
        int dead;
        float fill;
        const char* face;
    } cases[] = {{0, 0, 1, "daily/Happy"},
                 {4, 1, 0.75f, "daily/Happy"},
                 {2, 1, 0.5f, "daily/Sad"},
                 {4, 3, 0.25f, "daily/VerySad"}};
    for (const auto& [held, dead, share, sprite] : cases) {
        PlayerData::HouseData& house = *player->GetHouse("FirstHouse");
        // Sets the state of all four pets in each round, because the house keeps what the previous
        // round gave it. The dead are taken from the front of the same list, so they are among
        // those held.
        for (int i = 0; i < std::ssize(pets); ++i) {
            house.GetPet(pets[i])->State =
                i < held ? PlayerData::PetData::PetState::Collected : PlayerData::PetData::PetState::Unavailable;
        }
        AnimalGraveyard& graveyard = *AnimalGraveyard::Instance();
        const DateTime now = TimeManager::Instance()->GetServerUTC();
        // Loading replaces the dead of the previous round, and with the time of feeding at this
        // moment hunger has only just begun.
        graveyard.LoadFromString(Json::ToText(
            AnimalGraveyardData{.LastTimeAnimalsWereFed = now,
                                .LastTimeAnAnimalDied = now,
                                .DeadAnimals = std::vector<std::string>(pets.begin(), pets.begin() + dead)}));
        graveyard.Init();
        // Raised by hand so that the meter reads the new numbers; the checks follow without a
        // frame in between.
        AnimalGraveyard::AllAnimalsRevivedEvent.Raise();
        EXPECT_FLOAT_EQ(fill.FillAmount(), share) << held << " held, " << dead << " dead";
        EXPECT_EQ(face.GetSprite()->Name(), sprite) << held << " held, " << dead << " dead";
        EXPECT_TRUE(meter.GetObject().IsActive());
        Step();
        Picture().Save(fmt::format("HappinessMeter{}Of{}", held - dead, held));
    }

    CreatePlayer();
    player->ProcessLevelComplete(5, 0);
    AnimalGraveyard::AnimalKilledEvent.Raise("Beagle");
    EXPECT_FALSE(meter.GetObject().IsActive()) << "below the level from which pets need feeding";
}

TEST_F(DailyRewardsTest, AWatchedVideoAddsABonusFromThePoolAndAFailedOneSaysSo) {
    // The round's level is what the ad request reports further down as level 7.
    RestaurantRoundInfo::Create().LevelIndex = 7;
    // Taking the day's prize first locks the day, so that the bonus can be told apart from it: the
    // day number has to stay at 1.
    FeedAndCollect();
    Open();
    DailyRewards& menu = *DailyRewards::Instance();
    // Called directly, since in a test no video is ready to bring up the offer.
    menu.SetUpAd();
    Step();
    EXPECT_TRUE(Shows("DailyRewards/Panel/Page/AdOffer"));
    EXPECT_FALSE(Shows("DailyRewards/Panel/Page/Feed"));
    menu.TapAd();
    EXPECT_FALSE(TavikAdSystem::LastRequest()) << "the offer's button answers a second later";
    // 1.1 seconds outlast the second during which the offer ignores taps.
    Wait(1.1f);
    Tap("DailyRewards/Panel/Page/AdOffer/Watch");
    ASSERT_TRUE(TavikAdSystem::LastRequest());
    EXPECT_EQ(TavikAdSystem::LastRequest()->campaignId, "ADC005");
    // The quotes are escaped because the level sits in JSON that is itself a string inside the
    // extras.
    EXPECT_THAT(TavikAdSystem::LastRequest()->extras.ToJson(), testing::HasSubstr(R"(\"level\":\"7\")"));

    // With the bonus drawn again and again, two draws in ten add five to the pool's amount.
    const std::set<std::string> plain{"10 chef hats", "1 × More Time", Utils::Localize("RewardInfiniteLives", {"30"})};
    // Each pool amount plus five: 10 becomes 15, 1 becomes 6 and 30 becomes 35.
    const std::set<std::string> bigger{"15 chef hats", "6 × More Time", Utils::Localize("RewardInfiniteLives", {"35"})};
    int bonuses = 0;
    constexpr int Draws = 50;
    // Each round answers the pending request, reads the revealed prize, then brings the offer back
    // and taps it after its delay, which makes a new request. The loop thus ends with one request
    // open, and the code after it answers that one.
    for (int draw = 0; draw < Draws; ++draw) {
        TavikAdSystem::LastRequest()->result(true);
        ASSERT_TRUE(Shows("DailyRewards/Panel/Reveal"));
        const std::string won = Text("DailyRewards/Panel/Reveal/Won");
        ASSERT_TRUE(plain.contains(won) || bigger.contains(won)) << won;
        bonuses += bigger.contains(won) ? 1 : 0;
        menu.SetUpAd();
        Wait(1.05f);
        menu.TapAd();
    }
    // Around 10 of 50 are expected; 6 to 14 pass, which leaves room for chance.
    EXPECT_GT(bonuses, Draws / 10);
    EXPECT_LT(bonuses, Draws * 3 / 10);

    // The last one drawn is collected with the next tap, and the day stays as it was.
    TavikAdSystem::LastRequest()->result(true);
    const std::string won = Text("DailyRewards/Panel/Reveal/Won");
    // Counted after the video was reported, so that an equal number shows the tap itself adds no
    // report.
    const std::size_t reportsBefore = reported.size();
    hands.Tap({300, 900});
    ASSERT_TRUE(AwaitGone());
    if (won.ends_with("chef hats")) {
        EXPECT_EQ(backEnd->hatsAwarded.back(), won.starts_with("15") ? 15 : 10);
    } else if (won.ends_with("More Time")) {
        // The exact count also shows that the fifty prizes revealed before and not tapped were not
        // awarded.
        EXPECT_EQ(std::ranges::count(backEnd->itemsAwarded, "Boost_MoreTime"), won.starts_with("6") ? 6 : 1);
    } else {
        EXPECT_TRUE(Near(player->LivesInfiniteFor(), TimeSpan::FromMinutes(bigger.contains(won) ? 35 : 30)));
    }
    EXPECT_EQ(Record().DayNum, 1) << "a bonus is not a day";
    EXPECT_EQ(reported.size(), reportsBefore);
    EXPECT_THAT(reported.back(), testing::StartsWith(R"(DAILYREWARDS.ADWATCHED {"day":"1")"));

    Open();
    DailyRewards::Instance()->SetUpAd();
    Wait(1.1f);
    DailyRewards::Instance()->TapAd();
    std::vector<std::string> alerts;
    AlertPop::OnAlertShowing.Subscribe(&*backEnd, [&alerts](const std::string& id) { alerts.push_back(id); });
    TavikAdSystem::LastRequest()->result(false);
    ASSERT_TRUE(AwaitGone());
    EXPECT_THAT(alerts, ElementsAre("AdFail"));
    EXPECT_EQ(Record().DayNum, 1);

    // An ad closed early sends no result, only its dismissal: that is a failure too, and a late answer is ignored.
    AlertPop::Hide("AdFail");
    // The subscription from above still fills this list, so it is emptied to see the second alert
    // by itself.
    alerts.clear();
    Open();
    DailyRewards::Instance()->SetUpAd();
    Wait(1.1f);
    DailyRewards::Instance()->TapAd();
    // Dismissals carry the campaign's id, and one of another campaign leaves the request open.
    TavikAdEvents::AdDismissedEvent.Raise("ADC015", {});
    EXPECT_TRUE(alerts.empty()) << "another feature's ad";
    TavikAdEvents::AdDismissedEvent.Raise(DailyRewards::AdCampaign, {});
    EXPECT_THAT(alerts, ElementsAre("AdFail"));
    // The counts are taken after the dismissal and before the late success, so a prize awarded by
    // that answer would show.
    const std::size_t hatsBefore = backEnd->hatsAwarded.size();
    const std::size_t itemsBefore = backEnd->itemsAwarded.size();
    const std::size_t reportsAfterClose = reported.size();
    TavikAdSystem::LastRequest()->result(true);
    ASSERT_TRUE(AwaitGone());
    EXPECT_EQ(backEnd->hatsAwarded.size(), hatsBefore);
    EXPECT_EQ(backEnd->itemsAwarded.size(), itemsBefore);
    EXPECT_EQ(reported.size(), reportsAfterClose) << "no bonus is watched for a closed ad";
}
