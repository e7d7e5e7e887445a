/*
 * Tests that the loading screen hides the game, blocks taps on it and leaves only when asked. A
 * magenta button fills the screen behind it, so a leak shows up as magenta in a picture and as a
 * reachable tap target. Each showing is followed through a callback that marks the moment the
 * screen is covered, and the later checks of progress, sounds and hiding build on that moment.
 */
#include "game/foundation/loading/LoadingScreen.h"

#include "drive/Sight.h"
#include "engine/audio/Audio.h"
#include "engine/core/Names.h"
#include "engine/render/Screen.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "support/Picture.h"

namespace {

/// Behind the loading screen is one magenta button, as large as the screen.
class LoadingLooks : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        AddFile("scenes/Behind.xml", R"(
            <Scene><Object name="Canvas">
              <Canvas mode="Overlay"/><GraphicRaycaster/>
              <Object name="Behind" anchor="0 0 1 1"><Image color="#ff00ff"/><Button/></Object>
            </Object></Scene>)");
        Scenes::LoadNow("Behind");
    }

    void Show(LoadingModeType mode) {
        // Cleared before Show, or AwaitHold would return at once on the mark left by the showing
        // before.
        _isCovered = false;
        Loading().Show(State("Kitchen"), mode, {&Loading(), [this] { _isCovered = true; }});
    }

    bool AwaitHold() {
        return StepUntil([this] { return _isCovered; });
    }

    static LoadingScreen& Loading() { return *LoadingScreen::Instance(); }

    static bool ShowsWhatIsBehind(const Picture& picture) {
        for (int y = 0; y < Screen::Size().y; ++y) {
            for (int x = 0; x < Screen::Size().x; ++x) {
                // Red and blue must both exceed green by more than 0.3. Pure magenta gives 1 >
                // 0.3, and half mixed with white it still gives 1 > 0.8, while white or grey has
                // equal channels and never passes.
                if (const Color color = picture.At({x, y}); std::min(color.r, color.b) > color.g + 0.3f) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool _isCovered = false;
};

TEST_F(LoadingLooks, EachHidesAndGuardsAScreenOfAnyShapeUntilItIsAskedToGo) {
    struct Look {
        LoadingModeType mode;
        const char* inSound;
        const char* outSound;
    };
    using enum LoadingModeType;
    for (const Look& look :
         {Look{Normal, "SceneTransitions", "LiveEventGainItem"}, Look{Mansion, "MansionDoorClose", "MansionDoorOpen"},
          Look{Helicopter, "ChopperIn", "ChopperOut"}, Look{FoodTruck, "TruckIn", "TruckOut"}}) {
        SCOPED_TRACE(EnumName(look.mode));
        // The widths cover ratios of about 1.78, 2.22 and 1.33 to one. Only the last showing is
        // hidden, so the next sizes also test a Show over a screen that is already up.
        for (const Int2 size : {Int2(640, 360), Int2(800, 360), Int2(480, 360)}) {
            Screen::Resize(size);
            Show(look.mode);
            EXPECT_EQ(Audio::History().back(), look.inSound);
            ASSERT_TRUE(AwaitHold());
            Loading().SetProgress(0.6f);

            const Picture picture;
            picture.Save(fmt::format("Loading{}{}", EnumName(look.mode), size.x));
            EXPECT_FALSE(ShowsWhatIsBehind(picture)) << size.x;
            EXPECT_FALSE(Sight::FindReach("Behind").point) << size.x;
        }
        // Without a Hide the screen must hold, however long the game runs on.
        Step(120);
        EXPECT_FALSE(Loading().IsDoneLoading());

        Loading().Hide();
        Step(2);
        // Loading counts as done as soon as the screen starts to leave, while it can still be
        // seen.
        EXPECT_TRUE(Loading().IsDoneLoading() && Loading().IsDisplayed());
        EXPECT_EQ(Audio::History().back(), look.outSound);
        ASSERT_TRUE(StepUntil([] { return !Loading().IsDisplayed(); }));
        EXPECT_TRUE(Sight::FindReach("Behind").point);
    }
}

TEST_F(LoadingLooks, AnEarlyHideWaitsForTheLeastHoldAndIsForgottenByTheNextShow) {
    Show(LoadingModeType::Normal);
    // Hide comes before the screen has covered anything. It is remembered, but takes effect only
    // some time after the hold begins, so ten steps into it loading is not yet done.
    Loading().Hide();
    ASSERT_TRUE(AwaitHold());
    Step(10);
    EXPECT_FALSE(Loading().IsDoneLoading());
    EXPECT_TRUE(StepUntil([] { return Loading().IsDoneLoading(); }));

    Loading().Hide();
    // Show follows Hide without a step between, so a leftover request would take the new showing
    // away within the 180 steps.
    Show(LoadingModeType::Normal);
    Step(180);
    EXPECT_TRUE(Loading().AbleToHide());
}

TEST_F(LoadingLooks, EveryTipExistsAndFitsInEveryLanguage) {
    LocalizationManager& texts = *LocalizationManager::Instance();
    const auto tipCount = std::ranges::count_if(texts.GetKeys("Localizations"),
                                                [](const std::string& key) { return key.starts_with("LoadingTip"); });
    for (const std::string& language : texts.Languages()) {
        texts.SetLanguage(language);
        std::set<std::string> tips;
        // Tips are drawn by chance, so 200 draws are made to meet each one. With 20 equally likely
        // tips, a given one would be missed with a chance of 0.95 to the power 200, about 0.00004.
        // Two keys with the same text would count once in the set and fail the comparison.
        for (int draw = 0; draw < 200; ++draw) {
            Show(LoadingModeType::FoodTruck);
            const Label& tip = *Loading().GetObject().Find("LoadingRoot/FoodTruck/Tip/Text")->GetComponent<Label>();
            EXPECT_FALSE(tip.Overflows()) << tip.Text();
            tips.insert(tip.Text());
        }
        EXPECT_EQ(std::ssize(tips), tipCount) << language;
    }
}

} // namespace
