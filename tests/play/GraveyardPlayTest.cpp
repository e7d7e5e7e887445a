#include "engine/scene/Scenes.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "support/PlayTest.h"

namespace {

class GraveyardPlay : public PlayTest {
protected:
    static Ref<SanctuaryPet> Pet(std::string_view petId) {
        for (const Ref<SanctuaryPet>& pet : Scenes::FindComponents<SanctuaryPet>(Include::Inactive)) {
            if (pet->PetId() == petId) {
                return pet;
            }
        }
        return nullptr;
    }
    static AnimalGraveyard& Graveyard() { return *AnimalGraveyard::Instance(); }
    /// Comes back after that many minutes, and plays on as far as the intro.
    void ComeBackAfter(int minutes) {
        Play(fmt::format("clock +{} \n relaunch \n wait 3 \n tap Play \n until IntroVideo", minutes));
    }
};

TEST_F(GraveyardPlay, APetLeftUnfedDiesWhileThePlayerIsAwayAndIsBroughtHomeFromTheGraveyard) {
    Play("wait 2 \n tap Accept \n tap Play \n campaign 8 \n until SanctuaryUI/Play");
    ASSERT_EQ(Pet("ShibaInu")->Data()->State, PlayerData::PetData::PetState::Collected);
    Graveyard().FeedAnimals();
    const GameConfig::AnimalDeathConfig hunger = ConfigPlugin::Current()->AnimalDeath;

    ComeBackAfter(hunger.MinutesBeforeAnimalsDie + hunger.MinutesBetweenAnimalDeaths - 60);
    EXPECT_EQ(Graveyard().NumDeadAnimals(), 0) << "still within the grace and the first interval";
    ComeBackAfter(120);
    ASSERT_EQ(Graveyard().NumDeadAnimals(), 1);
    EXPECT_TRUE(Graveyard().IsAnimalDead("ShibaInu"));

    Play("state states/Sanctuary \n until SanctuaryUI/Play \n wait 2");
    EXPECT_EQ(Pet("ShibaInu")->CurrentState(), SanctuaryPet::State::Dead) << "the sanctuary shows its bones";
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

} // namespace
