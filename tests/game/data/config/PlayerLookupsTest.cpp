/*
 * Checks, with two houses configured and the server date fixed, which seasonal event is on offer,
 * when rewarded videos lose their cap and which level comes next. A test first loads a player's
 * stored values into a new profile, then asks the configuration or DifficultyMap. Neither is
 * handed the profile, so the answer depends on Load having run before the question is put.
 */
#include "game/data/config/ConfigTest.h"
#include "game/data/config/DifficultyMap.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"

namespace {

using Utilities::DifficultyMap;
using Utilities::LevelInfo;

DateTime March(int day) {
    return {2030, 3, day};
}

/// It is the 10th of March, and the player has not yet left the first of two houses.
class PlayerLookupsTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        LoadScene(R"(<Object template="plugins/ConfigPlugin"/><Object template="init/ItemRepos"/>
                     <Object template="init/TimeManager"/>)");
        TimeManager::Instance()->SetServerTime(March(10));
        config = &Install(fmt::format(R"(<houses>
            <house name="Farm">{0}<crates><crate/></crates></house>
            <house name="Zoo" houseNum="1">{0}<crates><crate/></crates></house></houses>)",
                                      RestaurantOf(2)));
    }

    void Load(const PlayerData::UserData& data) {
        // emplace destroys the previous profile first, so a test can load several players in turn,
        // but pointers into the earlier one end here. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_THAT(profile.emplace("AB12").SetUserDataFromDictionary(data), testing::IsEmpty());
    }

    GameConfig::Config* config = nullptr;
    std::optional<PlayerData::Profile> profile;
};

TEST_F(PlayerLookupsTest, ASeasonalEventStaysUntilItIsCompletedAndNeedsItsLevel) {
    Load({{"SeasonalEvents", R"(["Done"])"}});
    for (const auto& [event, isOffered] : {
             // The end day still counts: this event ends on the 10th, which is today, and stays on
             // offer although completed. The next two both ended on the 9th, and only the one
             // missing from the completed list is kept.
             std::pair<GameConfig::SeasonalEventDefinition, bool>{{"Done", March(9), March(10)}, true},
             {{"Done", March(1), March(9)}, false},
             {{"Unfinished", March(1), March(9)}, true},
             {{"Coming", March(11), March(12)}, false},
             {{"NextHouse", March(9), March(11), "", 1, -1}, false},
             {{"NextLevel", March(9), March(11), "", 0, 1}, false},
         }) {
        config->SeasonalEventDefinitions = {event};
        EXPECT_EQ(config->GetSeasonalEventDefinition() != nullptr, isOffered) << event.EventId;
    }
}

TEST_F(PlayerLookupsTest, VideosAreUncappedForLongStandingPlayersWhoHaveNotBought) {
    const auto isUncapped = [this](int firstDay, const char* maxLevelBeat, const char* purchases) {
        Load({{"firstLaunch", Json::ToText(March(firstDay))},
              {"maxLevelBeat", maxLevelBeat},
              {"iapsLifetime", purchases}});
        return config->AdExperience.IsRewardedVideoUncapped();
    };
    // Either condition is enough. Launched on the 8th, the player needs level 201, as 200 falls
    // short; launched on the 7th, level 0 will do. One purchase brings the cap back even when both
    // are met.
    EXPECT_FALSE(isUncapped(8, "200", "[]"));
    EXPECT_TRUE(isUncapped(8, "201", "[]"));
    EXPECT_TRUE(isUncapped(7, "0", "[]"));
    EXPECT_FALSE(isUncapped(7, "201", R"(["hats"])"));
}

TEST_F(PlayerLookupsTest, TheUnfinishedLevelIsTheNextOneUntilTheListEnds) {
    Load({{"levelIndex", "3"}});
    const LevelInfo next = DifficultyMap::FindLastUnfinishedLevel().value();
    // Index 3 runs past the two levels of Farm and lands on level 1 of Zoo, the last of four.
    // Index 4 is beyond the list, so the result is empty.
    EXPECT_EQ(next.ToString(), "1.0.1.0");
    EXPECT_EQ(next.ProfileRestaurant(), profile->GetHouse("Zoo")->GetRestaurant(0));
    Load({{"levelIndex", "4"}});
    EXPECT_FALSE(DifficultyMap::FindLastUnfinishedLevel());
}

} // namespace
