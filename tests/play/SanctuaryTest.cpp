/*
 * Scripted play tests that run the whole game up to the sanctuary and check what the player meets
 * there: the awards of a won level, the play button with and without lives, the return after a
 * relaunch, and the habitat progress meter. Each test wins the first level, lets the game run on
 * through Play, and then reads the live singletons. The waits between the checks are therefore
 * part of what is tested.
 */
#include "game/sanctuary/Sanctuary.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/HabitatProgressMeter.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

class SanctuaryPlay : public PlayTest {
protected:
    // The look-up is dereferenced at once, so the path must name an object that is in the scene at
    // the time of the call.
    static Object& Find(std::string_view path) { return *Scenes::Find(path); }

    // Counts PlayButtonEvent once a test has subscribed to it. Googletest builds a new fixture for
    // each test, so it starts at zero.
    int raised = 0;
};

TEST_F(SanctuaryPlay, AWonLevelLeadsToTheSanctuaryWhosePlayButtonStartsTheNext) {
    // The round's star and chef hat are shown as they were behind the loading screen, then fly in once it has gone.
    std::vector<std::string> awards;
    Owner& run = *LoadingScreen::Instance();
    // The outer call fixes the label, and the handler it returns adds one entry per event,
    // checking the loading screen at that moment: one star gives "stars 1 behind" while the screen
    // is up and "fly stars 1" after it. The label is held as a view, so it has to outlive the
    // subscriptions, as the literals below do.
    const auto note = [&awards](std::string_view what) {
        return [&awards, what](int n) {
            awards.push_back(
                fmt::format("{} {}{}", what, n, LoadingScreen::Instance()->IsDisplayed() ? " behind" : ""));
        };
    };
    SanctuaryEvents::PreAwardStarsEvent.Subscribe(&run, note("stars"));
    SanctuaryEvents::AwardStarsEvent.Subscribe(&run, note("fly stars"));
    SanctuaryEvents::PreAwardChefHatsEvent.Subscribe(&run, note("hats"));
    SanctuaryEvents::AwardChefHatsEvent.Subscribe(&run, note("fly hats"));
    WinTheFirstLevel();
    Play("wait 1");
    // Stars and hats may come in either order, but an award raised twice would add an entry and
    // fail the match.
    EXPECT_THAT(awards, testing::UnorderedElementsAre("stars 1 behind", "hats 1 behind", "fly stars 1", "fly hats 1"));
    ASSERT_TRUE(Sanctuary::Instance());
    EXPECT_TRUE(Audio::IsPlaying("SanctuaryAmbiance"));
    EXPECT_EQ(RestaurantRoundInfo::Instance()->NumStarsAwarded, 0) << "the sanctuary has presented the star";
    Play("wait 3");
    EXPECT_EQ(log.Lines("NamedEvent \"SALES.LEVEL_WON\"").size(), 1u);

    SanctuaryEvents::PlayButtonEvent.Subscribe(&*Sanctuary::Instance(), [this] { ++raised; });
    Play("tap SanctuaryUI/Play \n until LevelStartMenu/Play");
    EXPECT_EQ(raised, 1);
    // Levels count from zero: the one just won was 0, so the next is 1.
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, 1);
}

TEST_F(SanctuaryPlay, WithoutLivesPlayOffersMoreAndStaysInTheSanctuary) {
    WinTheFirstLevel();
    // Through the back end, which the HUD asks again when a life seems due.
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // Takes as many lives as there are, so none are left whatever the profile began with.
    player.SubtractLives(player.Lives());
    Play("wait 1");
    ASSERT_EQ(player.Lives(), 0);
    SanctuaryEvents::PlayButtonEvent.Subscribe(&*Sanctuary::Instance(), [this] { ++raised; });
    const int level = RestaurantRoundInfo::Instance()->LevelIndex;
    Play("tap SanctuaryUI/Play \n until GetMoreLivesPopUp");
    // The script has already waited for the pop-up, so the tap has been handled and a zero here
    // means that play was refused.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(RestaurantRoundInfo::Instance()->LevelIndex, level);
    EXPECT_TRUE(Audio::TimesPlayed("GenericNegativeSound") > 0);
    auto& states = *GameState::GameStateManager::Instance();
    EXPECT_EQ(states.CurrentState(), states.GetGameState<SanctuaryState>());
}

TEST_F(SanctuaryPlay, AReturningPlayerWhoseTutorialIsDoneLandsInTheSanctuary) {
    WinTheFirstLevel();
    Play(R"(
        userdata Tutorials ["basicGameplay"]
        relaunch
        tap Play
        until SanctuaryUI/Play)");
    EXPECT_TRUE(Sanctuary::Instance());
}

TEST_F(SanctuaryPlay, TheMeterShowsTheHabitatInViewAndFillsAsItsRenovationEnds) {
    WinTheFirstLevel();
    Play("wait 1");
    auto& meter = *Scenes::FindComponent<HabitatProgressMeter>();
    auto& camera = *SanctuaryCameraController::Instance();
    const Object& sparkles = Find("Progress/Meter/Sparkles");
    camera.WarpTo(Sanctuary::Instance()->GetHabitat("FirstHouse")->FocusPosition());
    Play("wait 1");
    // The meter's resting height, against which both later camera moves are measured.
    const float shown = meter.GetObject().Position().y;
    EXPECT_EQ(meter.Value(), 0);

    PlayerData::HouseData& house = *PlayerData::Profile::Instance()->GetHouse("FirstHouse");
    // What one crate is worth on the meter: with five crates, for example, a finished one fills
    // 0.2.
    const float share = 1.0f / static_cast<float>(house.Crates.size());
    HomeUpgradeController& renovations = *Sanctuary::Instance()->GetHabitat("FirstHouse")->UpgradeController();
    renovations.PreviewOption("Sign", 0);
    renovations.UpdateUpgradeProgress();
    Play("wait 1");
    // Both bounds matter: a meter that never starts fails the first, one that jumps to its end
    // fails the second.
    EXPECT_GT(meter.Value(), 0);
    EXPECT_LT(meter.Value(), share) << "a finished renovation fills the meter slowly";
    EXPECT_TRUE(sparkles.GetComponent<ParticleSystem>()->IsEmitting());
    Play("wait 6");
    EXPECT_FLOAT_EQ(meter.Value(), share);
    EXPECT_FALSE(sparkles.GetComponent<ParticleSystem>()->IsEmitting());

    camera.WarpTo(Sanctuary::Instance()->GetHabitat("Lakeside")->FocusPosition());
    Play("wait 1");
    EXPECT_EQ(meter.Value(), 0) << "another habitat's progress is shown at once";
    EXPECT_EQ(meter.GetObject().Position().y, shown);
    camera.WarpTo({14.5f, 0, 0});
    Play("wait 1");
    // Sliding away is upwards, so the height must have grown by more than two units.
    EXPECT_GT(meter.GetObject().Position().y, shown + 2) << "over the hedge it slides away";
}

} // namespace
