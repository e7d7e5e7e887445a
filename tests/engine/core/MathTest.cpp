/*
 * Tests three helpers without an engine: transforms and their inverses, easing curves, and the
 * parsing of values from text. Parsing must take the whole text or throw std::invalid_argument.
 */
#include "engine/core/Math.h"

#include "engine/core/Ease.h"
#include "engine/core/Parse.h"

#include <gtest/gtest.h>

TEST(Affine, InverseUndoesAMirroredTurn) {
    const Affine transform = Affine::From({3, 4}, 90, {-2, 1});
    // The point (1, 0) is scaled to (-2, 0), turned to (0, -2) and moved to (3, 2).
    EXPECT_LT(glm::distance(transform.Point({1, 0}), Vec2(3, 2)), 1e-5f);
    EXPECT_LT(glm::distance(transform.Inverse().Point({3, 2}), Vec2(1, 0)), 1e-5f);
    // A scale of zero has no inverse, so any finite answer is a convention: here the origin.
    EXPECT_EQ(Affine::From({3, 4}, 0, {0, 1}).Inverse().Point({9, 9}), Vec2(0));
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Step is left out because it jumps by design; the loop relies on it coming after all the
    // smooth eases.
    for (int index = 0; index < int(Ease::Step); ++index) {
        const auto ease = Ease(index);
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Eased(ease, float(step) / 1000);
            ASSERT_NEAR(value, previous, 0.05f) << EnumName(ease) << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots its goal before it settles.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(Parse, ReadsValuesAndRefusesNearMisses) {
    EXPECT_EQ(Parse<Vec2>(" 2 "), Vec2(2, 2));
    EXPECT_EQ(Parse<Vec3>("1 -2"), Vec3(1, -2, 0));
    EXPECT_EQ(Parse<Color>("#ff000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(Parse<Ease>("OutBack"), Ease::OutBack);
    // 0.25 lies halfway between the stops at 0 and 0.5.
    EXPECT_EQ(Parse<Gradient>("0 #000 0.5 #fff").Evaluate(0.25f), (Color{0.5f, 0.5f, 0.5f, 1}));

    EXPECT_THROW(Parse<int>("12px"), std::invalid_argument);
    EXPECT_THROW(Parse<float>("nan"), std::invalid_argument);
    EXPECT_THROW(Parse<Vec2>("1 2 3"), std::invalid_argument);
    EXPECT_THROW(Parse<Color>("#ff00g0"), std::invalid_argument);
    EXPECT_THROW(Parse<Ease>(""), std::invalid_argument);
    EXPECT_THROW(Parse<Gradient>("1 #000 0 #fff"), std::invalid_argument);
}
