/*
 * Plays to the sanctuary and checks how pets answer there: the menu of a rescued pet, and the
 * pop-up that shows a trapped one. Nodes for the pop-up are instantiated from templates and handed
 * to it directly, so no level has to be reached first. Events, taps and narration then move its
 * panel between two heights 200 apart, which the tests compare by its local position.
 */
#include "engine/Engine.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/RawImage.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/levelselect/LevelSelectNodePet.h"
#include "game/frontend/popups/TrappedPetPopup.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "game/worldmap/StoryCluePopUp.h"
#include "support/PlayTest.h"

namespace {

class PetPlay : public PlayTest {
protected:
    DriverOptions Options() const override {
        DriverOptions options;
        // The folder is mounted as extra content for these tests.
        options.contentFolders = {Engine::InstallFolder() / "test-data"};
        return options;
    }

    /// From the title screen through the intro and the first level to the sanctuary.
    void ReachTheSanctuary() {
        WinTheFirstLevel();
        Play("wait 2");
    }

    // Inactive pets are searched too, since one that is not yet rescued may be hidden. The answer
    // is null when no pet has the id, so callers check it first.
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
    // The saved state is set before Rescued() is called, so the pet is already recorded as
    // collected when it reacts.
    shiba->Data()->State = PlayerData::PetData::PetState::Collected;
    shiba->Rescued();
    // The script taps the pet itself, which must be in view by then.
    Sanctuary::Instance()->PanToHabitat("FirstHouse");
    Play(R"(
        wait 2
        tap ShibaInu
        until PetInteractionMenu
        wait 1)");
    EXPECT_EQ(PetInteractionMenu::Instance()->GetPet(), shiba);
    Play(R"(
        tap PetInteractionMenu/Panel/Name
        type Mochi
        key Enter
        wait 0.5)");
    // The typed letters are added to the name already in the field: Mochi after Hana gives
    // HanaMochi.
    EXPECT_EQ(shiba->Data()->DisplayName, "HanaMochi") << "the name is typed into the open menu and kept";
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
    // The pet is drawn by a camera inside the trap's scene into a target, not straight to the
    // screen.
    EXPECT_TRUE(trap->GetComponentInChildren<Camera>()->Target());

    const Object& panel = *Scenes::Find("TrappedPetPopup/Panel");
    const float upper = panel.LocalPosition().y;
    // A second round shows drift that one would miss: from a height of 300, the panel must go to
    // 100, 300, 100 and 300 again.
    for (int time = 0; time < 2; ++time) {
        // The events are raised by hand, with no clue open, to test the panel's movement alone.
        SanctuaryEvents::ClosedStoryClue();
        Play("wait 0.5");
        EXPECT_FLOAT_EQ(panel.LocalPosition().y, upper - 200) << "the clue's pop-up has gone: back to the centre";
        SanctuaryEvents::OpenedStoryClue();
        Play("wait 0.5");
        EXPECT_FLOAT_EQ(panel.LocalPosition().y, upper) << "up out of the clue's way, without drifting";
    }
    TrappedPetPopup::Instance()->OnBackPressed();
    Play("gone TrappedPetPopup");
    // The reference does not keep the scene alive; it turns false once the pop-up has destroyed
    // it.
    EXPECT_FALSE(trap) << "the scene goes with the pop-up";

    int rescued = 0;
    // Declared after the counter and so destroyed before it, since the callback writes to that
    // counter.
    Owner listener;
    TrappedPetPopup::ShowRescue(*node->GetComponent<LevelSelectNodePet>(), {&listener, [&] { ++rescued; }});
    Play("until TrappedPetPopup \n wait 3");
    EXPECT_EQ(rescued, 1);
    EXPECT_TRUE(TrappedPetPopup::Instance()->TrappedPet()->GetComponent<Animator>()->GetBool("Rescued"));
}

TEST_F(PetPlay, AClueOpensFromTheTrappedPetsPictureOnceItHasSpoken) {
    ReachTheSanctuary();
    const Ref<Object> node = Template("pets/HedgehogNode").Instantiate();
    TrappedPetPopup::Show(*node->GetComponent<LevelSelectNodePet>());
    Play("until TrappedPetPopup \n wait 1");
    const Object& panel = *Scenes::Find("TrappedPetPopup/Panel");
    const float upper = panel.LocalPosition().y;
    // Without this check, a silent pet would skip the loop below and the test would go on
    // unnoticed.
    ASSERT_TRUE(NarrativeManager::Instance()->InProgress()) << "the pet speaks first";
    // Taps on until the narration ends, so the test does not depend on how many bubbles the pet's
    // lines fill.
    while (NarrativeManager::Instance()->InProgress()) {
        Play("tap Narration/Dialog/Bubble \n wait 1");
    }
    Play("wait 0.5");
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, upper - 200);
    Play("tap TrappedPetPopup/Panel/Picture \n wait 0.5");
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, upper) << "up out of the clue's way";
    // The clue may come with lines of its own; they are tapped away before its pop-up is awaited.
    while (NarrativeManager::Instance()->InProgress()) {
        Play("tap Narration/Dialog/Bubble \n wait 1");
    }
    Play("until StoryCluePopUp");
}

} // namespace

namespace {

TEST_F(PetPlay, ANodeWithoutAPetShowsOnlyItsName) {
    ReachTheSanctuary();
    const Ref<Object> node = Template("pets/EmptyNode").Instantiate();
    TrappedPetPopup::Show(*node->GetComponent<LevelSelectNodePet>());
    Play("until TrappedPetPopup \n wait 1");
    // The other tests find a scene here, so null shows that none was built for a node without a
    // pet.
    EXPECT_FALSE(TrappedPetPopup::Instance()->TrappedPet());
    EXPECT_TRUE(Scenes::Find("TrappedPetPopup/Panel/Close")->IsActive()) << "the close button keeps its own state";
    EXPECT_FALSE(NarrativeManager::Instance()->InProgress()) << "no pet, no plea";
}

} // namespace
