/*
 * Follows a rescued pet that is left unfed, from its death while the player is away to its return
 * from the graveyard. The fixture builds a save with the tutorials done, the levels won and the
 * pet collected, then moves the clock and relaunches to stand for time away. The times away are
 * worked out from the game's own config, so the tests keep their meaning when the hunger settings
 * change.
 */
#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "support/PlayTest.h"

namespace {

class GraveyardPlay : public PlayTest {
protected:
    // Inactive pets are searched too, so one that is hidden is still found. An id with no pet in
    // the open scenes gives null, so the sanctuary has to be showing before a test uses the
    // result.
    static Ref<SanctuaryPet> Pet(std::string_view petId) {
        for (const Ref<SanctuaryPet>& pet : Scenes::FindComponents<SanctuaryPet>(Include::Inactive)) {
            if (pet->PetId() == petId) {
                return pet;
            }
        }
        return nullptr;
    }
    static AnimalGraveyard& Graveyard() { return *AnimalGraveyard::Instance(); }
    /// Comes back after that many minutes, and plays on past the title.
    void ComeBackAfter(int minutes) {
        // The clock moves before the relaunch, so the new run starts at the later time. With 0
        // minutes this is a plain relaunch.
        Play(fmt::format("wait 1 \n clock +{} \n relaunch \n wait 3 \n tap Play \n wait 3", minutes));
    }
    /// A player at the level from which pets need feeding, with a rescued Shiba, who has been shown round all but the
    /// tutorial named.
    void StartShownRoundWithAShiba(std::string_view notShown = "") {
        Play("wait 2 \n tap Accept \n tap Play \n wait 3");
        PlayerData::Profile& player = *PlayerData::Profile::Instance();
        for (const GameConfig::Tutorial& tutorial : ConfigPlugin::Current()->Tutorials) {
            // The tutorial left out stays undone, so that it can still start during the test; with
            // the empty default all of them are marked.
            if (tutorial.Id != notShown) {
                player.SetTutorialComplete(tutorial.Id);
            }
        }
        player.SaveTutorials();
        // Levels are completed one by one until the index reaches the start of the daily rewards.
        // The loop relies on each completion moving the index on.
        while (player.LevelIndex() < ConfigPlugin::Current()->General.DailyRewardsStart) {
            player.ProcessLevelComplete(player.LevelIndex(), 0);
        }
        PlayerData::HouseData& house = *player.GetHouse("FirstHouse");
        house.GetPet("ShibaInu")->State = PlayerData::PetData::PetState::Collected;
        // The changed house is handed back to the profile before the relaunch, so that the
        // collected pet is there in the next run.
        player.SetHouse(house);
        ComeBackAfter(0);
    }
};

TEST_F(GraveyardPlay, APetLeftUnfedDiesWhileThePlayerIsAwayAndIsBroughtHomeFromTheGraveyard) {
    StartShownRoundWithAShiba();
    ASSERT_EQ(Graveyard().Data().DeadAnimals, std::vector<std::string>());
    // Taken before the feeding, so that the check after it shows that the daily reward moved the
    // time on.
    const DateTime fedBefore = Graveyard().LastTimeAnimalsWereFed();
    Play(R"(wait 60
            until DailyRewardsButton
            tap DailyRewardsButton
            tap DailyRewards/Panel/Page/Feed
            until DailyRewards/Panel/Reveal
            wait 1.5
            tap DailyRewards/Panel/Reveal
            gone DailyRewards)");
    EXPECT_GT(Graveyard().LastTimeAnimalsWereFed(), fedBefore) << "the daily reward fed them";
    const GameConfig::AnimalDeathConfig hunger = ConfigPlugin::Current()->AnimalDeath;

    // The first death is due after the grace plus one interval. With a grace of 1000 minutes and
    // an interval of 500, this visit comes at 1440 and the next at 1560, on either side of 1500.
    // The hour on each side leaves room for the time spent playing.
    ComeBackAfter(hunger.MinutesBeforeAnimalsDie + hunger.MinutesBetweenAnimalDeaths - 60);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0) << "still within the grace and the first interval";
    ComeBackAfter(120);
    ASSERT_EQ(Graveyard().NumDeadAnimals(), 1);
    EXPECT_TRUE(Graveyard().IsAnimalDead("ShibaInu"));

    Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 2");
    EXPECT_EQ(Pet("ShibaInu")->CurrentState(), SanctuaryPet::State::Dead) << "the sanctuary shows its bones";
    // The graveyard button goes away once the only dead pet is revived, so waiting for it to be
    // gone also waits for the revival to end.
    Play(R"(
        tap GraveyardButton
        until AnimalGraveyardPopup/Panel/Buttons/ReviveOne
        tap ReviveOne
        gone AnimalGraveyardPopup 15
        gone GraveyardButton
    )");
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0);
    EXPECT_EQ(Graveyard().NumResurrections(), 1);
    EXPECT_NE(Pet("ShibaInu")->CurrentState(), SanctuaryPet::State::Dead);
    EXPECT_EQ(log.Lines("Analytics: GRAVEYARD.OPEN").size(), 1u);
}

TEST_F(GraveyardPlay, APetLostWhileADaysRewardWaitsIsShownOnTheSameVisit) {
    // A day's reward is always waiting after days away, and its own lesson has long been given.
    StartShownRoundWithAShiba("petDied");
    const GameConfig::AnimalDeathConfig hunger = ConfigPlugin::Current()->AnimalDeath;
    // An hour past the first death, so the pet is lost before this visit begins.
    ComeBackAfter(hunger.MinutesBeforeAnimalsDie + hunger.MinutesBetweenAnimalDeaths + 60);
    ASSERT_EQ(Graveyard().NumDeadAnimals(), 1);
    // Nothing is tapped between the two waits: the pet's tutorial has to speak while the day's
    // reward is still uncollected.
    Play("until DailyRewardsButton \n until TutorialDialogRight/Bubble");
    EXPECT_TRUE(TutorialSystem::TutorialInProgress());
}

} // namespace
