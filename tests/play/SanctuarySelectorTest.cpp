/*
 * Plays the choice between the two sanctuaries: when its button appears, how the map's camera and
 * zones behave, and how a chosen or newly unlocked sanctuary is reached. Progress is written
 * straight into the profile, and a game state is then entered again so that the scene is built
 * from it. From there the helpers step the game about a sixtieth of a second at a time and note
 * what shows in between, since the helicopter and the lines of narration come and go. Arrival is
 * judged by the loaded scene and by CurrentHouse.
 */
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuarySelectorState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/progression/tasks/HabitatUnlockTask.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/renovation/NewHomePopup.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/selector/SanctuarySelectorCamera.h"
#include "game/sanctuary/selector/SanctuarySelectorMenu.h"
#include "game/sanctuary/selector/SanctuarySelectorZone.h"
#include "game/sanctuary/unlock/HabitatUnlocker.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace {

using PlayerData::RestaurantData;

/// The sanctuary that is loaded: the one whose scene holds the habitat.
std::string LoadedSanctuary() {
    if (!Sanctuary::Instance()) {
        return "";
    }
    // The Hilltop object marks the second sanctuary, and a scene without it counts as the first.
    // This can therefore tell only two sanctuaries apart.
    return Scenes::Find("/World/Hilltop") ? "Sanctuary2" : "Sanctuary";
}

bool InState(const GameState::GameStateManager::StateRef& state) {
    return GameState::GameStateManager::Instance()->CurrentState() == state;
}

class SanctuarySelectorPlay : public PlayTest {
protected:
    /// A player who has finished the lake shore and been given the hilltop, back in the garden.
    void ReachTheHilltop(int lastLevelUnlocked = 0, bool fromTheStart = true) {
        // A test that has already won the first level passes false and goes on from there.
        if (fromTheStart) {
            WinTheFirstLevel();
        }
        PlayerData::Profile& player = *PlayerData::Profile::Instance();
        PlayerData::HouseData& hilltop = *player.GetHouse("Hilltop");
        hilltop.Restaurants.front().State = RestaurantData::RestaurantState::Available;
        // At 0 the hilltop is reached but has no level open, which is the case that the map
        // reveals with sparkles. The tests that are not about the reveal pass 3.
        hilltop.Restaurants.front().LastLevelUnlocked = lastLevelUnlocked;
        player.SetMaxHouseUnlocked(hilltop);
        // Set before the state is entered, because the house decides which sanctuary loads:
        // FirstHouse brings up the garden, Hilltop the second sanctuary.
        RestaurantRoundInfo::Instance()->CurrentHouse = "FirstHouse";
        Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 1");
    }

    // Zones count from 0, so Zone1 is the one titled "Sanctuary 2". The map must be up, since the
    // result of the search is dereferenced unchecked.
    static SanctuarySelectorZone& Zone(int num) {
        return *Scenes::Find(fmt::format("/Map/Zone{}", num))->GetComponent<SanctuarySelectorZone>();
    }

    /// Steps until the sanctuary has loaded, and notes whether the helicopter brought the player.
    bool FlownIn() {
        bool helicopter = false;
        // Gives up after 1800 steps, about 30 seconds. With a sanctuary up and no loading screen
        // the loop does not run at all and the answer is false, so the journey must have begun
        // before the call.
        for (int frame = 0; frame < 60 * 30 && !(Sanctuary::Instance() && !LoadingScreen::IsUp()); ++frame) {
            const Ref<Object> look = Scenes::Find("LoadingRoot/Helicopter");
            // The helicopter must be active in the tree, not merely present, to count. Once seen
            // it stays noted, although it is gone again by the time the loop ends.
            helicopter = helicopter || (LoadingScreen::IsUp() && look && look->IsActiveInTree());
            Play("wait 0.0167");
        }
        return helicopter && Sanctuary::Instance();
    }

    /// Plays a habitat-unlock task as the task menu does, reading the narration as it goes, and says in which sanctuary
    /// each of those lines was told and whether the helicopter flew in between.
    std::vector<std::string> Unlock(int houseNum, const std::vector<std::string>& keys) {
        const auto line = [](std::string_view key) {
            return LocalizationManager::Instance()->GetLocalization(key, "Narration");
        };
        std::vector<std::string> seen;
        // A line stays up for many frames, so a repeat of the last note is dropped: A, A,
        // helicopter, helicopter, B is kept as A, helicopter, B. Only the last note is compared,
        // so something that returns later is noted again.
        const auto note = [&seen](std::string what) {
            if (seen.empty() || seen.back() != what) {
                seen.push_back(std::move(what));
            }
        };
        HabitatUnlockTask task;
        task.HouseNum = houseNum;
        // The child's name matters: the hilltop's unlock test searches for it to see that the
        // unlocker has gone.
        TaskSystem::Instance()->GetObject().CreateChild("HabitatUnlocker")->AddComponent<HabitatUnlocker>()->Show(task);
        // Ends when the notice of the new home is up, or after 3600 steps, about a minute. The
        // callers assert that the notice exists, which tells the two endings apart.
        for (int frame = 0; frame < 60 * 60 && !NewHomePopup::Instance(); ++frame) {
            const Ref<NarrativeDialog> dialog =
                NarrativeManager::Instance()->InProgress() ? NarrativeManager::Instance()->Dialog() : nullptr;
            if (dialog) {
                // The labels are read before the click below, which may already replace the line
                // with the next one.
                for (const Ref<Label>& label : dialog->GetObject().GetComponentsInChildren<Label>()) {
                    for (const std::string& key : keys) {
                        // The text must match in full, and lines whose keys the caller did not
                        // list leave no note.
                        if (label->Text() == line(key)) {
                            note(fmt::format("{} in {}", key, LoadedSanctuary()));
                        }
                    }
                }
                // As a tap on the bubble does: the whole line first, then the next.
                dialog->CompleteOnClick();
            }
            const Ref<Object> look = Scenes::Find("LoadingRoot/Helicopter");
            if (LoadingScreen::IsUp() && look && look->IsActiveInTree()) {
                note("helicopter");
            }
            Play("wait 0.0167");
        }
        return seen;
    }
};

TEST_F(SanctuarySelectorPlay, TheButtonWaitsForTheHilltopsKitchen) {
    WinTheFirstLevel();
    Play("wait 1");
    // The search has to include inactive objects, or a hidden button would not be found and there
    // would be nothing to ask.
    EXPECT_FALSE(Scenes::Find("SanctuarySelectorButton", Include::Inactive)->IsActive())
        << "one sanctuary needs no choosing";
    ReachTheHilltop(0, false);
    EXPECT_TRUE(Scenes::Find("SanctuarySelectorButton", Include::Inactive)->IsActive());
}

TEST_F(SanctuarySelectorPlay, TheMapFliesToEitherSanctuaryAtItsFirstHabitat) {
    ReachTheHilltop(3);
    auto& states = *GameState::GameStateManager::Instance();
    Play("tap SanctuarySelectorButton \n until Zone1/UI/Title");
    ASSERT_TRUE(InState(states.GetGameState<SanctuarySelectorState>()));
    EXPECT_EQ(Zone(0).State(), SanctuarySelectorZone::ZoneState::Available);
    EXPECT_EQ(Zone(1).State(), SanctuarySelectorZone::ZoneState::Available);
    const Label& title = *Scenes::Find("/Map/Zone1/UI/Title")->GetComponent<Label>();
    EXPECT_EQ(title.Text(), "Sanctuary 2");
    // The view opens over the furthest sanctuary reached, as near to it as the map's edge allows.
    const Vec3 view = SanctuarySelectorCamera::Instance()->GetCamera()->GetObject().Position();
    // The garden lies at negative x and the hilltop at positive x, so the sign alone tells which
    // one the view opened over.
    EXPECT_GT(view.x, 0) << "the camera starts over the hilltop";

    Play("tap Zone1");
    ASSERT_TRUE(FlownIn()) << "the helicopter brings the player";
    EXPECT_EQ(LoadedSanctuary(), "Sanctuary2");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "Hilltop");

    // The map opens over the hilltop this time; the garden lies to the left.
    Play("until SanctuarySelectorButton \n tap SanctuarySelectorButton \n until Zone1/UI/Title \n wait 1");
    // Pulling the map to the right moves the view to the left. The wait lets the glide run out, so
    // that Zone0 stands still when it is tapped.
    Play("drag 200 400 1100 400 \n wait 3 \n tap Zone0");
    ASSERT_TRUE(FlownIn());
    EXPECT_EQ(LoadedSanctuary(), "Sanctuary");
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "FirstHouse");
}

TEST_F(SanctuarySelectorPlay, ASanctuaryWithNoLevelOpenIsRevealedOnceTheLoadingScreenHasGone) {
    ReachTheHilltop(0);
    Play("tap SanctuarySelectorButton");
    bool burstBehindTheLoadingScreen = false;
    // Both conditions are needed: just after the tap the loading screen may not be up yet, and the
    // missing map keeps the loop going until it is.
    for (int frame = 0; frame < 60 * 10 && (LoadingScreen::IsUp() || !Scenes::Find("/Map")); ++frame) {
        const Ref<Object> sparkles = Scenes::Find("/Map/Zone1/Sparkles");
        // The zone may not exist yet in the early frames, hence the null check. One living burst
        // in any frame is remembered to the end.
        burstBehindTheLoadingScreen =
            burstBehindTheLoadingScreen || (sparkles && sparkles->GetComponent<ParticleSystem>()->IsAlive());
        Play("wait 0.0167");
    }
    EXPECT_FALSE(burstBehindTheLoadingScreen);
    // The wait is kept short because a longer one could outlast the burst, and IsAlive would then
    // be false again.
    Play("until Zone1/UI/Title \n wait 0.2");
    EXPECT_TRUE(Scenes::Find("/Map/Zone1/Sparkles")->GetComponent<ParticleSystem>()->IsAlive());
    EXPECT_FALSE(Scenes::Find("/Map/Zone0/Sparkles")->GetComponent<ParticleSystem>()->IsAlive())
        << "the garden has levels open and is simply shown";
}

TEST_F(SanctuarySelectorPlay, AnUnreachedSanctuaryStaysUnderCloudAndTakesNoTap) {
    // A player of the lake shore who has seen the map, as the menu of sanctuaries might lead them there.
    WinTheFirstLevel();
    // The state is entered directly, since the button that leads to the map is hidden from a
    // player with one sanctuary.
    Play("state states/SanctuarySelector Helicopter \n until Zone0/UI/Title \n wait 1");
    EXPECT_EQ(Zone(1).State(), SanctuarySelectorZone::ZoneState::Unavailable);
    EXPECT_FALSE(Scenes::Find("/Map/Zone1/UI", Include::Inactive)->IsActive());
    const Vec3 view = SanctuarySelectorCamera::Instance()->GetCamera()->GetObject().Position();
    EXPECT_LT(view.x, 0) << "the camera starts over the garden";
    Play("drag 900 400 200 400 \n wait 3");
    const Vec3 dragged = SanctuarySelectorCamera::Instance()->GetCamera()->GetObject().Position();
    EXPECT_GT(dragged.x, view.x) << "a drag to the left shows what lies to the right";
    Play("tap Zone1 \n wait 2");
    // Had the tap been taken, the flight would have left this state within the two seconds.
    EXPECT_TRUE(InState(GameState::GameStateManager::Instance()->GetGameState<SanctuarySelectorState>()));
}

TEST_F(SanctuarySelectorPlay, AFlingGlidesAndSlowsByThreePercentAFrameInsideTheMap) {
    ReachTheHilltop(3);
    Play("tap SanctuarySelectorButton \n until Zone1/UI/Title \n wait 1");
    SanctuarySelectorCamera& camera = *SanctuarySelectorCamera::Instance();
    // Back toward the garden, fast, and let go well before the map's edge.
    Play("drag 500 400 800 400 0.1");
    ASSERT_TRUE(camera.Gliding());
    // Copied before the step, so that the speeds of two neighbouring frames can be compared.
    const Vec3 first = camera.Velocity();
    Play("wait 0.0167");
    // The glide may already have ended within that step, and then there is no speed left to
    // compare.
    if (camera.Gliding()) {
        // For a speed of 10 this accepts 9.59 to 9.81. No slowing at all (10) and two frames'
        // worth of it (9.409) both fail.
        EXPECT_NEAR(glm::length(camera.Velocity()), glm::length(first) * 0.97f, glm::length(first) * 0.011f);
    }
    Play("wait 4");
    EXPECT_FALSE(camera.Gliding());
    const Camera& view = *camera.GetCamera();
    // The orthographic size is half the view's height, so multiplying by the aspect gives half its
    // width: a size of 5 at an aspect of 1.6 gives 8. Subtracted from the camera's x, it yields
    // the left border of the view, which is what must stay within the limit.
    const float halfWidth = view.OrthoSize() * view.Aspect();
    EXPECT_GE(view.GetObject().Position().x - halfWidth, -14.01f) << "the view stays on the map";
}

TEST_F(SanctuarySelectorPlay, TheMenuOfSanctuariesLogsAChoiceAsInformation) {
    ReachTheHilltop(3);
    // Opened by code over the garden, so this choice goes to the second sanctuary without passing
    // through the map.
    SanctuarySelectorMenu::Show();
    Play("tap SanctuarySelectorMenu/Second");
    ASSERT_TRUE(FlownIn());
    EXPECT_EQ(LoadedSanctuary(), "Sanctuary2");
    // Exactly one line is expected, so a choice that was logged twice would fail too.
    EXPECT_EQ(log.Lines("Go to sanctuary Sanctuary2 House Hilltop").size(), 1u);
}

/// The lake shore's last task opens the hilltop, which lies in the other sanctuary.
TEST_F(SanctuarySelectorPlay, UnlockingTheHilltopSaysFarewellFliesThereAndIntroducesIt) {
    WinTheFirstLevel();
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    // The player must stand at the lake shore, the house before the hilltop, for its farewell to
    // be told. The hilltop is left untouched in the profile, as opening it is the task's work.
    player.GetHouse("Lakeside")->Restaurants.front().State = RestaurantData::RestaurantState::Available;
    player.SetMaxHouseUnlocked(*player.GetHouse("Lakeside"));
    RestaurantRoundInfo::Instance()->CurrentHouse = "Lakeside";
    Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 1");

    // Houses are numbered apart from the map's zones: the hilltop is house 2 but Zone1, and the
    // meadow is house 3.
    const std::vector<std::string> seen = Unlock(2, {"Lakeside_Farewell_01", "Lakeside_Farewell_02", "Hilltop_Intro_01",
                                                     "Hilltop_Intro_02", "Hilltop_Intro_03"});
    ASSERT_TRUE(NewHomePopup::Instance());
    EXPECT_EQ(LoadedSanctuary(), "Sanctuary2");
    // The order is part of the check: both farewells in the old sanctuary, one flight, then the
    // introduction in the new one.
    EXPECT_THAT(seen, testing::ElementsAre("Lakeside_Farewell_01 in Sanctuary", "Lakeside_Farewell_02 in Sanctuary",
                                           "helicopter", "Hilltop_Intro_01 in Sanctuary2",
                                           "Hilltop_Intro_02 in Sanctuary2", "Hilltop_Intro_03 in Sanctuary2"));
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "Hilltop");
    EXPECT_EQ(player.CurrentHouseIndex, 2);
    Play("wait 1");
    EXPECT_FALSE(Scenes::Find("HabitatUnlocker")) << "the unlocker is gone once its notice is up";
}

/// The hilltop's last task opens the meadow beside it: no flight, only a pan.
TEST_F(SanctuarySelectorPlay, UnlockingTheMeadowSaysFarewellAndIntroducesItInTheSameSanctuary) {
    ReachTheHilltop(3);
    // ReachTheHilltop leaves the player in the garden, so the house is changed and the state
    // entered again to load the second sanctuary.
    RestaurantRoundInfo::Instance()->CurrentHouse = "Hilltop";
    Play("state states/Sanctuary \n until SanctuarySelectorButton \n wait 1");
    ASSERT_EQ(LoadedSanctuary(), "Sanctuary2");

    const std::vector<std::string> seen =
        Unlock(3, {"Hilltop_Farewell_01", "Hilltop_Farewell_02", "Meadow_Intro_01", "Meadow_Intro_02"});
    ASSERT_TRUE(NewHomePopup::Instance());
    // The match is exact, so a "helicopter" note anywhere in the list would fail the test; its
    // absence is what shows that nobody flew.
    EXPECT_THAT(seen, testing::ElementsAre("Hilltop_Farewell_01 in Sanctuary2", "Hilltop_Farewell_02 in Sanctuary2",
                                           "Meadow_Intro_01 in Sanctuary2", "Meadow_Intro_02 in Sanctuary2"));
    EXPECT_EQ(RestaurantRoundInfo::Instance()->CurrentHouse, "Meadow");
}

} // namespace
