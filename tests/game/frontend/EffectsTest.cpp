/*
 * Checks small visual effects by loading tiny scenes, advancing the engine by steps or seconds and
 * measuring what has changed. Coin tests supply their own coin template, so gravity and speed
 * limit are chosen per test and the shower's rhythm can be checked apart from the fall of a single
 * coin. Periodic effects are sampled at moments where their wave is at a peak, a trough or its
 * middle, which makes the expected values easy to work out. The last test drives a treat through
 * its animator and the event that ends the fall.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "game/frontend/effects/CoinRain.h"
#include "game/frontend/effects/CoinRainCoin.h"
#include "game/restaurant/hud/FallingTreatEffect.h"
#include "support/EngineTest.h"

namespace {

// Being an Owner as well lets a test pass itself as the owner of a callback, as the shower test
// does.
class Effects : public EngineTest, public Owner {
protected:
    using EngineTest::Find;

    // Counts direct children of Rain by name, because the spawn point Top is a child there too and
    // must not be taken for a coin.
    static int Count(std::string_view name) {
        int count = 0;
        for (const Ref<Object>& child : Find("Rain").Children()) {
            count += child->Name() == name ? 1 : 0;
        }
        return count;
    }
};

} // namespace

TEST_F(Effects, AShowerPoursEverFasterWhileItsPicturesAppearAndEndsOnce) {
    // Without gravity or speed the coins stay where they appear, so none leaves during the test
    // and a count of children is a count of coins made.
    AddFile("templates/TestCoin.xml",
            R"(<Object name="Coin"><CoinRainCoin gravity="0" maxNegativeVelocity="0"/></Object>)");
    LoadScene(R"(<Object name="Rain"><CoinRain spawnPoints="Top" coin="TestCoin" minRandomSpawnX="0" maxRandomSpawnX="0"
                                                minRandomSpawnY="0" maxRandomSpawnY="0"/>
                   <Object name="Top" position="0 10"/></Object>
                 <Object name="Canvas"><Canvas/><Object name="Picture"><Image/></Object></Object>)");
    int completions = 0;
    Find<CoinRain>("Rain").RainCoins(2, -10, {Find<Image>("Picture")}, {this, [&completions] { ++completions; }});
    EXPECT_EQ(Find<Image>("Picture").GetColor().a, 0);

    // Halfway through the two-second shower the picture is at half its opacity.
    Wait(1);
    const int firstSecond = Count("Coin");
    EXPECT_NEAR(Find<Image>("Picture").GetColor().a, 0.5f, 0.02f);
    Wait(1);
    const int secondSecond = Count("Coin") - firstSecond;
    EXPECT_GE(firstSecond, 4);
    // The pace has to grow clearly: if the first second made 5 coins, the next must make more than
    // 10.
    EXPECT_GT(secondSecond, firstSecond * 2);
    Wait(1);
    EXPECT_EQ(Find<Image>("Picture").GetColor().a, 1);
    EXPECT_EQ(completions, 1);
    // The third second lies past the shower's end, so the total must stand still.
    EXPECT_EQ(Count("Coin"), firstSecond + secondSecond);
}

TEST_F(Effects, ACoinFallsFasterUntilItsLimitAndIsGoneBelowTheLine) {
    AddFile("templates/TestCoin.xml",
            R"(<Object name="Coin"><CoinRainCoin gravity="6" maxNegativeVelocity="-0.2"/></Object>)");
    LoadScene(R"(<Object name="Rain"><CoinRain spawnPoints="Top" coin="TestCoin" minRandomSpawnX="0" maxRandomSpawnX="0"
                                                minRandomSpawnY="0" maxRandomSpawnY="0"/>
                   <Object name="Top" position="0 10"/></Object>)");
    Find<CoinRain>("Rain").RainCoins(10, 0, {}, nullptr);
    ASSERT_TRUE(StepUntil([] { return Count("Coin") == 1; }));
    // Top was there first, so the newest child is the coin. The Ref does not keep it alive: it
    // turns false once the coin is destroyed, which the last check relies on.
    const Ref<Object> coin = Find("Rain").Children().back();
    std::vector<float> heights;
    // Each height is read before its step, so four heights give three drops: the first must pass
    // 0.09, the second must pass the first, and the third must equal the limit.
    for (int frame = 0; frame < 4; ++frame) {
        heights.push_back(coin->Position().y);
        Step();
    }
    EXPECT_GT(heights[0] - heights[1], 0.09f);
    EXPECT_GT(heights[1] - heights[2], heights[0] - heights[1]);
    // From the third frame on it falls at the limit of 0.2 units a frame, and it is gone below the line.
    EXPECT_NEAR(heights[2] - heights[3], 0.2f, 1e-4f);
    // At 0.2 units a frame the 10 units down from Top take about fifty frames.
    EXPECT_TRUE(StepUntil([coin] { return !coin; }, 1));
}

TEST_F(Effects, AThrobberRestsBetweenThrobsOnlyWhenAskedTo) {
    LoadScene(R"(<Object name="Steady"><ThrobberEffect throbSpreadAmplitude="0.1" throbSpeed="360"/></Object>
                 <Object name="Resting"><ThrobberEffect throbSpreadAmplitude="0.1" throbSpeed="360"
                                                        secondsBetweenThrobs="1.5"/></Object>)");
    // At 360 degrees a second, 1.25 s is one full turn and a quarter, so the steady scale is at
    // its peak of 1 + 0.1. The resting one throbbed from 0 to 1 s and now rests until 2.5 s.
    Wait(1.25f);
    EXPECT_NEAR(Find("Steady").LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(Find("Resting").LocalScale().x, 1, 0.001f);
    Wait(1);
    EXPECT_NEAR(Find("Resting").LocalScale().x, 1, 0.001f);
    EXPECT_NEAR(Find("Steady").LocalScale().x, 1.1f, 0.01f);
    Wait(0.5f);
    // At 2.75 s the rest ended 0.25 s ago, a quarter turn, hence the peak. The steady one has done
    // 990 degrees, which is 270 past two turns, hence the trough of 0.9.
    EXPECT_NEAR(Find("Resting").LocalScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(Find("Steady").LocalScale().x, 0.9f, 0.01f);
}

TEST_F(Effects, SmallMotionsBobTurnAndVary) {
    LoadScene(R"(<Object name="Bob" position="0 5"><HoverEffect hoverAmplitude="2" hoverSpeed="90"/></Object>
                 <Object name="Spin"><SpinnerEffect spinAmountPerUpdate="-200"/></Object>
                 <Object name="Sized"><RandomScale minScale="2" maxScale="3"/></Object>)");
    Wait(1);
    // A quarter turn at 90 degrees a second lifts it by the whole amplitude, 5 + 2. After another
    // second the wave is back at its middle.
    EXPECT_NEAR(Find("Bob").LocalPosition().y, 7, 0.1f);
    Wait(1);
    EXPECT_NEAR(Find("Bob").LocalPosition().y, 5, 0.1f);
    // The amount acts per second: two seconds give -400 degrees, which reads as -40 after a full
    // turn.
    EXPECT_NEAR(Find("Spin").LocalRotation(), -40, 0.5f);
    // One random number serves both axes, so the object keeps its proportions.
    const float size = Find("Sized").LocalScale().x;
    EXPECT_TRUE(size >= 2 && size <= 3 && Find("Sized").LocalScale().y == size);
}

TEST_F(Effects, TreatsFallEachAtItsOwnPaceAndHideWhenTheFallEnds) {
    AddFile("animators/TestFall.xml", R"(<Animator><State name="Fall">
        <Track field="position.y" relative="true" keys="0: 0; 1: -10"/><Event time="1" call="AnimationEvent_Done"/>
        </State></Animator>)");
    LoadScene(
        R"(<Object name="Treat" active="false"><Animator graph="TestFall"/><FallingTreatEffect animator="."/></Object>)");
    Object& treat = Find("Treat");
    std::vector<float> speeds;
    for (int drop = 0; drop < 4; ++drop) {
        // The track is relative, so the place is set before activation and the fall from 5 ends at
        // -5. Activation also sets a new speed.
        treat.SetPosition(Vec3(drop, 5, 0));
        treat.SetActive(true);
        const float speed = Find<Animator>("Treat").Speed();
        EXPECT_GE(speed, FallingTreatEffect::MinSpeed);
        EXPECT_LE(speed, FallingTreatEffect::MaxSpeed);
        speeds.push_back(speed);
        // Dividing by the speed finds the middle of the one-second track at whatever pace was
        // drawn: at speed 2 that is 0.25 s. Five of the ten units are then gone, leaving height 0.
        Wait(0.5f / speed);
        EXPECT_NEAR(treat.Position().y, 0, 0.3f) << "halfway down";
        EXPECT_TRUE(StepUntil([&treat] { return !treat.IsActive(); }, 6));
    }
    EXPECT_NE(speeds.front(), speeds.back());
}
