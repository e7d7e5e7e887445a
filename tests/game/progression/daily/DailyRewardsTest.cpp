#include "game/progression/daily/DailyRewards.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/assets/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/daily/DailyRewardsButton.h"
#include "game/renovation/RenovationFixture.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/WorldMapEvents.h"
#include "support/Picture.h"

#include <gmock/gmock.h>

namespace {

using GameConfig::Config;
using testing::ElementsAre;
using testing::IsEmpty;

const DateTime Start{2030, 3, 10};

/// A player who has come far enough to feed the pets, a week of prizes and a pool, and the HUD's button.
class DailyRewardsTest : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        ConfigPlugin::Instance()->UseConfig(Config::CreateFromXml(R"(<root>
            <general><DailyRewardsStart>7</DailyRewardsStart></general>
            <houses><house name="FirstHouse"><pets><pet id="ShibaInu"/><pet id="Beagle"/></pets>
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
        backEnd->hatsAwarded.clear();
        player->UpdateUserDataEvent.Subscribe(&*backEnd, [this](const std::string& key, const std::string& value) {
            if (key == PlayerData::SaveKeys::DailyRewards) {
                savedDays.push_back(value);
            }
        });
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            &*backEnd, [this](const std::string& name, const AnalyticParameters& parameters) {
                if (name.find("DAILYREWARDS.") != std::string::npos) {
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
        if ((span - expected).Abs() < TimeSpan::FromSeconds(1)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << span.ToString() << " is not " << expected.ToString();
    }
    static TimeSpan Locked() { return Record().LockedUntil - TimeManager::Instance()->GetServerUTC(); }

    static PlayerData::DailyRewardsData& Record() { return PlayerData::Profile::Instance()->DailyRewards(); }
    static std::string Text(std::string_view path) { return Find<Label>(path).Text(); }
    static bool Shows(std::string_view path) { return Find(path).IsActiveInTree(); }
    static void PassTime(TimeSpan span) {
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
    EXPECT_THAT(backEnd->hatsAwarded, IsEmpty()) << "the prize waits for a tap";
    Wait(1.5f);
    hands.Tap({300, 900});
    ASSERT_TRUE(AwaitGone());

    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
    EXPECT_THAT(heard, ElementsAre("open", "fed", "collected"));
    EXPECT_EQ(Record().DayNum, 1);
    EXPECT_TRUE(Near(Locked(), TimeSpan::FromHours(24)));
    EXPECT_THAT(savedDays, ElementsAre(R"({"DayNum":1,"LockedUntil":)" + Json::ToText(Record().LockedUntil) + "}"));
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
    PassTime(TimeSpan::FromHours(3) - TimeSpan::FromMinutes(1));
    EXPECT_GT(DailyRewards::TimeRemainingToCollect(), TimeSpan());
    PassTime(TimeSpan::FromMinutes(2));
    FeedAndCollect();
    EXPECT_TRUE(player->AreLivesInfinite());
    EXPECT_TRUE(Near(player->LivesInfiniteFor(), TimeSpan::FromMinutes(15)));
    PassTime(TimeSpan::FromHours(3));
    FeedAndCollect();
    EXPECT_THAT(backEnd->itemsAwarded, ElementsAre("Boost_IceCream", "Boost_IceCream"));
    EXPECT_EQ(Record().DayNum, 3);
    EXPECT_TRUE(Near(Locked(), TimeSpan::FromHours(3)));
}

TEST_F(DailyRewardsTest, PastTheWeekThePrizesComeFromThePoolInTurn) {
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
    FeedAndCollect();
    EXPECT_THAT(backEnd->hatsAwarded, ElementsAre(5));
}

TEST_F(DailyRewardsTest, TheHudButtonCelebratesAReadyRewardAndCountsDownToTheNext) {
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
    PassTime(TimeSpan::FromHours(24));
    Step(2);
    EXPECT_EQ(button.GetState(), DailyRewardsButton::State::Collectable);
}

TEST_F(DailyRewardsTest, BelowTheStartingLevelTheButtonStaysAway) {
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
    const auto fits = [this](const std::string& shot) {
        Step(90);
        for (const Ref<Label>& label : Find("DailyRewards").GetComponentsInChildren<Label>()) {
            EXPECT_FALSE(label->Overflows()) << shot << ": " << label->Text();
        }
        Picture().Save(shot);
    };
    for (const std::string& language : texts.Languages()) {
        texts.SetLanguage(language);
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
