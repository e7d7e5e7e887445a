/*
 * Checks how a save is read from stored text, how play changes it and what it then writes. Create
 * makes a profile whose single-value writes and house changes land in one list, in the order they
 * happen. Load also fills the profile and empties that list, so tests of the loading itself use
 * Create and the others mostly start from Load. Progress and set-aside values travel through
 * UpdateMultiUserDataEvent instead, which a test has to subscribe to itself. Either helper
 * replaces the previous profile.
 */
#include "game/data/save/Profile.h"

#include "game/ads/TASPlugin.h"
#include "game/data/config/ConfigTest.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/LoadHandlers.h"
#include "game/data/store/StoreItem.h"
#include "game/foundation/time/TimeManager.h"

namespace {

using PlayerData::Profile;
using RestaurantState = PlayerData::RestaurantData::RestaurantState;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two houses of one restaurant each, with two levels in each restaurant.
class ProfileTest : public ConfigTest, public Owner {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        LoadScene(R"(<Object template="plugins/ConfigPlugin"/><Object template="init/ItemRepos"/>
                     <Object template="init/TimeManager"/>)");
        TimeManager::Instance()->SetServerTime({2030, 3, 10});
        Install(fmt::format(R"(<houses>
            <house name="Farm">{0}<crates><crate/></crates></house>
            <house name="Zoo" houseNum="1">{0}<crates><crate/></crates></house></houses>)",
                            RestaurantOf(2)));
    }

    /// A new profile whose writes are noted in `writes`.
    Profile& Create() {
        // Destroys the previous profile, and with it whatever its references and pointers led to.
        // The list of writes is not emptied here.
        Profile& created = profile.emplace("AB12");
        created.UpdateUserDataEvent.Subscribe(
            this, [this](const std::string& key, const std::string& text) { writes.push_back(key + "=" + text); });
        // A changed house is noted by its bare name, while a written value is noted as key=text,
        // so the two can be told apart in one list.
        created.HouseDataChangedEvent.Subscribe(
            this, [this](const PlayerData::HouseData& house) { writes.push_back(house.Name); });
        return created;
    }

    Profile& Load(const PlayerData::UserData& data) {
        Profile& loaded = Create();
        EXPECT_THAT(loaded.SetUserDataFromDictionary(data), IsEmpty());
        // Drops what the load itself wrote, such as bundleStoreID, so that a test sees only its
        // own changes.
        writes.clear();
        return loaded;
    }

    std::optional<Profile> profile;
    std::vector<std::string> writes;
};

TEST_F(ProfileTest, ADamagedValueIsCopiedAsideAndItsMemberGoesOnFromItsDefault) {
    // Kept as text, because the profile it comes from is destroyed by the first Create below.
    const std::string defaultFarm = Json::ToText(*Load({}).GetHouse("Farm"));
    // Each case spoils one key: text that is no number or date, an empty value, or JSON that is
    // cut off or malformed. The last is well-formed but names another house, and is refused all
    // the same.
    for (const auto& [key, text] :
         std::initializer_list<std::pair<std::string, std::string>>{{"levelIndex", "12x"},
                                                                    {"maxLevelBeat", ""},
                                                                    {"Farm", "{\"Name\":"},
                                                                    {"dailyRewards", "[1,"},
                                                                    {"firstLaunch", "\"yesterday\""},
                                                                    {"RecurringEvents", "{oops"},
                                                                    {"Zoo", R"({"Name":"Farm"})"}}) {
        Profile& save = Create();
        std::vector<PlayerData::UserDataUpdate> updates;
        // Has to be subscribed before the load, as the set-aside values are sent while it runs.
        save.UpdateMultiUserDataEvent.Subscribe(
            this, [&updates](const PlayerData::UserDataUpdate& update) { updates.push_back(update); });
        std::vector<std::string> handedOver;
        PlayerData::LoadHandlers::RecurringEvents.Subscribe(
            this, [&handedOver](const std::string& record) { handedOver.push_back(record); });
        // These two values are good and must survive damage elsewhere. When the case is levelIndex
        // itself, the next line overwrites the 3, and the member is expected at its default of 0.
        PlayerData::UserData stored{{"ratingAttempted", "true"}, {"levelIndex", "3"}};
        stored[key] = text;

        EXPECT_THAT(save.SetUserDataFromDictionary(stored), ElementsAre(key));
        EXPECT_TRUE(save.RatingAttempted()) << key;
        EXPECT_EQ(save.LevelIndex(), key == "levelIndex" ? 0 : 3) << key;
        // No case stores a good maxLevelBeat, so the default of -1 is right for all of them.
        EXPECT_EQ(save.MaxLevelBeat(), -1) << key;
        EXPECT_EQ(Json::ToText(*save.GetHouse("Farm")), defaultFarm) << key;
        EXPECT_EQ(save.GetHouse("Zoo")->Name, "Zoo");
        // A damaged record must not reach the handler that would otherwise be given it.
        EXPECT_THAT(handedOver, IsEmpty()) << key;
        ASSERT_FALSE(updates.empty()) << key;
        const PlayerData::UserDataUpdate& setAside = updates.front();
        ASSERT_EQ(setAside.size(), 2u) << key;
        // The copy and the new value come in one update, the copy first: for levelIndex, "12x"
        // goes under levelIndex.damaged and then levelIndex gets its replacement.
        EXPECT_EQ(setAside[0], std::pair(key + ".damaged", text));
        EXPECT_EQ(setAside[1].first, key);

        // What took its place reads at the next load.
        stored[setAside[0].first] = setAside[0].second;
        stored[setAside[1].first] = setAside[1].second;
        EXPECT_THAT(Create().SetUserDataFromDictionary(stored), IsEmpty()) << key;
        // This event belongs to no profile and lives on after the round. Left subscribed, the
        // callback would still refer to handedOver, which ends with this round.
        PlayerData::LoadHandlers::RecurringEvents.Unsubscribe(this);
    }
}

TEST_F(ProfileTest, ADamagedValueNeverTakesTheKeptCopyOfAnother) {
    Profile& save = Create();
    std::vector<PlayerData::UserDataUpdate> updates;
    save.UpdateMultiUserDataEvent.Subscribe(
        this, [&updates](const PlayerData::UserDataUpdate& update) { updates.push_back(update); });
    EXPECT_THAT(save.SetUserDataFromDictionary({{"levelIndex", "abc"},
                                                {"levelIndex.damaged", "older"},
                                                {"maxLevelBeat", "x"},
                                                {"maxLevelBeat.damaged", "x"}}),
                ElementsAre("levelIndex", "maxLevelBeat"));
    ASSERT_FALSE(updates.empty());
    // "abc" differs from the "older" already kept, so it moves on to the name ending in .2. The
    // "x" is the same as its kept copy and reuses that name. Both damaged values share one update.
    EXPECT_THAT(updates.front(), ElementsAre(std::pair("levelIndex.damaged.2", "abc"), std::pair("levelIndex", "0"),
                                             std::pair("maxLevelBeat.damaged", "x"), std::pair("maxLevelBeat", "-1")));
}

TEST_F(ProfileTest, HouseRecordsReadBothDateFormsAndKeepTheirAddresses) {
    const auto record = [](const char* date) {
        // Doubled braces are literal ones to fmt; only the single pair in NameLastChanged takes
        // the date.
        return fmt::format(R"({{"Name":"Farm","Restaurants":[{{"State":2,"Theme":"","LastLevelUnlocked":1}}],
                              "Pets":[{{"Id":"Cat","State":2,"DisplayName":"","NameLastChanged":"{}"}}]}})",
                           date);
    };
    // The fraction may have three digits or seven; both of these mean a quarter of a second.
    for (const char* date : {"2030-03-09T08:30:00.250Z", "2030-03-09T08:30:00.2500000Z"}) {
        Profile& save = Load({{"Farm", record(date)}});
        const PlayerData::HouseData* farm = save.GetHouse("Farm");
        ASSERT_TRUE(farm);
        EXPECT_EQ(farm->GetLastLevelUnlocked(), 1) << date;
        ASSERT_FALSE(save.GetHouse("Farm")->Pets.empty());
        EXPECT_EQ(farm->Pets.front().NameLastChanged,
                  DateTime(2030, 3, 9, 8, 30, 0, DateTimeKind::Utc).AddSeconds(0.25))
            << date;
        // Looking a house up by name or by index gives the same object, so a pointer taken earlier
        // stays good across lookups.
        EXPECT_EQ(save.GetHouse(0), farm);
    }
}

TEST_F(ProfileTest, TheFirstRestaurantIsAlwaysOpenAfterTheLoad) {
    Profile& save = Load({{"levelIndex", "1"}, {"maxLevelBeat", "0"}});
    EXPECT_EQ(save.GetHouse(0)->Restaurants.front().State, RestaurantState::Available);
    // No house record was stored, and the levelIndex of 1 does not move the restaurant on: only
    // its first level is open.
    EXPECT_EQ(save.GetHouse(0)->GetLastLevelUnlocked(), 0);
    EXPECT_EQ(save.GetHouse(1)->Restaurants.front().State, RestaurantState::Unavailable);
}

TEST_F(ProfileTest, WinningTheLastLevelOfAHouseOpensNothingInTheNext) {
    Profile& save = Load({});
    // Winning level 0 opens level 1 of the same restaurant, and the house change is raised once.
    save.ProcessLevelComplete(0, 1);
    EXPECT_EQ(save.GetHouse("Farm")->Restaurants.front().LastLevelUnlocked, 1);
    EXPECT_THAT(writes, ElementsAre("Farm"));
    save.ProcessLevelComplete(1, 1);
    // Level 1 is the last in Farm. The overall index still goes on to 2, which is the first level
    // of Zoo, but no house record changes, so no second name is noted.
    EXPECT_EQ(save.LevelIndex(), 2);
    EXPECT_EQ(save.GetHouse("Zoo")->Restaurants.front().LastLevelUnlocked, 0);
    EXPECT_THAT(writes, ElementsAre("Farm"));
}

TEST_F(ProfileTest, WonDecorationSetsSurviveARestartAndTheFirstIsAlwaysWon) {
    Profile& save = Load({{"unlockedDecorationSets", "[2]"}, {"currentDecorationSet", "2"}});
    EXPECT_TRUE(save.DecorationSetIsUnlocked(0));
    EXPECT_TRUE(save.DecorationSetIsUnlocked(2));
    EXPECT_EQ(save.CurrentDecorationSet(), 2);
    save.UnlockDecorationSet(3);
    save.UnlockDecorationSet(3);
    // One write for two calls, since the second finds set 3 already won. The stored list held only
    // 2; the written one also has 0 and is in ascending order.
    EXPECT_THAT(writes, ElementsAre("unlockedDecorationSets=[0,2,3]"));
}

void NoSprites(const std::string&, Callback<Asset<Sprite>> answer) {
    // Answers within the call, with an empty asset, so the routine has no loading to wait for.
    answer({});
}

TEST_F(ProfileTest, ANewProfileBuildsItsDecorationSetsAgain) {
    // A pointer, because the second Load destroys this profile and save then has to point at the
    // new one.
    Profile* save = &Load({});
    Routines::Start(*save, save->CreateDecorationSets(&NoSprites));
    Step();
    EXPECT_TRUE(Profile::DecorationsAreLoaded());
    save = &Load({});
    // The answer is asked of the class and not of a profile, so without a reset the new profile
    // would pass for loaded on the strength of the old one's sets.
    EXPECT_FALSE(Profile::DecorationsAreLoaded());
}

TEST_F(ProfileTest, TheEndOfContentRewardIsPaidOnceAndRetriedAfterAFailure) {
    Profile& save = Load({});
    // Each pair holds the success callback first and the failure callback second.
    std::vector<std::pair<Callback<>, Callback<>>> requests;
    save.AwardPremiumMoneyEvent.Subscribe(
        this, [&requests](int, Callback<> success, Callback<> failure) { requests.emplace_back(success, failure); });
    save.CollectOpenBetaReward();
    // The first request is still unanswered, so this call must not raise another; otherwise two
    // quick calls could pay twice.
    save.CollectOpenBetaReward();
    ASSERT_EQ(requests.size(), 1u);
    // The failure frees the reward to be asked for again; the success further down closes it for
    // good.
    requests[0].second();
    save.CollectOpenBetaReward();
    ASSERT_EQ(requests.size(), 2u);
    requests[1].first();
    save.CollectOpenBetaReward();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(save.HasCollectedOpenBetaReward());
    // The one write comes from the success; neither the request nor the failure stores anything.
    EXPECT_THAT(writes, ElementsAre("openBetaRewarded=true"));
}

} // namespace

namespace {

TEST_F(ProfileTest, TheLoadReadsEachFormAsSavedAndFitsTheHousesToTheConfiguration) {
    Profile& save = Create();
    // The upgrade "Gone" is not in the configuration and is dropped by the load. The crate has no
    // State, only an AppliedOption of 0, and still counts towards a finished house.
    const std::string farm = R"({"Name":"Farm","Restaurants":[{"State":2,"Theme":"","LastLevelUnlocked":1,
        "Upgrades":[{"Name":"Gone","Level":3}]}],"Crates":[{"AppliedOption":0}]})";
    // Neither "abc" as saveVersion nor "True" with a capital is reported as damaged. The flag
    // simply reads as false, while "true" in small letters reads as true.
    ASSERT_THAT(save.SetUserDataFromDictionary({{"saveVersion", "abc"},
                                                {"openBetaRewarded", "True"},
                                                {"ratingAttempted", "true"},
                                                {"allowCheats", "false"},
                                                {"tutorialCharacter", R"("Olivia")"},
                                                {"maxHouseUnlocked", "0"},
                                                {"tasData", R"({"ADC002":3})"},
                                                {"Farm", farm}}),
                IsEmpty());
    // Handed on as the stored text, character for character, and kept outside the profile.
    EXPECT_EQ(*TASPlugin::SavedData, R"({"ADC002":3})");
    EXPECT_FALSE(save.HasCollectedOpenBetaReward());
    EXPECT_TRUE(save.RatingAttempted());
    EXPECT_TRUE(save.AllowCheats());
    EXPECT_EQ(save.TutorialCharacter(), "Olivia");
    EXPECT_TRUE(save.GetHouse("Farm")->Restaurants.front().Upgrades.empty());
    // The first house is renovated, so the second opens; the last house's own completion would add nothing.
    EXPECT_EQ(save.MaxHouseUnlocked(), 1);
    EXPECT_EQ(save.CurrentHouseIndex, 1);
    EXPECT_EQ(save.LastHouseNumInConfig(), 1);
    EXPECT_TRUE(save.NewHouseAdded);
    // The list was not emptied after the load, so this is the one single-value write the load
    // makes. Dropping the upgrade raises no house change, and the step of maxHouseUnlocked from 0
    // to 1 does not show here.
    EXPECT_THAT(writes, ElementsAre("bundleStoreID=\"\""));
}

TEST_F(ProfileTest, TheInventoryMergesByItemAndKeepsTheEntries) {
    Profile& save = Load({});
    // The entry exists before any list is set, and callers may hold on to this pointer: a merge
    // has to update the entry in place.
    InventoryItem* popsicles = save.GetInventoryItem("Boost_Popsicle");
    ASSERT_TRUE(popsicles);
    save.SetInventoryFromList(
        {{.Id = "Boost_Popsicle", .ItemInstanceId = "S1", .Quantity = 4}, {.Id = "New", .Quantity = 2}});
    // An item missing from the list keeps what it had, so the popsicles stay at 4. A listed
    // quantity replaces the old one: New goes from 2 to 1, not to 3.
    save.SetInventoryFromList({{.Id = "New", .Quantity = 1}});
    EXPECT_EQ(save.GetInventoryItem("Boost_Popsicle"), popsicles);
    EXPECT_EQ(popsicles->Quantity, 4);
    EXPECT_EQ(popsicles->ItemInstanceId, "S1");
    EXPECT_EQ(save.GetInventoryItem("New")->Quantity, 1);
}

} // namespace

namespace {

TEST_F(ProfileTest, OnlyRealChangesAreWrittenWhereTheValueIsCompared) {
    Profile& save = Load({});
    const DateTime now = TimeManager::Instance()->GetServerUTC();
    // Setting the value it already has writes nothing; the same goes for the second rating call
    // and for set 0, which is won from the start.
    save.SetNextIceCreamTruck(save.NextIceCreamTruck());
    save.SetRatingAttempted();
    save.SetRatingAttempted();
    save.UnlockDecorationSet(0);
    save.SetLastAdPreRoll(now);
    // This setter does not compare, so the same time is written twice.
    save.SetLastAdPreRoll(now);
    EXPECT_THAT(writes, ElementsAre("ratingAttempted=true", "lastAdPreRoll=" + Json::ToText(now),
                                    "lastAdPreRoll=" + Json::ToText(now)));
}

TEST_F(ProfileTest, InfiniteLivesAddUpAndBeginOnce) {
    Profile& save = Load({});
    int began = 0;
    save.InfiniteLivesBegan.Subscribe(this, [&began] { ++began; });
    save.MakeLivesInfinite(30);
    // Added to the end of the running half hour, giving 60 minutes. The time was already infinite,
    // so the begin event is not raised again, though the new end is still written.
    save.MakeLivesInfinite(30);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(save.LivesInfiniteFor(), TimeSpan::FromMinutes(60));
    EXPECT_EQ(writes.size(), 2u);
    EXPECT_TRUE(save.AllowedToPlay());
    TimeManager::Instance()->SetServerTime(TimeManager::Instance()->GetServerUTC().AddMinutes(60));
    EXPECT_FALSE(save.AreLivesInfinite());
    // This profile has no lives of its own, so play stops at the very minute the infinite time
    // ends.
    EXPECT_FALSE(save.AllowedToPlay());
}

TEST_F(ProfileTest, AReplayPaysAndSavesButMovesNothing) {
    // The player has already beaten levels 0 and 1, which makes level 0 a replay.
    Profile& save = Load({{"levelIndex", "2"}, {"maxLevelBeat", "1"}, {"maxLevelBeatLifetime", "1"}});
    std::vector<std::string> progress;
    save.UpdateMultiUserDataEvent.Subscribe(this, [&progress](const PlayerData::UserDataUpdate& update) {
        for (const auto& [key, text] : update) {
            progress.push_back(fmt::format("{}={}", key, text));
        }
    });
    int hats = 0;
    save.AwardPremiumMoneyEvent.Subscribe(this, [&hats](int amount, Callback<>, Callback<>) { hats += amount; });
    // A failure comes before the win, and the count of consecutive failures must still read 0
    // after it.
    save.ProcessLevelFailed(0);
    save.ProcessLevelComplete(0, 1);
    EXPECT_EQ(save.LevelIndex(), 2);
    EXPECT_EQ(save.ConsecutiveLevelFails, 0);
    EXPECT_EQ(hats, 1);
    // The three values go out although none has changed. The win pays its one hat, and no house
    // change is raised.
    EXPECT_THAT(progress, ElementsAre("levelIndex=2", "maxLevelBeat=1", "maxLevelBeatLifetime=1"));
    EXPECT_THAT(writes, IsEmpty());
}

TEST(StoreItemTest, ABundleAwardsItsMainItemOrCurrency) {
    // Each bundle holds both 3 ice creams and 50 PM, so the amount depends on which main entry is
    // named.
    const auto bundle = [](std::string itemClass, std::string item, std::string currency) {
        return StoreItem{.Class = std::move(itemClass),
                         .IsBundle = true,
                         .BundledStoreItems = {{"Boost_IceCream", 3}},
                         .BundledCurrencies = {{"PM", 50}},
                         .MainItem = std::move(item),
                         .MainCurrency = std::move(currency)};
    };
    EXPECT_EQ(bundle("itempack", "Boost_IceCream", "").GetAmountToAward(), 3);
    // With no main entry named, the bundle counts as one, as does an item that is no bundle.
    EXPECT_EQ(bundle("itempack", "", "").GetAmountToAward(), 1);
    EXPECT_EQ(bundle("bundle", "", "PM").GetAmountToAward(), 50);
    EXPECT_EQ(StoreItem{.Class = "boost"}.GetAmountToAward(), 1);
}

} // namespace

namespace {

TEST_F(ProfileTest, TheDailyRewardsAndThePiggyBankKeepTheirRecordsShape) {
    Profile& save = Load({{"levelIndex", "5"}});
    // Refers into the profile, so it is good only until the next Load.
    PlayerData::DailyRewardsData& rewards = save.DailyRewards();
    const DateTime now = TimeManager::Instance()->GetServerUTC();
    EXPECT_EQ(rewards.GetTimeRemainingToCollect(now), TimeSpan());
    EXPECT_EQ(rewards.LockedUntil, now);
    rewards.MoveToNextDay(now);
    // Two moves at the same moment both count: DayNum reaches 2 and each move writes the record.
    rewards.MoveToNextDay(now);
    EXPECT_EQ(rewards.DayNum, 2);
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1], "dailyRewards=" + Json::ToText(rewards));
    // Pins the field names and their order, since this text is the stored form.
    EXPECT_THAT(Json::ToText(rewards), testing::MatchesRegex(R"(\{"DayNum":2,"LockedUntil":"[^"]+"\})"));
    EXPECT_FALSE(rewards.IsFeatureEnabled());
    // The feature opens between index 5 and index 6. This Load also ends the profile behind save
    // and rewards, so neither may be used below.
    EXPECT_TRUE(Load({{"levelIndex", "6"}}).DailyRewards().IsFeatureEnabled());
    // The mixed capitals are part of the stored names; a renamed field would no longer match
    // records already saved.
    EXPECT_THAT(Json::ToText(PlayerData::PiggyBankData()),
                testing::HasSubstr(R"("LastPiggyBankEnded":"","nextPiggyBank":"configure","lastPiggyBankLevel":"")"));
}

} // namespace
