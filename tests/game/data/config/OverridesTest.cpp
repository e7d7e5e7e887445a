/*
 * Checks how values from the back end change the configuration after it is read: title data
 * through `SetGameDataFromServer`, resources through `ApplySwrveResources`, and the CSV tables
 * that those resources name. A test publishes tables into a temporary endpoint, lets resources
 * arrive, and then compares waits, marks or records. Some settings live in the `Config` object and
 * begin again with `Restart`; others are static members of `Config` or are kept by the profile.
 * Much of what is checked is which values change at each arrival and which are settled once.
 */
#include "engine/core/Strings.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Preferences.h"
#include "game/data/config/ConfigTest.h"
#include "game/data/config/DifficultyMap.h"
#include "game/data/save/Profile.h"
#include "game/services/engagement/SwrveBridge.h"
#include "providers/settings/Settings.h"

#include <fstream>

namespace {

using GameConfig::Config;
using testing::ElementsAre;
using testing::SizeIs;

class OverridesTest : public ConfigTest {
protected:
    // The endpoint is a file address, so tables are read from the temporary folder without a
    // server. It has to be set, and the resources marked as received, before the first `Restart`:
    // one of the tests below shows that a delivery without that mark does not settle the map and
    // the crates.
    void SetUp() override {
        ConfigTest::SetUp();
        Settings settings = Settings::Current();
        settings.contentEndpoint = HttpClient::FileUrl(endpoint.Path()) + "/";
        Settings::Use(settings);
        *SwrveBridge::HaveResourcesBeenReceived = true;
        Restart();
    }

    // Begins again with a fresh configuration, and points `config` at it, since the plug-in owns
    // the old one. Two restaurants of two levels make four addresses, so the lists of waits and
    // marks have four entries. The padding of 9 is there to show whether a difficulty table has
    // replaced it.
    void Restart() {
        config = &Install(fmt::format(R"(
            <general><wait time="1"/><tip gold="2"/><LikesPaddingMin>9</LikesPaddingMin></general>
            <adPlacements><adPlacement id="Gift" adId="A" appearanceChance="50"/><adPlacement id="Boost"/></adPlacements>
            <houses><house name="Farm">{}{}
              <crates><crate location="1"/></crates>
              <crate_loc_variants>
                <crate_loc_variant id="late"><crates><crate location="2"/></crates></crate_loc_variant>
                <crate_loc_variant id="later"><crates><crate location="3"/></crates></crate_loc_variant>
              </crate_loc_variants>
            </house></houses>)",
                                      RestaurantOf(2), RestaurantOf(2)));
    }

    // Replaces the table if it is there already. The name may hold folders, which are made first,
    // and may even lead out of the configuration folder, which one test needs.
    void Publish(const std::string& table, std::string_view text) const {
        const std::filesystem::path file = endpoint.Path() / "pawvale/_onlineConfigs" / table;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Waits for the tables too.
    void Arrive(std::map<std::string, std::map<std::string, std::string>> resources, std::string abTest = "") {
        EngagementResources arrival{.abTests = {{.name = std::move(abTest)}}};
        for (const auto& [id, attributes] : resources) {
            arrival.resources[id].attributes.insert(attributes.begin(), attributes.end());
        }
        config->ApplySwrveResources(arrival);
        // Tables are fetched after the resources are applied, so their effects show only some
        // steps later. If applying throws, this line is not reached.
        Step(3);
    }

    template <class Member>
    std::vector<int> OfEveryLevel(Member member) const {
        std::vector<int> values;
        for (const Utilities::LevelInfo& address : Utilities::LevelInfo::All(*config)) {
            values.push_back(address.ConfigSubLevel()->*member);
        }
        return values;
    }

    std::vector<int> Waits() const { return OfEveryLevel(&GameConfig::Sublevel::Wait); }
    std::vector<int> SpicyMarks() const { return OfEveryLevel(&GameConfig::Sublevel::Spicy); }

    TemporaryFolder endpoint;
    Config* config = nullptr;
};

// The damage is confined to one key: `bonusLevels` is dropped whole because of its `TimeLimit`, so
// `Enabled` is not taken from it either, while the keys around it are read. The damaged preference
// is logged and deleted as well. It is set first, because the same call reads it.
TEST_F(OverridesTest, AMalformedValueOfTheTitleDataCostsOnlyItself) {
    Preferences::SetString("CheatContentVersions", "{");
    config->SetGameDataFromServer({
        {"Mr8Chance", "often"},
        {"starterPackTime", "48"},
        {"WeeklyChallenge", R"([{"Name": "Rush", "Type": 3, "Amount": [1, 2]}])"},
        {"bonusLevels", R"({"Enabled": true, "TimeLimit": []})"},
        {"seasonalEvents", R"([{"ConfigName": "Snow", "End": "2030-01-02T00:00:00Z"}])"},
        {"AdExperienceConfig", R"({"InterstitialStartLevel": 30})"},
    });
    for (const char* key : {"Mr8Chance", "bonusLevels", "CheatContentVersions"}) {
        EXPECT_TRUE(log.TakeError(key)) << key;
    }
    EXPECT_EQ(config->Mr8Chance, 2);
    EXPECT_FALSE(config->BonusLevels.Enabled);
    EXPECT_FALSE(Preferences::HasKey("CheatContentVersions"));
    EXPECT_EQ(config->StarterPackTime, 48);
    EXPECT_EQ(config->WeeklyChallenges.at(0).Type, ChallengeType::Customer_Rush);
    EXPECT_EQ(config->GetSeasonalEventDefinition("Snow")->End, DateTime(2030, 1, 2));
    EXPECT_EQ(config->AdExperience.InterstitialStartLevel, 30);
    // Left out of the JSON, so it keeps its default although its neighbour was changed.
    EXPECT_EQ(config->AdExperience.RewardedVideoUncappedStartDay, 3);
}

TEST_F(OverridesTest, ResourcesRetuneRecordsAtEveryArrival) {
    // Title data has no effect by itself under this key. It waits there until the `BonusLevels`
    // resource names the key.
    config->SetGameDataFromServer({{"bonusB", R"({"TimeLimit": 45})"}});
    Arrive({{"Farm1 Control", {{"LikeValue", "4"}, {"DishValue", "4"}, {"RetryOfferOdds", "2.5"}}}});
    Arrive({
        {"Farm1 Control", {{"LikeValue", "-1"}, {"DishValue", "0"}}},
        {"General Control", {{"Wait", R"({"Time": 5})"}, {"Tip", "null"}, {"HouseRenovationAdOffer", "false"}}},
        {"BonusLevels", {{"PlayFabKey", "bonusB"}}},
        {"RatingPromptEvents", {{"Event1", "{}"}, {"Event2", "{}"}, {"Event4", "{}"}}},
        {"AdPlacementsOverride", {{"Gift", R"({"adId": "B"})"}, {"Boost", "null"}}},
        {"PiggyBank", {{"PiggyBankEnabled", "true"}}},
    });
    const GameConfig::Restaurant& first = config->Houses[0].Restaurants[0];
    // -1 leaves the 4 of the first arrival in place, while 0 is a real value and replaces it. The
    // odds are absent from the second arrival and stay.
    EXPECT_EQ(std::tuple(first.LikeValue, first.DishValue, first.RetryOfferOdds), std::tuple(4, 0, 2.5f));
    EXPECT_EQ(config->General.Wait.Time, 5);
    // A `null` leaves the record as the XML made it.
    EXPECT_EQ(config->General.Tip.Gold, 2);
    EXPECT_FALSE(config->General.HouseRenovationAdOffer);
    EXPECT_EQ(config->BonusLevels.TimeLimit, 45);
    // The events are read by number until one is missing: `Event3` is not there, so `Event4` is
    // never reached.
    EXPECT_THAT(config->General.RatingPromptEvents.Events, SizeIs(2));
    EXPECT_EQ(config->GetAdPlacement("Gift")->AdId, "B");
    // A placement is patched, not replaced: the JSON names only `adId`, so the chance from the XML
    // remains.
    EXPECT_EQ(config->GetAdPlacement("Gift")->AppearanceChance, 50);
    EXPECT_TRUE(log.TakeError("placement Id 'Boost'"));
    EXPECT_EQ(Config::GetPiggyBankConfig().MinimumHatsForBuyOut, 600);
}

TEST_F(OverridesTest, OnlySomeSwitchesFallBackWhenTheirResourceGoes) {
    Arrive({{"Daily Rewards", {{"enabled", "0"}}},
            {"FreezeBoost", {{"PlayFabKey", "True"}}},
            {"Variant Farm2", {{"Variant", "b"}}}});
    EXPECT_FALSE(*Config::DailyRewardsEnabled);
    // The second arrival has neither switch. Daily rewards go back to enabled, while the freeze
    // boost keeps what the first arrival set.
    Arrive({{"Variant Farm2", {{"Variant", "a"}}}});
    EXPECT_TRUE(*Config::DailyRewardsEnabled);
    EXPECT_TRUE(*Config::BoostTimeFreezeEnabled);
    // The number in the resource's name counts restaurants from 1, so `Farm2` is index 1 here. Its
    // variant stays with the first value, `b`, although `a` came later.
    EXPECT_EQ(config->GetVariant("Farm", 1), "b");
    EXPECT_EQ(config->GetVariant("Farm", 0), "");
}

TEST_F(OverridesTest, AMalformedResourceEndsThatArrival) {
    EXPECT_THROW(Arrive({{"Farm1 Control", {{"LikeValue", "4"}}},
                         {"FreezeBoost", {{"PlayFabKey", "on"}}},
                         {"WorldMap", {{"enabled", "1"}}}}),
                 FormatError);
    // Nothing is rolled back: the restaurant's value was applied before `on` was refused as a
    // flag, and the world map, which comes after it, was not reached.
    EXPECT_EQ(config->Houses[0].Restaurants[0].LikeValue, 4);
    EXPECT_FALSE(Config::UseWorldMap());
}

TEST_F(OverridesTest, TheMapAndTheCratesAreSettledByTheFirstRealDelivery) {
    const auto arrive = [this](const char* layout, const char* worldMap) {
        Arrive({{"Farm CrateLocVariant", {{"Id", layout}}}, {"WorldMap", {{"enabled", worldMap}}}});
        return std::pair(config->Houses[0].GetCrate(0)->Location, Config::UseWorldMap());
    };
    *SwrveBridge::HaveResourcesBeenReceived = false;
    // Before resources have really been received, the crate stays at its place from the XML and
    // nothing is settled. The next arrival still decides; the one after it comes too late for
    // both.
    EXPECT_EQ(arrive("later", "1"), std::pair(1, false));
    *SwrveBridge::HaveResourcesBeenReceived = true;
    EXPECT_EQ(arrive("late", "1"), std::pair(2, true));
    EXPECT_EQ(arrive("later", "0"), std::pair(2, true));
}

TEST_F(OverridesTest, NamesFromOutsideCannotLeaveTheirFolder) {
    // Lies next to the folder of tables. If a name led there, the first wait would become 77 and
    // not stay 20.
    Publish("../secret.csv", "header\n0,0,0,0,wait,77\n");
    const auto arriveWith = [this](const char* name) {
        Restart();
        Arrive({{"Variant Farm1", {{"Variant", name}}},
                {"SpicyConfig", {{"csvFilename", name}, {"column", "A"}}},
                {"DifficultyOverrideSettings", {{"resourceName", "Hard"}}},
                {"Hard", {{"csvFilename", name}, {"difficultySet", "A"}}}});
        EXPECT_EQ(Waits()[0], 20) << name;
    };
    for (const char* name : {"../secret.csv", "..", "a\\b", "a?b", "a#b"}) {
        arriveWith(name);
        EXPECT_EQ(config->GetVariant("Farm", 0), "");
        EXPECT_EQ(Config::GetSpicyConfig().CsvFilename, "");
        // One error for each of the three resources that carry the name: the variant, the spicy
        // table and the difficulty table.
        EXPECT_TRUE(log.TakeError("Variant") && log.TakeError("csvFilename") && log.TakeError("csvFilename")) << name;
    }
    // Here only the wait is checked: the encoded dots and slash must not be decoded into a path.
    arriveWith("%2e%2e%2fsecret.csv");
}

TEST_F(OverridesTest, TheDifficultyTablePatchesThePlayersSetOnce) {
    // A row holds the address, the field and one value for each set, A first. For B the third
    // level's wait becomes 45.9 and the second level's spawn 2.5. The second row has no value for
    // B, so that wait stays 20 and the lack is logged. The level and the field that do not exist
    // are passed over.
    Publish("hard.csv", "header\n0,1,0,0, wait ,30,45.9\n0,0,0,0,wait,31\n0,0,1,0,spawn,1,2.5\n0,0,9,0,wait,1,1\n"
                        "0,0,1,0,luck,1,1\n");
    const auto arrive = [this](const char* set) {
        Arrive({{"DifficultyOverrideSettings", {{"resourceName", "Hard"}}},
                {"Hard", {{"csvFilename", "hard.csv"}, {"difficultySet", set}, {"dishesPaddingMax", "4"}}}});
    };
    arrive("B");
    // A table was already applied to this configuration, so set A changes nothing; its 30 would
    // show in the third wait.
    arrive("A");
    EXPECT_THAT(Waits(), ElementsAre(20, 20, 45, 20));
    EXPECT_EQ(config->EditSublevel({0, 0, 1, 0})->Spawn, 2.5f);
    EXPECT_THAT(log.Lines("difficultySet 'B' which doesn't exist"), SizeIs(1));
    // The resource gives only one of the paddings, and those it leaves out become 0, not the 9 of
    // the XML.
    EXPECT_EQ(config->General.LikesPaddingMin, 0);
    EXPECT_EQ(config->General.DishesPaddingMax, 4);
    EXPECT_FALSE(Utilities::DifficultyMap::HasNoPlayableLevels());

    Restart();
    // No set has this name, so not even the paddings are taken.
    arrive(".");
    EXPECT_EQ(config->General.LikesPaddingMin, 9);

    Restart();
    // The first row is good, but the second has an empty value for A. The whole table is refused,
    // so the first wait stays 20 and the paddings remain.
    Publish("hard.csv", "header\n0,0,0,0,wait,30\n0,0,1,0,wait,,5\n");
    arrive("A");
    EXPECT_TRUE(log.TakeError("number"));
    EXPECT_THAT(Waits(), ElementsAre(20, 20, 20, 20));
    EXPECT_EQ(config->General.LikesPaddingMin, 9);
}

TEST_F(OverridesTest, APlayerKeepsTheirDifficultyUnlessTheyAreInTheOldTest) {
    PlayerData::Profile profile("player");
    // Sets A, B and C give a first wait of 1, 2 and 3, so the wait tells which set was used.
    Publish("difficultyOverrides.csv", "header\n0,0,0,0,wait,1,2,3\n");
    const auto waitAfterStart = [this](const char* offered, const char* abTest) {
        Restart();
        Arrive({{"DifficultyOverrideSettings", {{"resourceName", offered}}},
                {"Easy", {{"csvFilename", "difficultyOverrides.csv"}, {"difficultySet", "A"}}},
                {"Hard", {{"csvFilename", "difficultyOverrides.csv"}, {"difficultySet", "B"}}},
                {"Difficulty Overrides", {{"difficultySet", "C"}}}},
               abTest);
        return Waits()[0];
    };
    // A name without a resource changes nothing and does not become the player's difficulty, so
    // `Easy` can still be taken next. `Hard` then comes too late. Only the old test brings set C,
    // and even that leaves `Easy` in the profile.
    EXPECT_EQ(waitAfterStart("Gone", ""), 20);
    EXPECT_EQ(waitAfterStart("Easy", ""), 1);
    EXPECT_EQ(waitAfterStart("Hard", ""), 1);
    EXPECT_EQ(waitAfterStart("Hard", "Difficulty A/B Test"), 3);
    EXPECT_EQ(profile.DifficultyOverride(), "Easy");
}

TEST_F(OverridesTest, TheSpicyTableMarksTheLevelsOfOneColumn) {
    const auto marksFrom = [this](const char* table) {
        Restart();
        Publish("spicyLevels/spicy.csv", table);
        Arrive({{"SpicyConfig", {{"csvFilename", "spicy.csv"}, {"column", "b"}}}});
        return SpicyMarks();
    };
    // The column goes by its letter, not by the heading: the first row is skipped whatever it
    // says, and `b` is the second cell. The cells are places in the list of levels, counted from
    // 0, so 1 and 3 are marked; the empty cell and the word are ignored.
    EXPECT_THAT(marksFrom("0,0\n0,1\n0,\n0,hot\n0,3\n"), ElementsAre(0, 1, 0, 1));
    // There are four levels, 0 to 3, so 4 ends the marking: 2 was marked before it, 3 after it is
    // not.
    EXPECT_THAT(marksFrom("A,B\n0,2\n0,4\n0,3\n"), ElementsAre(0, 0, 1, 0));
    EXPECT_TRUE(log.TakeError("spicy level 4"));
    // A row that lacks the column refuses the table before anything is marked, so the good row
    // with 2 has no effect.
    EXPECT_THAT(marksFrom("A,B\n0,2\n0\n"), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(log.TakeError("no column b"));
}

} // namespace
