#include "engine/animation/tween/Tween.h"

#include "support/EngineTest.h"

namespace {

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(
            R"(<Object name="Table" position="100 0"><Object name="Cup" position="0 0 5" active="false"/></Object>)");
        cup = Find("Cup");
    }

    Callback<> Count() {
        return {&Find("Table"), [this] { ++completions; }};
    }
    float X() const { return cup->LocalPosition().x; }

    Ref<Object> cup;
    int completions = 0;
};

} // namespace

TEST_F(Tweens, BeginsFromWhatItFindsAfterItsDelayAndLandsExactly) {
    const Tween tween = Tween::Move(*cup, Vec2(200, 0), 1).SetDelay(0.5f).OnComplete(Count());
    Wait(0.25f);
    cup->SetLocalPosition(Vec2(20, 0));
    Wait(0.75f);
    EXPECT_NEAR(X(), 80, 0.01f);
    Wait(0.5f);
    EXPECT_EQ(cup->Position(), Vec3(200, 0, 5));
    EXPECT_TRUE(tween.IsDone());
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TurnsTheShortestWayTheWholeWayOrByAnAmount) {
    const std::vector<std::pair<std::function<Tween()>, float>> halfways{
        {[&] { return Tween::Rotate(*cup, 350, 1); }, 0},
        {[&] { return Tween::Spin(*cup, 730, 1); }, 370},
        {[&] { return Tween::Rotate(*cup, 45, 1).SetRelative(); }, 32.5f},
    };
    for (const auto& [start, degrees] : halfways) {
        cup->SetLocalRotation(10);
        start().SetEase(Ease::Linear);
        Wait(0.5f);
        Tween::KillAll(*cup);
        Step();
        EXPECT_NEAR(cup->LocalRotation(), degrees, 0.01f);
    }
}

TEST_F(Tweens, PunchesAndShakesComeBackToRest) {
    for (const bool punch : {true, false}) {
        const Tween tween = punch ? Tween::PunchPosition(*cup, {15, 0}, 1, 6) : Tween::Shake(*cup, 15, 1);
        float farthest = 0;
        while (!tween.IsDone()) {
            Step();
            farthest = std::max(farthest, glm::length(Vec2(cup->LocalPosition())));
        }
        EXPECT_NEAR(farthest, 13, 2.01f);
        EXPECT_EQ(cup->LocalPosition(), Vec3(0, 0, 5));
    }
}

TEST_F(Tweens, SequencesPlayInOrderAndLoopEitherWay) {
    for (const LoopMode mode : {LoopMode::Restart, LoopMode::YoYo}) {
        cup->SetLocalPosition(Vec2(0));
        cup->SetLocalScale(1);
        completions = 0;
        Sequence(*cup)
            .Append(Tween::MoveLocal(*cup, Vec2(10, 0), 1).SetEase(Ease::Linear))
            .Join(Tween::Scale(*cup, 2, 0.5f))
            .AppendCall(Count())
            .AppendPause(1)
            .Append(Tween::MoveLocal(*cup, Vec2(30, 0), 1).SetEase(Ease::Linear))
            .SetLoops(2, mode);
        Wait(0.5f);
        EXPECT_EQ(cup->LocalScale(), Vec2(2));
        Wait(2);
        EXPECT_NEAR(X(), 20, 0.01f);
        EXPECT_EQ(completions, 1);
        Wait(1);
        EXPECT_NEAR(X(), mode == LoopMode::YoYo ? 20 : 5, 0.01f);
        Wait(3);
        EXPECT_EQ(X(), mode == LoopMode::YoYo ? 0 : 30);
        EXPECT_EQ(completions, mode == LoopMode::YoYo ? 1 : 2);
    }
}

TEST_F(Tweens, AKeptTweenCanBeAimedAnewUntilItIsKilled) {
    const Tween tween = Tween::MoveLocal(*cup, Vec3(10, 0, 7), 1).SetEase(Ease::Linear).OnComplete(Count());
    Tween::CompleteAll(*cup);
    EXPECT_EQ(completions, 1);
    Step();

    tween.Retarget(Vec2(30, 0)).Restart();
    Wait(0.5f);
    EXPECT_NEAR(X(), 20, 0.01f);
    EXPECT_EQ(cup->LocalPosition().z, 7);

    tween.Kill();
    tween.Restart();
    Wait(1);
    EXPECT_NEAR(X(), 20, 0.01f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndSilentlyWithTheirTarget) {
    const Tween endless = Tween::Scale(*cup, 2, 0.1f).SetLoops(Tween::Forever, LoopMode::YoYo);
    Tween::MoveLocalY(*cup, 1, 1).OnComplete(Count());
    Sequence(*cup).AppendPause(0.5f).AppendCall({cup.Get(), &Object::Destroy}).AppendCall(Count());
    Wait(0.4f);
    EXPECT_FALSE(endless.IsDone());
    Wait(1);
    EXPECT_TRUE(endless.IsDone());
    EXPECT_EQ(completions, 0);
}
