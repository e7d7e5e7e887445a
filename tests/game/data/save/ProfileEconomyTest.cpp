/*
 * Plays the back end to a player's save and checks what the save asks for, reports and writes when
 * hats, items, lives and purchases change. The save raises events, and the fixture notes them:
 * writes and analytics as text, grants as requests with their two callbacks. A test runs those
 * callbacks by hand, so it can look at the state between a request and its answer. Load builds a
 * new save and empties the notes, so one test can go through many players.
 */
#include "engine/assets/Json.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/records/AdPlacement.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "providers/settings/Settings.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::Profile;
using testing::ElementsAre;
using testing::IsEmpty;

/// A request that the save raised, held until the test answers it.
struct Request {
    // A request fills either hats or items, depending on the event that raised it; the other keeps
    // its empty default, which lets a test compare both fields in each case.
    int hats = 0;
    std::vector<std::string> items;
    Callback<> success;
    Callback<> failure;
};

/// A player's save on a fixed date, with what it reports and writes noted, and each grant it asks the back end for
/// held unanswered.
class ProfileEconomy : public FoundationTest, public Owner {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
        // The configuration is not there straight after the boot, so the engine is stepped until
        // it is. Tests write through Current() without checking it again.
        ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
        TimeManager::Instance()->SetServerTime(Today);
        // Subscribed once for the whole test, because the analytics plugin outlives the saves that
        // Load replaces. The events of a save have to be subscribed to again for each new one.
        PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
            this, [this](const std::string& name, const AnalyticParameters& parameters) {
                reported.push_back(name + " " + parameters.ToJson());
            });
    }

    void TearDown() override {
        // The save goes while the systems set up by the base class are still running.
        save.reset();
        FoundationTest::TearDown();
    }

    Profile& Load(const PlayerData::UserData& data = {}) {
        // emplace destroys the save of an earlier call, so a reference returned by that call must
        // not be used afterwards.
        Profile& loaded = save.emplace("tester");
        EXPECT_THAT(loaded.SetUserDataFromDictionary(data), testing::IsEmpty());
        // Subscribed only after the values have been read, so a write raised by the reading itself
        // is not noted.
        loaded.UpdateUserDataEvent.Subscribe(
            this, [this](const std::string& key, const std::string& text) { writes.push_back(key + "=" + text); });
        loaded.AwardPremiumMoneyEvent.Subscribe(this, [this](int hats, Callback<> success, Callback<> failure) {
            requests.push_back({.hats = hats, .success = success, .failure = failure});
        });
        loaded.AwardItemsEvent.Subscribe(
            this, [this](const std::vector<std::string>& items, Callback<> success, Callback<> failure) {
                requests.push_back({.items = items, .success = success, .failure = failure});
            });
        // The analytics subscription was already live during the load, and all three lists may
        // still hold entries from the previous save.
        writes.clear();
        reported.clear();
        requests.clear();
        return loaded;
    }

    static inline const DateTime Today{2030, 3, 10};

    std::optional<Profile> save;
    std::vector<std::string> writes;
    std::vector<std::string> reported;
    std::vector<Request> requests;
};

TEST_F(ProfileEconomy, ARewardPoolItemGrantsInfiniteLivesChefHatsOrSoManyOfAStoreItem) {
    struct Case {
        RewardPoolItem item;
        int hats;
        std::vector<std::string> items;
        int infiniteMinutes;
    };
    // The Id picks the kind of reward and has to match exactly: "chef hats" in small letters is
    // taken for a store item and asked for twice by that name. For store items the amount becomes
    // repeated entries, so 3 gives three equal names, and 0 or -2 gives an empty list.
    const std::vector<Case> cases{
        {{"Unlimited Lives", 30}, 0, {}, 30},
        {{"Chef Hats", 25}, 25, {}, 0},
        {{"Boost_IceCream", 3}, 0, {"Boost_IceCream", "Boost_IceCream", "Boost_IceCream"}, 0},
        {{"Boost_IceCream", 0}, 0, {}, 0},
        {{"Boost_IceCream", -2}, 0, {}, 0},
        {{"chef hats", 2}, 0, {"chef hats", "chef hats"}, 0},
    };
    for (const Case& reward : cases) {
        SCOPED_TRACE(fmt::format("{} {}", reward.item.Amount, reward.item.Id));
        Profile& player = Load();
        int succeeded = 0;
        int failed = 0;
        player.AwardRewardPoolItem(reward.item, {this, [&succeeded] { ++succeeded; }}, {this, [&failed] { ++failed; }});
        EXPECT_EQ(player.AreLivesInfinite(), reward.infiniteMinutes > 0);
        if (reward.infiniteMinutes > 0) {
            EXPECT_EQ(player.LivesInfiniteFor(), TimeSpan::FromMinutes(reward.infiniteMinutes));
            EXPECT_THAT(requests, IsEmpty()) << "lives are the save's own to give";
            // Success is called within the award itself, as there is no back end to wait for.
            EXPECT_EQ(succeeded, 1);
            continue;
        }
        // The request goes out even when the amount is 0 or -2; it then carries an empty list.
        ASSERT_EQ(requests.size(), 1u) << "one request to the back end";
        EXPECT_EQ(requests[0].hats, reward.hats);
        EXPECT_EQ(requests[0].items, reward.items);
        EXPECT_EQ(reported.size(), reward.hats > 0 ? 1u : 0u) << "chef hats gained are reported";
        EXPECT_EQ(succeeded + failed, 0) << "not before the back end answers";
        // Both answers are run for the one request, to show that each reaches its own callback:
        // one failure and one success are counted.
        requests[0].failure();
        requests[0].success();
        EXPECT_EQ(std::pair(succeeded, failed), std::pair(1, 1)) << "its answers are the caller's";
    }
}

TEST_F(ProfileEconomy, AnOfferWallTransactionIsPaidOnlyOnceInARowAndOnlyRememberedOncePaid) {
    Profile& player = Load({{"offerwallLatestTransactionId", "T0"}});
    // T0 is the stored latest id, so it is refused whatever its amount. T1 is refused for its
    // amounts of 0 and -5, and these refusals do not mark it as paid, since the next call with T1
    // goes through.
    player.AwardOfferwall(10, "T0");
    player.AwardOfferwall(0, "T1");
    player.AwardOfferwall(-5, "T1");
    EXPECT_THAT(requests, IsEmpty()) << "the last one paid, and amounts of nothing";

    player.AwardOfferwall(10, "T1");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].hats, 10);
    // The gain is reported when the request is made, before the back end has answered.
    EXPECT_THAT(reported, ElementsAre(testing::StartsWith(R"(CURRENCY.GAINED {"currency":"PM","value":"10")")));
    // After a failure T0 is still the latest id, which is why the second T1 is not taken for a
    // repeat.
    requests[0].failure();
    EXPECT_THAT(writes, IsEmpty());
    player.AwardOfferwall(10, "T1");
    ASSERT_EQ(requests.size(), 2u) << "a transaction that was not paid is paid when it comes again";
    requests[1].success();
    EXPECT_THAT(writes, ElementsAre("offerwallLatestTransactionId=T1"));
    EXPECT_EQ(player.OfferwallLatestTransactionId(), "T1");

    player.AwardOfferwall(10, "T1");
    EXPECT_EQ(requests.size(), 2u);
    player.AwardOfferwall(3, "T2");
    ASSERT_EQ(requests.size(), 3u);
    requests[2].success();
    // T2 has replaced T1 as the latest id, so T1 asks for hats again. This request is left
    // unanswered, and the list of writes stays at two.
    player.AwardOfferwall(3, "T1");
    EXPECT_EQ(requests.size(), 4u) << "only the last transaction is remembered";
    EXPECT_THAT(writes, ElementsAre("offerwallLatestTransactionId=T1", "offerwallLatestTransactionId=T2"));
}

TEST_F(ProfileEconomy, TheFirstRealMoneyPurchaseIsReportedAsSuchAndEveryOneIsKept) {
    Profile& player = Load({{"maxLevelBeat", "7"}, {"daysActive", "3"}});
    // Set apart from the 7 in maxLevelBeat, so a report that mixed up the two levels would show.
    player.SetLastLevelPlayed(8);
    std::vector<std::string> bought;
    player.PurchaseStoreItemWithRealMoneySuccessEvent.Subscribe(
        this, [&bought](const std::string& product) { bought.push_back(product); });
    player.AddIapBought("app.gems");
    player.AddIapBought("app.gems");
    // The text is compared exactly: the two levels are numbers, while daysActive is quoted. The
    // second purchase adds no report, because the lifetime list is no longer empty by then.
    EXPECT_THAT(reported, ElementsAre(R"(IAP.FIRST_PURCHASE {"item":"app.gems","lastLevelPlayed":8,)"
                                      R"("maxLevelBeat":7,"daysActive":"3"})"));
    // The whole list is written at each purchase, and buying the same product twice keeps both
    // entries.
    EXPECT_THAT(writes, ElementsAre(R"(iapsLifetime=["app.gems"])", R"(iapsLifetime=["app.gems","app.gems"])"));
    EXPECT_THAT(bought, ElementsAre("app.gems", "app.gems"));
    EXPECT_THAT(player.IapsLifetime(), ElementsAre("app.gems", "app.gems"));

    // From here on player refers to a destroyed save. Its success event went with it, so this
    // purchase does not reach bought.
    Load({{"iapsLifetime", R"(["app.coins"])"}}).AddIapBought("app.gems");
    EXPECT_THAT(reported, IsEmpty()) << "the account had bought before";
    EXPECT_THAT(writes, ElementsAre(R"(iapsLifetime=["app.coins","app.gems"])"));
}

TEST_F(ProfileEconomy, TheStarterKitIsOfferedFromTheFirstLaunchForItsHoursUntilItIsBought) {
    ConfigPlugin::Current()->StarterPackTime = 24;
    // The kit is recognised by its full product name, with the app id in front; the bare
    // "starterpack" in the last case counts as some other product.
    const std::string starterPack = Settings::Current().appId + ".starterpack";
    struct Case {
        const char* what;
        // Without a value the firstLaunch key is left out of the stored data altogether.
        std::optional<TimeSpan> launchedAgo;
        std::vector<std::string> bought;
        bool available;
    };
    // The window includes its start and excludes its end: with 24 hours, a launch 23:59:59 ago
    // still has the offer and one exactly 24:00:00 ago does not.
    const std::vector<Case> cases{
        {"never launched", std::nullopt, {}, false},
        {"just launched", TimeSpan(), {}, true},
        {"a second before the end", TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), {}, true},
        {"at the end", TimeSpan::FromHours(24), {}, false},
        {"after the end", TimeSpan::FromHours(30), {}, false},
        {"bought", TimeSpan(), {"app.gems", starterPack}, false},
        {"something else bought", TimeSpan(), {"app.gems", "starterpack"}, true},
    };
    for (const Case& player : cases) {
        SCOPED_TRACE(player.what);
        PlayerData::UserData data{{"iapsLifetime", Json::ToText(player.bought)}};
        if (player.launchedAgo) {
            // A launch 30 hours ago, for example, is stored as 18:00 on the 8th of March.
            data.emplace("firstLaunch", Json::ToText(Today - *player.launchedAgo));
        }
        EXPECT_EQ(Load(data).StarterKitAvailable(), player.available);
    }
    ConfigPlugin::Current()->StarterPackTime = 0;
    // With 0 hours the start and the end fall together, so even the moment of launch is outside.
    EXPECT_FALSE(Load({{"firstLaunch", Json::ToText(Today)}}).StarterKitAvailable()) << "a window of no hours";
}

TEST_F(ProfileEconomy, NoLifeIsAskedForWhileLivesAreInfiniteAndNoAnswerComes) {
    Profile& player = Load();
    // With no lives left, being allowed to play can come only from the infinite time.
    player.SetLives(0);
    std::vector<int> taken;
    // The subscriber drops both callbacks, so a count above 0 in answers would mean that the save
    // had called one itself.
    player.SubtractLivesEvent.Subscribe(this, [&taken](int count, Callback<>, Callback<>) { taken.push_back(count); });
    int answers = 0;
    const auto takeOne = [&] {
        player.SubtractLives(1, {this, [&answers] { ++answers; }}, {this, [&answers] { ++answers; }});
    };
    player.MakeLivesInfinite(30);
    // During the infinite time SubtractLives raises no event and calls neither callback, so a
    // caller must not hold anything back until one of them comes.
    takeOne();
    EXPECT_THAT(taken, IsEmpty());
    EXPECT_TRUE(player.AllowedToPlay()) << "with no lives left";
    // The 30 minutes end exactly now, and this moment already counts as over.
    TimeManager::Instance()->SetServerTime(Today.AddMinutes(30));
    takeOne();
    EXPECT_THAT(taken, ElementsAre(1)) << "from the moment they end";
    EXPECT_FALSE(player.AllowedToPlay());
    EXPECT_EQ(answers, 0) << "the answers are the back end's";
}

TEST_F(ProfileEconomy, ABoostIsUnlockedFromItsLevelOn) {
    StoreItemRepo::Instance()->SetStoreItemsFromList({{.Id = "Boost_PriceDoubler", .MinLevel = 5}});
    // The stored levelIndex is compared with MinLevel as it stands: 4 is below 5, and 5 itself is
    // enough.
    for (const auto& [level, unlocked] : {std::pair{4, false}, std::pair{5, true}, std::pair{6, true}}) {
        EXPECT_EQ(Load({{"levelIndex", std::to_string(level)}}).IsBoostUnlocked("Boost_PriceDoubler"), unlocked)
            << level;
    }
    // An id the repository does not hold stays locked, even at level 50.
    EXPECT_FALSE(Load({{"levelIndex", "50"}}).IsBoostUnlocked("Boost_TimeFreeze")) << "not in the catalogue";
}

} // namespace
