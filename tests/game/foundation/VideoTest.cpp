/*
 * Plays a short test film through skippable video players and steers them with simulated touches.
 * A counting player records skips and exits through the hooks of its base class, so the tests can
 * tell a skip from a film that ended or failed, and see that the exit comes once. The last test
 * runs the intro itself and follows its skip into analytics and the first level state.
 */
#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/video/SkippableVideoPlayer.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

struct CountingVideo final : SkippableVideoPlayer {
    // The base fields are inherited so that a scene can set skipType and the rest on this
    // component; source is added for the tests.
    static void Describe(Schema<CountingVideo>& schema) {
        schema.Inherit<SkippableVideoPlayer>();
        schema.Field("source", &CountingVideo::source);
    }

    void OnStartVideo() override { Video()->SetSource(source); }
    void OnSkipVideo() override { ++skips; }
    void OnExitVideoPlayer() override { exits.push_back(Time::Now()); }

    std::string source;
    int skips = 0;
    std::vector<double> exits;
};

REGISTER_COMPONENT(CountingVideo);

class SkippableVideo : public EngineTest {
protected:
    // look picks the template, and fields is pasted into the component tag as it stands, so it
    // must be valid attribute text.
    CountingVideo& Load(std::string_view look, std::string_view fields, std::string_view source = "test/Colours") {
        LoadScene(fmt::format(R"(<Object name="Input"><EventSystem/></Object>
            <Object name="Video" template="video/{}"><CountingVideo source="{}" loadingRoot="Loading" video="Screen" {}/></Object>)",
                              look, source, fields));
        return Find<CountingVideo>("Video");
    }

    static constexpr Vec2 Middle{640, 360};
};

using IntroVideoTest = FoundationTest;

} // namespace

TEST_F(SkippableVideo, ATapSkipsOnlyWhileThePictureMovesAndTheExitComesOnce) {
    CountingVideo& video = Load("TapToSkip", R"(skipType="TapToSkip" tapToSkipRoot="Hint")");
    Wait(0.5f);
    // At half a second the film has not begun, so this tap must go unheeded.
    hands.Tap(Middle);
    EXPECT_EQ(video.skips, 0);
    EXPECT_FALSE(Find("Hint").IsActive());

    Wait(1);
    EXPECT_TRUE(Find("Hint").IsActive());
    hands.Tap(Middle);
    hands.Tap(Middle);
    // Long enough for the film to have ended by itself, so a second exit would be seen.
    Wait(6);
    EXPECT_EQ(video.skips, 1);
    EXPECT_EQ(video.exits.size(), 1);
}

TEST_F(SkippableVideo, AHoldMustLastToTheEndAndALiftedFingerLetsTheHintFade) {
    CountingVideo& video =
        Load("HoldToSkip", R"(skipType="HoldToSkip" skipCanvasGroup="Hint" skipMeter="Hint/Meter/Fill"
                                                 secondsToHoldForSkip="2")");
    const auto& hint = Find<CanvasGroup>("Hint");
    const auto& meter = Find<Image>("Hint/Meter/Fill");
    hands.Press(Middle);
    Wait(1);
    hands.Release(Middle);
    // One second of the required two fills half the meter.
    EXPECT_NEAR(meter.FillAmount(), 0.5f, 0.05f);
    EXPECT_GT(hint.Alpha(), 0.95f);
    Wait(0.5f);
    // The hint fades over a second after the release, while the meter keeps its level.
    EXPECT_NEAR(hint.Alpha(), 0.5f, 0.05f);
    Wait(1);
    EXPECT_EQ(hint.Alpha(), 0);
    EXPECT_NEAR(meter.FillAmount(), 0.5f, 0.05f);

    hands.Press(Middle);
    Wait(1.5f);
    // A new hold starts from zero: 1.5 of 2 s is 0.75, whereas adding to the old half would have
    // filled the meter.
    EXPECT_NEAR(meter.FillAmount(), 0.75f, 0.05f);
    EXPECT_EQ(video.skips, 0);
    // This brings the hold to 2.1 s, and the skip comes without the finger being lifted.
    Wait(0.6f);
    EXPECT_EQ(video.skips, 1);
    EXPECT_EQ(video.exits.size(), 1);
    EXPECT_EQ(meter.FillAmount(), 1);
}

TEST_F(SkippableVideo, AVideoThatEndsOrCannotPlayIsLeftOnItsOwn) {
    // The film lasts 2.2 s, and begins a second after the start; one that fails is waited for as if it were short.
    for (const auto& [source, seconds] : {std::pair{"test/Colours", 5.2}, {"file:///nowhere/Lost.mp4", 5.0}}) {
        Launch();
        CountingVideo& video = Load("TapToSkip", R"(skipType="TapToSkip" tapToSkipRoot="Hint")", source);
        const double start = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return !video.exits.empty(); }, 12)) << source;
        EXPECT_NEAR(video.exits.front() - start, seconds, 0.25) << source;
        EXPECT_EQ(video.skips, 0);
        // Once when it is prepared, and again when it is asked to play.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Both sides are booleans: an error must be taken on each pass for the lost file, and
            // none may exist for the good one.
            EXPECT_EQ(log.TakeError("Lost.mp4"), std::string_view(source).ends_with("Lost.mp4"));
        }
    }
}

TEST_F(IntroVideoTest, ASkipIsReportedOnceAndTheFirstLevelFollows) {
    Boot("plugins/AnalyticSystem");
    RestaurantRoundInfo::Create();
    int skips = 0;
    // The comparison adds 1 for a matching event and 0 for another, so both taps together must
    // leave 1.
    PluginManager::GetPlugin<AnalyticSystem>()->OnEventTriggered.Subscribe(
        &States(), [&](const std::string& name, const AnalyticParameters&) { skips += name == "INTRO.SKIPPED"; });
    std::vector<std::string> entered;
    States().OnStateChangeEvent.Subscribe(
        &States(), [&](const GameState::GameStateManager::StateRef& state) { entered.push_back(state->AssetName()); });
    LoadScene(R"(<Object name="Input"><EventSystem/></Object>
        <Object name="IntroVideo" template="video/TapToSkip">
          <IntroVideo video="Screen" skipType="TapToSkip" tapToSkipRoot="Hint" loadingRoot="Loading"/>
          <Override path="Screen"><VideoPlayer source="test/Colours"/></Override>
        </Object>)");
    Wait(1.5f);
    hands.Tap({640, 360});
    hands.Tap({640, 360});
    Wait(3);
    EXPECT_EQ(skips, 1);
    EXPECT_THAT(entered, testing::ElementsAre("states/Restaurant"));
    // Without the configuration there are no bundles, so the kitchen itself cannot load here.
    EXPECT_TRUE(log.TakeError("Please initialize AssetBundleManifest"));
}
