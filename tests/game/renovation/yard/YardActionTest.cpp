/*
 * Walks a character up to a prop that asks for an action and checks that she performs it, that the
 * cell is released afterwards and that she can go on. SetUp registers an animator graph, LoadLawn
 * builds the scene that refers to it, and WalkPast sends her off, so the three have to run in that
 * order. Weed pulling reports its progress through timed animation events, while the dance is
 * ended from outside by a pick-up.
 */
#include "engine/scene/Scenes.h"
#include "game/renovation/props/YardProps.h"
#include "game/renovation/yard/ActionManager.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/YardFixture.h"

namespace {

/// A lawn of one row with a weed in its middle and Kara at its left end, who pulls weeds and dances where a cell
/// asks her to.
class YardActionTest : public YardTest {
protected:
    void SetUp() override {
        YardTest::SetUp();
        // The graph has to be registered before a scene names it. Its events fire at 0.5 and 0.9
        // seconds of a 1 second state, so the action is done and completed before the state passes
        // on to Idle.
        AddFile("animators/YardActions.xml", YardAnimator(R"(
              <State name="PullWeeds" trigger="PullWeeds" next="Idle" length="1">
                <Event time="0.5" call="DoAnimationEvent" argument="DoAction"/>
                <Event time="0.9" call="DoAnimationEvent" argument="ActionComplete"/>
              </State>)"));
    }

    // Only the prop is formatted, {0} being its component and {1} its action; it stands at x 3,
    // over its own cell R0C3.
    void LoadLawn(std::string_view propKind, std::string_view action) {
        const std::string prop = fmt::format(R"(
            <Object name="Prop" tag="Action" position="3 0 -1">
              <{0} groundPivot="." myNode="/Lawn/R0C3" myAction="{1}" ready="true"/>
              <BoxCollider size="2.4 2.4"/>
            </Object>)",
                                             propKind, action);
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>)" +
            GridXml("Lawn", {"......."}, Vec2(0, 0)) + prop + R"(
            <Object name="Kara" position="0 0 -2">
              <CharacterPathController characterName="Kara" moveSpeed="2" gender="Other" stateController="."
                                       actionManager="." aStar="/Lawn" startNode="/Lawn/R0C0"/>
              <CharacterStateController pathController="." animator="." animatedSprite="Body"
                                        animationEventHandler="." availableActions="PullWeeds, Dance"/>
              <ActionManager stateController="."/>
              <Animator graph="YardActions"/>
              <AnimationEventHandler/>
              <BoxCollider size="0.8 1.2"/>
              <Object name="Body"><SpriteRenderer/></Object>
            </Object>)");
        kara = Find<CharacterPathController>("Kara");
    }

    /// Sends Kara along the row to its far end.
    void WalkPast() {
        ASSERT_TRUE(StepUntil([&] { return kara->Walking(); }));
        kara->MoveTo(Cell("/Lawn/R0C0"));
        // R0C2 is the neighbour of the prop's cell R0C3, so her walk brings her right beside the
        // prop.
        kara->PickNewNode(Cell("/Lawn/R0C2"));
    }

    Ref<CharacterPathController> kara;
};

} // namespace

TEST_F(YardActionTest, AWeedBlocksItsCellUntilAPassingCharacterPullsItAndWalksOn) {
    LoadLawn("Weed", "PullWeeds");
    Step();
    EXPECT_TRUE(Cell("/Lawn/R0C3").Blocked());
    EXPECT_EQ(Cell("/Lawn/R0C3").Trigger().Action(), CharacterAction::PullWeeds);
    WalkPast();
    ASSERT_TRUE(StepUntil([&] { return kara->DoingAction(); }, 3));
    EXPECT_EQ(kara->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R0C2")));
    EXPECT_EQ(Find<CharacterStateController>("Kara").State(), "PullWeeds");
    EXPECT_EQ(Find<CharacterStateController>("Kara").Direction(), CharacterDirection::Right) << "she faces the weed";
    ASSERT_TRUE(StepUntil([&] { return !kara->DoingAction(); }, 3));
    EXPECT_FALSE(Scenes::Find("Prop")) << "pulled";
    EXPECT_FALSE(Cell("/Lawn/R0C3").Blocked());
    EXPECT_EQ(Cell("/Lawn/R0C3").Trigger().Action(), CharacterAction::None);
    EXPECT_FALSE(Cell("/Lawn/R0C3").Trigger().InUse);
    EXPECT_TRUE(StepUntil([&] { return kara->Walking(); }, 2)) << "and she walks on";
}

TEST_F(YardActionTest, ADanceCutShortByAPickUpEndsSoThatTheNextActionCanStart) {
    LoadLawn("BirdHouse", "Dance");
    Step();
    WalkPast();
    ASSERT_TRUE(StepUntil([&] { return kara->DoingAction(); }, 3));
    EXPECT_EQ(Find<CharacterStateController>("Kara").State(), "Dance");
    // Picked up mid-dance, and let go by the same cell.
    const Vec2 at = ScreenOf(Find("Kara").Position());
    // Holding for 0.2 seconds passes the pick-up delay. The drag of 32 pixels is 32 / 72, about
    // 0.44 of a cell, so she stays nearer to the cell she was on than to the next.
    hands.Press(at);
    Wait(0.2f);
    hands.Move(at + Vec2(30, 0));
    hands.Move(at + Vec2(32, 0));
    ASSERT_TRUE(kara->Held());
    // This has to be seen before the second walk: were the first action still counted as running,
    // the final wait would succeed at once without a new dance.
    EXPECT_FALSE(kara->DoingAction()) << "the dance is over";
    EXPECT_FALSE(Cell("/Lawn/R0C3").Trigger().InUse);
    hands.Release(at + Vec2(32, 0));
    ASSERT_TRUE(StepUntil([&] { return !kara->Held(); }, 2));
    // Sent past the bird house again, she takes up the dance once more.
    kara->MoveTo(Cell("/Lawn/R0C0"));
    kara->PickNewNode(Cell("/Lawn/R0C2"));
    EXPECT_TRUE(StepUntil([&] { return kara->DoingAction(); }, 3));
}
