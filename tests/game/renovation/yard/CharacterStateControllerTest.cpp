/*
 * Drives a CharacterStateController directly, with no path controller or grid around it, and reads
 * the results back from the Animator, the sprite renderers and the log. Each case loads a small
 * scene from XML through the fixture, calls the controller, then lets frames run so that triggers
 * and clip events take effect. Clip events come back through the AnimationEventHandler on the same
 * object, and that is what ends an action. Depth is checked as pairs of sorting layer and order,
 * and one case does the same for a DepthController on a plain object.
 */
#include "game/renovation/yard/CharacterStateController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/renovation/props/Prop.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A character's looks alone: a shadow below, its body, a hat above, a carried box, and an animator whose Shrug
/// sends both clip events and whose Wave sends one that nobody knows.
class CharacterLooksTest : public EngineTest {
protected:
    // The graph file has to exist before Load, whose Animator refers to it by the name Looks. In
    // Shrug the two events lie at 0.2 and 0.4 of a 0.5 second clip, so a wait of 0.3 falls between
    // them.
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("animators/Looks.xml", R"(
            <Animator>
              <Int name="Step"/>
              <Bool name="Back"/>
              <Bool name="Carrying"/>
              <State name="Idle" trigger="Idle" loop="true" length="1"/>
              <State name="Walk" trigger="Walk" loop="true" length="1"/>
              <State name="Dance" trigger="Dance" loop="true" length="1"/>
              <State name="Shrug" trigger="Shrug" length="0.5" next="Idle">
                <Event time="0.2" call="DoAnimationEvent" argument="DoAction"/>
                <Event time="0.4" call="DoAnimationEvent" argument="ActionComplete"/>
              </State>
              <State name="Wave" trigger="Wave" length="0.5">
                <Event time="0.2" call="DoAnimationEvent" argument="Wink"/>
              </State>
            </Animator>)");
    }

    // The extra fields land inside the controller's own tag, so a case can set an attribute such
    // as characterMode. A "." refers to the object itself, and the other names are children of
    // Kara. Box stands outside Kara, so its picture follows her depth only through SetPropSprite.
    CharacterStateController& Load(std::string_view fields = "") {
        LoadScene(fmt::format(R"(
            <Object name="Kara">
              <SpriteRenderer/>
              <CharacterStateController animator="." animatedSprite="." animationEventHandler="."
                                        underlay="Shadow, Feet" overlay="Hat" propMount="Hands" {}/>
              <Animator graph="Looks"/>
              <AnimationEventHandler/>
              <Object name="Shadow"><SpriteRenderer/></Object>
              <Object name="Feet"><SpriteRenderer/></Object>
              <Object name="Hat"><SpriteRenderer/></Object>
              <Object name="Hands"/>
            </Object>
            <Object name="Box"><Prop groundPivot="." sprite="Picture"/><Object name="Picture"><SpriteRenderer/></Object></Object>)",
                              fields));
        return Find<CharacterStateController>("Kara");
    }

    static SpriteRenderer& Sprite(std::string_view path) { return Find<SpriteRenderer>(path); }

    // The layer is turned into text by the same formatting as in Layer, so the two can be compared
    // inside a pair with the order.
    static std::pair<std::string, int> DrawnAt(std::string_view path) {
        const SpriteRenderer& sprite = Sprite(path);
        return {fmt::format("{}", sprite.GetSortingLayer().position), sprite.SortingOrder()};
    }

    static std::string Layer(std::string_view name) { return fmt::format("{}", SortingLayer::Named(name).position); }
};

TEST_F(CharacterLooksTest, AStateIsTriggeredOnlyWhenItChanges) {
    CharacterStateController& looks = Load();
    Animator& animator = Find<Animator>("Kara");
    looks.SetState(CharacterState::Walk);
    Step();
    EXPECT_TRUE(animator.IsInState("Walk"));
    // The animator is moved behind the controller's back. The controller still records Walk, so
    // asking for Walk again must leave the animator in Idle; a repeated trigger would show here.
    animator.Play("Idle");
    looks.SetState(CharacterState::Walk);
    Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    // "None" is recorded, and no trigger of that name is set.
    looks.SetState("None");
    EXPECT_EQ(looks.State(), "None");
    // With "None" recorded in between, Walk counts as a change again and its trigger is set.
    looks.SetState(CharacterState::Walk, CharacterDirection::Left);
    Step();
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_EQ(looks.Direction(), CharacterDirection::Left);
    // Dancing triggers the dance whatever the state; stopping it plays the state again.
    looks.Dance(3);
    Step();
    EXPECT_TRUE(animator.IsInState("Dance"));
    EXPECT_EQ(animator.GetInt("Step"), 3);
    // Walk was never replaced as the recorded state while she danced, so it is what plays again,
    // and the Step parameter goes back to 0.
    looks.DontDance(false);
    Step();
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_FALSE(looks.Dancing());
    EXPECT_EQ(animator.GetInt("Step"), 0);
}

TEST_F(CharacterLooksTest, AShrugIsBusyUntilItsClipSaysItIsComplete) {
    CharacterStateController& looks = Load();
    looks.DoAction(CharacterAction::Shrug);
    EXPECT_TRUE(looks.Busy());
    EXPECT_EQ(looks.CurrentAction(), CharacterAction::Shrug);
    // At 0.3 seconds the DoAction event has passed and ActionComplete has not, which shows that
    // the first event alone doesn't end the action. The next wait crosses the 0.4 mark.
    Wait(0.3f);
    EXPECT_TRUE(looks.Busy());
    Wait(0.2f);
    EXPECT_FALSE(looks.Busy());
    // Once complete, further events are not heard.
    looks.HandleAnimationEvent("Wink");
    EXPECT_THAT(log.Lines("is not valid"), IsEmpty());
    // An event of another name, while an action is awaited, is reported and changes nothing.
    looks.DoAction(CharacterAction::Wave);
    Wait(0.3f);
    // Exactly one line is expected, so the direct Wink call above must have logged nothing.
    EXPECT_THAT(log.Lines("is not valid"), ElementsAre(HasSubstr("Event message 'Wink' on Kara")));
    EXPECT_TRUE(looks.Busy());
    // Other actions are not this method's to play.
    looks.SetGrabbed(false);
    looks.DoAction(CharacterAction::Rake);
    EXPECT_FALSE(looks.Busy());
}

TEST_F(CharacterLooksTest, FacingMirrorsTheSpriteForUpAndRightAndTellsTheAnimatorOfBackViews) {
    CharacterStateController& looks = Load();
    Animator& animator = Find<Animator>("Kara");
    struct Case {
        CharacterDirection direction;
        bool mirrored;
        bool back;
    };
    // The four facings cover all four pairings of mirrored and back, so neither flag can stand in
    // for the other. Down comes last because the check after the loop repeats it.
    for (const Case& each :
         {Case{CharacterDirection::Right, true, false}, Case{CharacterDirection::Up, true, true},
          Case{CharacterDirection::Left, false, true}, Case{CharacterDirection::Down, false, false}}) {
        looks.SetDirection(each.direction);
        EXPECT_EQ(Sprite("Kara").FlipX(), each.mirrored) << EnumName(each.direction);
        EXPECT_EQ(animator.GetBool("Back"), each.back) << EnumName(each.direction);
    }
    // The same facing again changes nothing, even a mirror set by something else.
    Sprite("Kara").SetFlipX(true);
    looks.SetDirection(CharacterDirection::Down);
    EXPECT_TRUE(Sprite("Kara").FlipX());
}

TEST_F(CharacterLooksTest, DepthLayersAndOrders) {
    CharacterStateController& looks = Load();
    looks.SetPropSprite(Find<Prop>("Box"));
    // Orders count up from the given 10 in drawing order: the underlay as listed (10, 11), the
    // carried prop (12), the body (13), then the overlay (14). The prop has to be set first to
    // take its place in that run.
    looks.DoDepth(2, 10);
    EXPECT_EQ(DrawnAt("Kara/Shadow"), std::pair(Layer("HouseDepth2"), 10));
    EXPECT_EQ(DrawnAt("Kara/Feet"), std::pair(Layer("HouseDepth2"), 11));
    EXPECT_EQ(DrawnAt("Box/Picture"), std::pair(Layer("HouseDepth2"), 12));
    EXPECT_EQ(DrawnAt("Kara"), std::pair(Layer("HouseDepth2"), 13));
    EXPECT_EQ(DrawnAt("Kara/Hat"), std::pair(Layer("HouseDepth2"), 14));
    EXPECT_EQ(log.Lines("Setting chracter depth HouseDepth2").size(), 1U);
    // Without an order argument the layer alone changes: the body keeps 13 and the box 12.
    looks.DoDepth(4);
    EXPECT_EQ(DrawnAt("Kara"), std::pair(Layer("HouseDepth4"), 13));
    EXPECT_EQ(DrawnAt("Box/Picture"), std::pair(Layer("HouseDepth4"), 12));
    // The grabbed layer takes the hat, while the body stays in the layer of the last depth,
    // HouseDepth4.
    looks.DoDepth(CharacterStateController::GrabbedLayer);
    EXPECT_EQ(DrawnAt("Kara/Hat").first, Layer("GrabbedCharacter"));
    EXPECT_EQ(DrawnAt("Kara").first, Layer("HouseDepth4"));
}

TEST_F(CharacterLooksTest, AMansionDrawsEveryDepthInTheFirstLayer) {
    CharacterStateController& looks = Load(R"(characterMode="Mansion")");
    looks.DoDepth(5);
    EXPECT_EQ(DrawnAt("Kara").first, Layer("HouseDepth1"));
    // The folding into HouseDepth1 belongs to the call without an order. Given an order, the same
    // depth 5 goes to HouseDepth5, with the shadow at the starting order 12. Neither call logs a
    // depth line in this mode.
    looks.DoDepth(5, 12);
    EXPECT_EQ(DrawnAt("Kara/Shadow"), std::pair(Layer("HouseDepth5"), 12));
    EXPECT_THAT(log.Lines("Setting chracter depth"), IsEmpty());
}

// With orderOnYAxis the listed renderers are sorted by height, not by their place in the list, and
// spaced five apart from the base order: y 3 gets 20, y 2 gets 25, y 1 gets 30. The fence's own
// renderer takes the base order.
TEST_F(CharacterLooksTest, ADepthControllerOrdersItsRenderersFromTheHighest) {
    LoadScene(R"(
        <Object name="Fence">
          <SpriteRenderer/>
          <DepthController renderers="Low, High, Middle" mapDepth="3" order="20" orderOnYAxis="true"/>
          <Object name="Low" position="0 1"><SpriteRenderer/></Object>
          <Object name="High" position="0 3"><SpriteRenderer/></Object>
          <Object name="Middle" position="0 2"><SpriteRenderer/></Object>
        </Object>)");
    EXPECT_EQ(DrawnAt("Fence/High"), std::pair(Layer("HouseDepth3"), 20));
    EXPECT_EQ(DrawnAt("Fence/Middle"), std::pair(Layer("HouseDepth3"), 25));
    EXPECT_EQ(DrawnAt("Fence/Low"), std::pair(Layer("HouseDepth3"), 30));
    EXPECT_EQ(DrawnAt("Fence"), std::pair(Layer("HouseDepth3"), 20));
    // A later SetDepth moves Low to the new layer at the base order 20, where it stood at 30
    // before.
    Find<DepthController>("Fence").SetDepth(6);
    EXPECT_EQ(DrawnAt("Fence/Low"), std::pair(Layer("HouseDepth6"), 20));
}

TEST_F(CharacterLooksTest, BeingPickedUpLiftsTheBodyAndEndsTheAction) {
    CharacterStateController& looks = Load();
    looks.DoAction(CharacterAction::Shrug);
    looks.SetGrabbed(true);
    EXPECT_TRUE(looks.Grabbed());
    EXPECT_FALSE(looks.Busy());
    Wait(0.2f);
    // Kara starts at height 0, so 0.2 seconds must be enough to raise her by more than 0.3 units.
    EXPECT_GT(Find("Kara").LocalPosition().y, 0.3f);
    // No more clip events are heard for the interrupted shrug.
    Wait(0.5f);
    EXPECT_FALSE(looks.Busy());
}

} // namespace
