/*
 * Exercises helpers for random picks, sequences, angles, texts, folders and scenes with small
 * inputs whose results can be worked out by hand. Random functions are drawn many times and the
 * set of results is compared with the full set allowed, which catches both a missing and a
 * forbidden value. Where a helper should log an error, the test takes it from the log.
 */
#include "engine/core/Strings.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/Texture.h"
#include "game/foundation/utilities/AnimatorExtensions.h"
#include "game/foundation/utilities/CanvasExtensions.h"
#include "game/foundation/utilities/DefaultDictionary.h"
#include "game/foundation/utilities/Easing.h"
#include "game/foundation/utilities/EngineExtensions.h"
#include "game/foundation/utilities/EnumerableExtensions.h"
#include "game/foundation/utilities/FileChores.h"
#include "game/foundation/utilities/GradientMapAsset.h"
#include "game/foundation/utilities/Mathfx.h"
#include "game/foundation/utilities/RandomExtensions.h"
#include "game/foundation/utilities/RandomUtils.h"
#include "game/foundation/utilities/TimeTexts.h"
#include "game/foundation/utilities/Utils.h"
#include "support/EngineTest.h"

#include <fstream>
#include <set>

namespace {

namespace Enumerable = Brennock::Extensions::EnumerableExtensions;

using UtilitiesTest = EngineTest;
using Ints = std::vector<int>;
using IntSet = std::set<int>;

template <class T>
struct Prize {
    T weight;

    T Weight() const { return weight; }
};

/// All that comes up in many draws.
template <class Draw>
IntSet Outcomes(Draw draw) {
    // The set drops repeats. An outcome with a chance of one in three is missed by all 1000 draws
    // with probability (2/3)^1000, so a full set can be expected on every run.
    IntSet seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(draw());
    }
    return seen;
}

} // namespace

TEST_F(UtilitiesTest, RandomRangesLeaveOutTheirUpperBound) {
    using Dice = RandomController;
    EXPECT_EQ(Outcomes([] { return Dice::GetInt(3); }), (IntSet{0, 1, 2}));
    EXPECT_EQ(Outcomes([] { return Dice::GetInt(-1, 1); }), (IntSet{-1, 0}));
    EXPECT_EQ(Outcomes([] { return int(Dice::GetFloat(2, 4)); }), (IntSet{2, 3}));
    EXPECT_EQ(Outcomes([] { return Dice::GetBool(1); }), IntSet{1});
    EXPECT_EQ(Outcomes(Dice::GetRandomSign), (IntSet{-1, 1}));
    // The last element of the ordered set is the highest letter seen, and it is Y because Z is the
    // excluded bound.
    EXPECT_EQ(*Outcomes([] { return Dice::GetString(1)[0]; }).rbegin(), 'Y');
    EXPECT_EQ(Dice::GetInt(5, 5), 5);
    EXPECT_EQ(Dice::GetColor(0.5f).a, 1);

    // With the controller object gone, the calls below must still work. Asked for five unique
    // numbers below 3 they give the three that exist, and below -1 none.
    Find("RandomController").Destroy();
    EXPECT_TRUE(std::ranges::is_permutation(Dice::GetRandomUniqueNumbers(3, 5), Ints{0, 1, 2}));
    EXPECT_TRUE(Dice::GetRandomUniqueNumbers(-1, 5).empty());
}

TEST_F(UtilitiesTest, PicksRespectWeightsAndExclusions) {
    using namespace RandomExtensions;
    const Ints list{7, 8, 9};
    EXPECT_FALSE(GetRandom(Ints{}));
    EXPECT_FALSE(GetRandomNot(list, list));
    EXPECT_EQ(Outcomes([&] { return GetRandom(list, 2).at(1); }), (IntSet{7, 8, 9}));
    EXPECT_EQ(Outcomes([&] { return GetRandomNot(list, {8}).value(); }), (IntSet{7, 9}));
    EXPECT_EQ(Outcomes([&] { return GetRandomWeighted(list, {0, 1, 1}).value(); }), (IntSet{8, 9}));
    EXPECT_EQ(Outcomes([&] { return GetRandomWeighted(list, std::vector{0.1f, 0.0f, 0.2f}).value(); }), (IntSet{7, 9}));
    EXPECT_TRUE(log.Lines("Bad weight list").empty());

    // With no weight at all the first item is returned, whereas a weight list of the wrong length
    // yields nothing and logs an error.
    EXPECT_EQ(GetRandomWeighted(list, std::vector{0.0, 0.0, 0.0}), 7);
    EXPECT_FALSE(GetRandomWeighted(list, {1, 1}));
    EXPECT_TRUE(log.TakeError("weights count: 2 expected size: 3"));

    const std::vector<Prize<int>> odds{{0}, {1}, {2}};
    EXPECT_EQ(Outcomes([&] { return Enumerable::GetWeightRandomIndex(odds); }), (IntSet{1, 2}));
    EXPECT_EQ(Enumerable::GetWeightRandomIndex(std::vector<Prize<int>>{{0}}), -1);
    const std::vector<Prize<float>> shares{{1}, {0}, {2}};
    EXPECT_EQ(Outcomes([&] { return int(TavikBrennock::Utility::RandomUtils::GetWeightedRandom(shares, 9).weight); }),
              (IntSet{1, 2}));
}

TEST_F(UtilitiesTest, SequencesArePoppedAndSliced) {
    Ints list{1, 2, 3, 4, 5};
    // The ranges in this test fit a start, a count and a divisor: five numbers from -4 to 0 leave
    // -4, -2 and 0, and ten from 1 to 10 leave 3, 6 and 9, so the one popped below is 9.
    EXPECT_EQ(Enumerable::ToList(Enumerable::Range(-4, 5, 2)), (Ints{-4, -2, 0}));
    // Negative bounds count from the end and the upper one is left out: -2 and -1 become 3 and 4,
    // which hold the single element 4.
    EXPECT_EQ(Enumerable::Slice(list, -2, -1), Ints{4});
    EXPECT_EQ(Enumerable::Last(list, 1), 5);
    EXPECT_EQ(Enumerable::ToList(Enumerable::Enumerate(list)).back(), std::pair(4, 5));
    EXPECT_EQ(Enumerable::Pop(Enumerable::Range(1, 10, 3)), 9);
    EXPECT_EQ(Enumerable::Pop(list), 5);
    EXPECT_EQ(Enumerable::Pop(list, 0), 1);
    EXPECT_EQ(Outcomes([&] { return Enumerable::Random(list); }), (IntSet{2, 3, 4}));

    // Pop takes no negative index, and Last counts from 1. A call that throws must leave the list
    // as it was, which the final comparison checks.
    EXPECT_THROW(Enumerable::Pop(list, -1), std::out_of_range);
    EXPECT_THROW(Enumerable::Last(list, 0), std::out_of_range);
    EXPECT_THROW(Enumerable::Slice(list, 2, 1), std::out_of_range);
    EXPECT_THROW(Enumerable::RandomPop(Ints{}), std::out_of_range);
    EXPECT_EQ(list, (Ints{2, 3, 4}));
}

TEST_F(UtilitiesTest, OnlyIndexingMakesAMissingEntry) {
    int made = 0;
    // The factory numbers its calls, so reading 1 twice shows that the second access returns the
    // stored entry.
    Brennock::Extensions::DefaultDictionary<int, int> counts([&] { return ++made; });
    EXPECT_FALSE(counts.TryGetValue(7));
    EXPECT_EQ(counts[7], 1);
    EXPECT_EQ(counts[7], 1);
    EXPECT_THROW(counts.Add(7, 2), std::invalid_argument);
    // A pair is removed only if key and value both match: 7 holds 1, so {7, 2} has no effect.
    EXPECT_FALSE(counts.Remove({7, 2}));
    EXPECT_TRUE(counts.Remove({7, 1}));
    EXPECT_EQ(made, 1);
}

TEST_F(UtilitiesTest, CurvesAndAnglesPassThroughKnownPoints) {
    using namespace Mathfx;
    // Some rows show a rule. -190 + 360 gives 170. -100 lies outside the arc from 170 across 180
    // to -170 and is nearer to -170, 70 degrees against 90. Berp holds a position of 2 at its end
    // value, while Sinerp follows the sine back to its start value there. In Gaussian the 4 is the
    // variance: exp(-(3 - 1)^2 / 8) / (2 * sqrt(2 * pi)) is about 0.1210.
    const std::pair<float, float> cases[] = {
        {ShortestAngle(350, 10), 20},
        {NormalizeAngle(540), 180},
        {NormalizeAngle(-190), 170},
        {NormalizeAngle360(-90), 270},
        {ClampAngle(90, -45, 45), 45},
        {ClampAngle(-100, 170, -170), -170},
        {Repeat(-1, 5), 4},
        {Repeat(7, -5), 2},
        {Swing({0, 0}, {2, 0}, 1, 0.5f).y, 0.5f},
        {Berp(0.0f, 1.0f, 0.5f), 1.051f},
        {Berp(Vec2(0), Vec2(3), 2).x, 3},
        {MyBerp(0, 1, 0.5f), 0.5f},
        {Sinerp(1, 5, 2), 1},
        {Cerp(1, 3, 4, 8, 0.25f), 1.5f},
        {Gaussian(3, 1, 4), 0.1210f},
        {TriangleArea({0, 0, 0}, {4, 0, 0}, {0, 3, 0}), 6},
        {glm::distance(Circle3Points({1, 1}, {5, 1}, {5, 3}), Vec2(3, 2)), 0},
        {Utils::Smooth01(0.25f), 0.0625f},
        {Utils::Spring01(0.71f), 1.032f},
        {Utils::PingPongPinch01(0.75f, 2), 0.75f},
        {Utils::Repeat(-0.5, 2), 1.5f},
        {ClamplessInverseLerp(2, 2, 1), 0},
    };
    for (int row = 0; const auto& [actual, expected] : cases) {
        EXPECT_NEAR(actual, expected, 1e-3f) << "row " << row;
        ++row;
    }
    // Logged while the table was being built, since its last row has no distance to divide by.
    EXPECT_TRUE(log.TakeError("Can't inverse lerp between 2 and 2"));
}

TEST_F(UtilitiesTest, TimesAreWrittenAndPricesAndAddressesRead) {
    // The two largest units are shown and the rest is dropped: 180,199 s are 50 h, 3 min and 19 s,
    // hence 50:03.
    for (const auto& [seconds, text] : {std::pair{9, "9s"}, {307, "5:07"}, {3599, "59:59"}, {180'199, "50:03"}}) {
        EXPECT_EQ(Utils::FormatTimeSpan(TimeSpan::FromSeconds(seconds)), text);
    }
    EXPECT_EQ(Utils::FormatForTimer(59'999), "0:59");
    EXPECT_EQ(Utils::RealtimeSinceStartup(), 0);
    DeviceClock::Advance(TimeSpan::FromSeconds(3));
    EXPECT_EQ(Utils::RealtimeSinceStartup(), 3);

    // Either sign can be the decimal mark: before two final digits it starts the fraction, before
    // three it groups thousands.
    for (const auto& [text, price] :
         {std::pair{"$1,234.56", 1234.56f}, {"1,99 €", 1.99f}, {"1.234,56 €", 1234.56f}, {"¥1,234,567", 1234567}}) {
        EXPECT_EQ(Utils::SanitizePrice(text), price);
    }
    EXPECT_THROW(Utils::SanitizePrice("free"), FormatError);

    EXPECT_EQ(Utils::ParseLevelInfo("2.0.3.1"), (std::array{2, 0, 3, 1}));
    EXPECT_EQ(Utils::ParseLevelInfo("2.0.3"), (std::array{0, 0, 0, 0}));
    EXPECT_THROW(Utils::ParseLevelInfo("2.0.x.1"), FormatError);
}

TEST_F(UtilitiesTest, TheRecommendedBoostSuitsGoalAndLimit) {
    using enum BoostType;
    EXPECT_EQ(Utils::GetRecommendedBoost("money", "not_away_visitors", true), TimeFreeze);
    EXPECT_EQ(Utils::GetRecommendedBoost("money", "not_away_visitors", false), InstaCook);
    EXPECT_EQ(Utils::GetRecommendedBoost("money", "", true), PriceDoubler);
    EXPECT_EQ(Utils::GetRecommendedBoost("likes", "not_overcook", false), BurnProofer);
    EXPECT_EQ(Utils::GetRecommendedBoost("stars", "not_overcook", true), Unknown);
}

TEST_F(UtilitiesTest, FoldersAreCopiedRenamedAndDestroyed) {
    namespace fs = std::filesystem;
    const fs::path from = dataFolder.Path() / "from";
    const fs::path to = dataFolder.Path() / "to";
    fs::create_directories(to / "stale");
    // A missing source must leave the target alone. A successful copy replaces the target's
    // content, so the stale folder is gone later.
    EXPECT_FALSE(Utils::CopyDirectoryContents(from, to));
    EXPECT_TRUE(fs::exists(to / "stale"));

    fs::create_directories(from / "inner");
    std::ofstream(from / "inner/menu.txt") << "soup";
    EXPECT_TRUE(Utils::CopyDirectoryContents(from, to));
    Utils::BatchChangeFileType(to, "txt", "bytes");
    EXPECT_TRUE(fs::exists(to / "inner/menu.bytes") && !fs::exists(to / "stale"));

    EXPECT_TRUE(Utils::DestroyDirectory(to));
    EXPECT_FALSE(Utils::DestroyDirectory(to));
}

TEST_F(UtilitiesTest, SceneHelpersAgreeWithTheEngine) {
    LoadScene(R"(
        <Object name="Camera"><Camera orthoSize="5.4"/></Object>
        <Object name="Hud"><Canvas/><Object name="Dog"><SkeletonGraphic rig="FourLegged"/></Object></Object>)");
    const Vec2 point = TavikBrennock::Extensions::CanvasExtensions::WorldPointToCanvasPoint(
        Find<Canvas>("Hud"), {1, -2}, Find<Camera>("Camera"));
    EXPECT_LT(glm::distance(point, Vec2(100, -200)), 0.1f);
    EXPECT_EQ(&Find(EngineExtensions::GetPath(Find("Dog"))), &Find("Dog"));
    // Layers wrap at 32, so 37 is taken as 37 - 32 = 5.
    EXPECT_TRUE(EngineExtensions::Contains(LayerMask::Only(5), 37));

    const auto wait = Utilities::AnimatorExtensions::AnimationWait(Find<SkeletonGraphic>("Dog"), "Happy", false);
    EXPECT_FALSE(wait.IsDone());
    EXPECT_TRUE(StepUntil([&] { return wait.IsDone(); }));
}

TEST_F(UtilitiesTest, AGradientMapHasABandForEachGradient) {
    AddFile("assets/Dyes.xml", R"(<GradientMapAsset gradients="0 #000000 1 #ffffff, 0 #ff0000 1 #0000ff"/>)");
    const auto map = DataAsset::Load<TavikBrennock::Utility::GradientMapAsset>("Dyes");
    // Two gradients split the height in halves, and the coordinate is the middle of a band: (1 +
    // 0.5) / 2 = 0.75.
    EXPECT_EQ(map->GetVCoord(1), 0.75f);
    EXPECT_EQ(map->GetTexture()->GetBitmap().At(255, 24), ToTexel(Color::Rgb(0x0000ff)));
}
