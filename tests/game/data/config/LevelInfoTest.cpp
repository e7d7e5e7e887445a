/*
 * Checks the arithmetic on level addresses, written as house, restaurant, level and sublevel, each
 * counted from zero, and the difficulty estimates built on them. The tests on addresses install
 * two houses, because stepping, counting and display numbers must cross from one restaurant or
 * house to the next. `LevelInfo` and `DifficultyMap` take the configuration from the plug-in
 * unless a test passes one in, so `Install` has to come first; one test leaves it out on purpose.
 */
#include "engine/core/Strings.h"
#include "game/data/config/ConfigTest.h"
#include "game/data/config/DifficultyMap.h"

namespace {

using Utilities::DifficultyMap;
using Utilities::LevelInfo;

std::string Text(const std::optional<LevelInfo>& address) {
    return address ? address->ToString() : "none";
}

// For addresses that are known to be good: one with too few parts makes `value` throw, which fails
// the test at once.
LevelInfo At(std::string_view address) {
    return LevelInfo::Parse(address).value();
}

class LevelInfoTest : public ConfigTest {
protected:
    /// A house with restaurants of 10 and 12 levels and a crate at level 14, and one with 3 levels.
    GameConfig::Config& InstallTwoHouses() {
        return Install(fmt::format(R"(<houses>
            <house name="Farm">{}{}<crates><crate location="14"/></crates></house>
            <house name="Zoo" houseNum="1">{}</house></houses>)",
                                   RestaurantOf(10), RestaurantOf(12), RestaurantOf(3)));
    }
};

TEST_F(LevelInfoTest, ParsesAndOrdersAddresses) {
    EXPECT_EQ(LevelInfo::Parse("2.0.4.1"), (LevelInfo{2, 0, 4, 1}));
    // Too few parts give nothing, but a part that is no number throws, so callers have two
    // outcomes to handle.
    EXPECT_EQ(Text(LevelInfo::Parse("2.0.4")), "none");
    EXPECT_EQ(Text(LevelInfo::Parse("")), "none");
    EXPECT_THROW(LevelInfo::Parse("2.0.x.1"), FormatError);
    // The earlier part decides: restaurant 1 is further than restaurant 0 whatever the levels say.
    // An address is not further than itself, and any address is further than none.
    EXPECT_TRUE(At("1.1.0.0").IsFurtherThan(At("1.0.5.2")));
    EXPECT_FALSE(At("1.0.5.2").IsFurtherThan(At("1.0.5.2")));
    EXPECT_TRUE(At("0.0.0.0").IsFurtherThan(std::nullopt));
}

TEST_F(LevelInfoTest, ResolvesToNothingWithoutAConfiguration) {
    EXPECT_EQ(LevelInfo().ConfigSubLevel(), nullptr);
    EXPECT_EQ(LevelInfo().ProfileRestaurant(), nullptr);
    EXPECT_EQ(LevelInfo().ToDisplayNumber(), -1);
    EXPECT_EQ(Text(LevelInfo().AddLevels(1)), "none");
    EXPECT_FALSE(LevelInfo::LevelsBetween({}, {}));
    EXPECT_FALSE(LevelInfo().HasEnoughUninterruptedLevels(1));
}

TEST_F(LevelInfoTest, NumbersLevelsThroughTheRestaurantsOfAHouse) {
    InstallTwoHouses();
    // Display numbers start at 1 and run on through the house: the 10 levels of the first
    // restaurant plus the third level of the second make 13. The house ends at 10 + 12 = 22, so 23
    // gives nothing.
    EXPECT_EQ(At("0.1.2.0").ToDisplayNumber(), 13);
    EXPECT_EQ(At("0.3.0.0").ToDisplayNumber(), -1);
    EXPECT_EQ(Text(LevelInfo::FromDisplayNumber(0, 11)), "0.1.0.0");
    EXPECT_EQ(Text(LevelInfo::FromDisplayNumber(0, 22)), "0.1.11.0");
    EXPECT_EQ(Text(LevelInfo::FromDisplayNumber(0, 23)), "none");
}

TEST_F(LevelInfoTest, StepsAndCountsAcrossRestaurantsAndHouses) {
    InstallTwoHouses();
    for (const auto& [from, steps, to] : {
             std::tuple{"0.0.3.2", 0, "0.0.4.2"},
             {"0.0.9.0", 1, "0.0.10.0"},
             {"0.0.9.0", 2, "0.1.1.0"},
             {"0.1.11.0", 3, "1.0.2.0"},
             {"1.0.2.0", 2, "none"},
         }) {
        EXPECT_EQ(Text(At(from).AddLevels(steps)), to) << from << " + " << steps;
    }
    EXPECT_EQ(LevelInfo::LevelsBetween(At("0.0.4.1"), At("0.0.4.2")), 0);
    EXPECT_EQ(LevelInfo::LevelsBetween(At("0.0.9.0"), At("0.1.0.0")), 1);
    EXPECT_EQ(LevelInfo::LevelsBetween(At("0.0.0.0"), At("1.0.2.0")), 24);
    EXPECT_EQ(LevelInfo::LevelsBetween(At("0.1.0.0"), At("0.0.9.0")), std::nullopt);
}

TEST_F(LevelInfoTest, AStreakIsInterruptedByCratesBonusLevelsAndTheEndOfTheRestaurant) {
    GameConfig::Config& config = InstallTwoHouses();
    // A streak of three from level 7 takes levels 7, 8 and 9, the last of ten. From level 8 it
    // would run past the restaurant's end.
    EXPECT_TRUE(At("0.0.7.0").HasEnoughUninterruptedLevels(3));
    EXPECT_FALSE(At("0.0.8.0").HasEnoughUninterruptedLevels(3));
    EXPECT_TRUE(At("0.1.1.0").HasEnoughUninterruptedLevels(3)) << "the crate comes after its last level";
    // Starts at display number 13, so it needs 13, 14 and 15, and the crate stands between 14 and
    // 15. The streak before it ends exactly at 14.
    EXPECT_FALSE(At("0.1.2.0").HasEnoughUninterruptedLevels(3));
    EXPECT_FALSE(At("0.1.3.0").HasEnoughUninterruptedLevels(3));

    // Locations alone interrupt nothing until bonus levels are enabled. Zoo has its own empty
    // list, which takes the place of the default one, so its streak stays whole.
    config.BonusLevels.LevelLocations = {{"default", {2}}, {"Zoo", {}}};
    EXPECT_TRUE(At("0.0.0.0").HasEnoughUninterruptedLevels(3));
    config.BonusLevels.Enabled = true;
    EXPECT_FALSE(At("0.0.0.0").HasEnoughUninterruptedLevels(3));
    EXPECT_TRUE(At("1.0.0.0").HasEnoughUninterruptedLevels(3));
}

TEST_F(LevelInfoTest, EstimatesDensitiesTimesAndCustomers) {
    using Range = DifficultyMap::Range;
    EXPECT_EQ(DifficultyMap::GetEstimateDensity({.Density = 1.5f, .MinDensity = 1}), (Range{1.5f, 1.5f}));
    EXPECT_EQ(DifficultyMap::GetEstimateDensity({.MinDensity = 3}), (Range{3, 3}));
    // With neither density set, the range runs from the smallest order to the largest, here 1 and
    // 3 dishes. Without orders as well it is 2.
    EXPECT_EQ(DifficultyMap::GetEstimateDensity({.Orders = {{{{"a"}, {"b"}, {"c"}}}, {{{"a"}}}}}), (Range{1, 3}));
    EXPECT_EQ(DifficultyMap::GetEstimateDensity({}), (Range{2, 2}));

    GameConfig::Config config;
    config.General = {
        .Wait = {30'000}, .LikesPaddingMin = 2, .LikesPaddingMax = 2, .DishesPaddingMin = 1, .DishesPaddingMax = 1};
    // Seconds go in and milliseconds come out. The sublevel's own 20 is used before the
    // configuration's general wait.
    EXPECT_EQ(DifficultyMap::GetEstimateWait({.MaxWait = 20}, config), (Range{20'000, 20'000}));
    EXPECT_EQ(DifficultyMap::GetEstimateSpawn({.Spawn = 4, .MinSpawn = 2.5f}, config), (Range{2500, 4000}));
    // Five likes take five customers, and the padding adds 2. Nine dishes at three for each
    // customer take 3, and the padding adds 1.
    EXPECT_EQ(DifficultyMap::GetNumCustomers({.Target = {"likes", 5}}, config, {}), 7);
    EXPECT_EQ(DifficultyMap::GetNumCustomers({.Density = 3, .Target = {"dishes", 9}}, config, {}), 4);
    EXPECT_EQ(DifficultyMap::GetNumCustomers({.Combo = 10, .Target = {"money", 60}}, config, {}), 2);
}

TEST_F(LevelInfoTest, TheDifficultyMapRunsFromEasyToHard) {
    GameConfig::Config& config = InstallTwoHouses();
    // Changed before the map is created, which ranks the levels as they are then. One level
    // becomes the hardest and one the easiest; the other 23 are all alike.
    config.EditSublevel(At("0.0.3.0"))->Target.Count = 50;
    config.EditSublevel(At("1.0.1.0"))->Target.Count = 1;
    EXPECT_TRUE(DifficultyMap::HasNoPlayableLevels());
    EXPECT_EQ(Text(DifficultyMap::GetRandomLevelInDifficultyRange(0, 1)), "none");

    DifficultyMap::CreateDifficultyMap();
    EXPECT_EQ(Text(DifficultyMap::GetRandomLevelInDifficultyRange(0, 0.025f)), "1.0.1.0");
    EXPECT_EQ(Text(DifficultyMap::GetRandomLevelInDifficultyRange(0.05f, 0.07f)), "0.0.0.0");
    EXPECT_EQ(Text(DifficultyMap::GetRandomLevelInDifficultyRange(1, 1)), "0.0.3.0");
}

} // namespace
