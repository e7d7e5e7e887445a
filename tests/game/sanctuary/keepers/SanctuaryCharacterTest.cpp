/*
 * Drives a single keeper in a small scene with no habitat and checks how it remembers states,
 * switches animations and is picked up. LoadKeeper builds the scene and has to come first in a
 * test, since it also initialises the keeper. The first two tests call the keeper directly, while
 * the last one goes through simulated touches, so the camera, the raycaster and the box collider
 * matter there.
 */
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "support/EngineTest.h"

namespace {

using State = SanctuaryCharacter::State;

class SanctuaryCharacterTest : public EngineTest {
protected:
    static constexpr Vec2 Centre{640, 360};

    SanctuaryCharacter& LoadKeeper() {
        LoadScene(R"(
            <Object name="Main Camera"><EventSystem/><Camera/><ColliderRaycaster/></Object>
            <Object name="Janet" tag="Character">
              <BoxCollider size="200 400"/>
              <PathRequester/>
              <SanctuaryCharacter name="Janet" skeletonAnimation="Janet/Skeleton" idleNames="idle1_front"/>
              <Object name="Skeleton"><SkeletonRenderer rig="Janet"/></Object>
            </Object>)");
        SanctuaryCharacter& keeper = Find<SanctuaryCharacter>("Janet");
        keeper.Init(nullptr);
        return keeper;
    }

    static std::string_view Playing(const SanctuaryCharacter& keeper) {
        return keeper.Skeleton()->GetComponent<SkeletonRenderer>()->GetSkeleton().CurrentAnimation();
    }
};

TEST_F(SanctuaryCharacterTest, PickingUpRemembersNothingAndDroppingIsTheLastStateSet) {
    SanctuaryCharacter& keeper = LoadKeeper();
    // Entering Grabbed records the state just left: UpgradeSpot the first time, Dropped the
    // second. The drop in between has replaced the older memory.
    keeper.SetState(State::UpgradeSpot);
    keeper.SetState(State::Grabbed);
    EXPECT_EQ(keeper.PreviousState(), State::UpgradeSpot);
    keeper.SetState(State::Dropped);
    keeper.SetState(State::Grabbed);
    EXPECT_EQ(keeper.CurrentState(), State::Grabbed);
    EXPECT_EQ(keeper.PreviousState(), State::Dropped);
}

TEST_F(SanctuaryCharacterTest, AnAnimationPlayingGoesOnAndAnUnknownOneChangesNothing) {
    SanctuaryCharacter& keeper = LoadKeeper();
    keeper.SetAnimation("talk_wave", true);
    Wait(0.5f);
    keeper.SetAnimation("talk_wave", true);
    keeper.SetAnimation("NoSuchDance", true);
    EXPECT_EQ(Playing(keeper), "talk_wave");
}

TEST_F(SanctuaryCharacterTest, OnlyADragAfterAMomentPicksTheKeeperUp) {
    SanctuaryCharacter& keeper = LoadKeeper();

    // The moves follow the press with no wait, so this drag comes too early to lift the keeper.
    // The release ends it, and the second press starts a hold of its own, 0.2 seconds long.
    hands.Press(Centre);
    hands.Move(Centre + Vec2(40, 0));
    hands.Move(Centre + Vec2(80, 0));
    EXPECT_FALSE(keeper.Held());
    hands.Release(Centre + Vec2(80, 0));

    hands.Press(Centre);
    Wait(0.2f);
    hands.Move(Centre + Vec2(40, 0));
    hands.Move(Centre + Vec2(80, 0));
    EXPECT_TRUE(keeper.Held());
    EXPECT_EQ(keeper.CurrentState(), State::Grabbed);
    EXPECT_EQ(Playing(keeper), "Pickedup");
    hands.Release(Centre + Vec2(80, 0));
    EXPECT_FALSE(keeper.Held());
    EXPECT_EQ(keeper.CurrentState(), State::Dropped);
    // Init was given no habitat, and the idle spot after the drop is the keeper's own object.
    EXPECT_EQ(keeper.IdleSpotInfo()->Location, Ref<Object>(keeper.GetObject()));
}

} // namespace
