#include "engine/Engine.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/RawImage.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "support/PlayTest.h"

namespace {

class PetPlay : public PlayTest {
protected:
    DriverOptions Options() const override {
        DriverOptions options;
        options.contentFolders = {Engine::InstallFolder() / "test-data"};
        return options;
    }

    /// From the title screen through the intro and the first level to the sanctuary.
    void ReachTheSanctuary() {
        Play(R"(
            tap Accept
            tap Play
            until IntroVideo/Hint
            tap 960 540
            tap LevelStartMenu/Play
            cook
            wait 1
            tap LevelWinMenu/Accept
            until SanctuaryUI/Play
            wait 2)");
    }

    static Ref<SanctuaryPet> Pet(std::string_view petId) {
        for (const Ref<SanctuaryPet>& pet : Scenes::FindComponents<SanctuaryPet>(Include::Inactive)) {
            if (pet->PetId() == petId) {
                return pet;
            }
        }
        return nullptr;
    }
};

TEST_F(PetPlay, ARescuedPetOpensItsMenuWhenTappedAndATapOnTheGroundClosesIt) {
    ReachTheSanctuary();
    const Ref<SanctuaryPet> shiba = Pet("ShibaInu");
    ASSERT_TRUE(shiba);
    shiba->Data()->State = PlayerData::PetData::PetState::Collected;
    shiba->Rescued();
    Sanctuary::Instance()->PanToHabitat("FirstHouse");
    Play(R"(
        wait 2
        tap ShibaInu
        until PetInteractionMenu
        wait 1)");
    EXPECT_EQ(PetInteractionMenu::Instance()->GetPet(), shiba);
    Play(R"(
        tap 160 600
        gone PetInteractionMenu)");
}

TEST_F(PetPlay, ATrappedPetShowsLiveInItsTrapAndARescueOpensIt) {
    ReachTheSanctuary();
    const Ref<Object> node = Template("pets/ShibaNode").Instantiate();
    TrappedPetPopup::Show(*node->GetComponent<LevelSelectNodePet>());
    Play("until TrappedPetPopup");
    const Ref<Object> trap = TrappedPetPopup::Instance()->TrappedPet();
    ASSERT_TRUE(trap);
    EXPECT_TRUE(trap->GetComponentInChildren<Camera>()->Target());
    TrappedPetPopup::Instance()->OnBackPressed();
    Play("gone TrappedPetPopup");
    EXPECT_FALSE(trap) << "the scene goes with the pop-up";

    int rescued = 0;
    Owner listener;
    TrappedPetPopup::ShowRescue(*node->GetComponent<LevelSelectNodePet>(), {&listener, [&] { ++rescued; }});
    Play("until TrappedPetPopup \n wait 3");
    EXPECT_EQ(rescued, 1);
    EXPECT_TRUE(TrappedPetPopup::Instance()->TrappedPet()->GetComponent<Animator>()->GetBool("Rescued"));
}

} // namespace
