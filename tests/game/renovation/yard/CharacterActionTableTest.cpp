/*
 * Checks what yard characters do at props: which animator state an action plays, when the prop is
 * changed, and where the character and the thing in its hands end up. NotingProp writes the calls
 * made on it into a string that the tests compare. Actions and destinations sit on the triggers of
 * cells, which the tests fill in through the scene text. A test then either lets time run with
 * StepUntil or stops Kara and feeds the animation events by hand, which makes the moment of a
 * change exact.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/props/YardProps.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/YardFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

/// A prop that notes what characters do to it. Acted on, it is done, unless it is there to be done `again`, and it can
/// hand its cell a new action with another prop.
struct NotingProp final : Prop {
    // These names are what the scene text may set on a prop, as in becomes="TakeOutTrash"
    // handsOver="/Bags". The handler makes SetThrowDirection callable by its name.
    static void Describe(Schema<NotingProp>& schema) {
        schema.Inherit<Prop>();
        schema.Field("becomes", &NotingProp::becomes);
        schema.Field("handsOver", &NotingProp::handsOver);
        schema.Field("again", &NotingProp::again);
        schema.Handler("SetThrowDirection", &NotingProp::SetThrowDirection);
    }

    void OnStart() override { AttachPlaced(*this); }
    // Frees the cell for real as well as noting it, because tests also ask the cell whether it is
    // blocked. A prop without a cell or grid just notes the call.
    void UnBlockNode() override {
        notes += "unblock ";
        if (MyNode && MyNode->Grid()) {
            MyNode->Grid()->UnblockNode(*MyNode);
        }
    }
    // Called with the cell a carried prop is put down on, giving for example "act on R0C8 ". It
    // leaves Completed alone and blocks nothing itself.
    void DoAction(Ref<PathNode> cell) override { notes += "act on " + (cell ? cell->GetObject().Name() : "") + " "; }
    // With `becomes` set, the cell's trigger is rewritten while the character is still in the
    // middle of the action. That is how raked leaves turn into bags to take out. Without
    // `becomes`, or without a trigger, the prop is just marked as done.
    void DoAction() override {
        notes += "act ";
        Completed = true;
        if (CharacterActionTrigger* trigger = becomes != CharacterAction::None ? GetTrigger() : nullptr) {
            trigger->SetAction(becomes);
            trigger->SetProp(handsOver);
        }
    }
    // Completed survives just when the prop was acted on and is not an `again` prop. With `again`
    // set it falls back to false, so the prop can serve once more.
    void EndAction() override {
        notes += "end ";
        Completed = Completed && !again;
    }
    void SetThrowDirection(std::string direction) { notes += "aim " + direction + " "; }

    CharacterAction becomes = CharacterAction::None;
    Ref<Prop> handsOver;
    /// Ready for its action again once it is over.
    bool again = false;
    // Calls in the order they came, each word group ending in a blank. Tests compare the whole
    // string, so a missing, doubled or misplaced call shows up.
    std::string notes;
};

// Lets scene and template text create the prop through a <NotingProp> element.
REGISTER_COMPONENT(NotingProp);

/// Kara, a yard character made from the game's own template and animator, on a lawn of two rows of ten cells, from
/// x -5 on the first row at y 0. Each test puts its props on the lawn.
class CharacterActionTableTest : public YardTest {
protected:
    // Adds the template that poopPrefab="TestDropping" refers to in LoadLawn. Its object is named
    // Dropping, and that is the name the tests search for.
    void SetUp() override {
        YardTest::SetUp();
        AddFile(
            "templates/TestDropping.xml",
            R"(<Object name="Dropping" tag="Action"><NotingProp groundPivot="." propType="Poop" myAction="PickUpPoop"/></Object>)");
    }

    // Gives the text of a prop standing on a cell of the lawn that starts at x -5. The fields are
    // further attributes of its NotingProp, such as myAction or propType.
    static std::string PropXml(std::string_view name, std::string_view cell, std::string_view fields,
                               std::string_view more = "") {
        // Row and column are read as single digits from fixed places, so a cell must be written
        // like R0C3. That one gives column 3 and row 0, hence position -2, 0.
        const int column = cell.back() - '0';
        const int row = cell[1] - '0';
        // The ground pivot lies 0.2 below the origin. A prop set down by its pivot therefore has
        // its origin 0.2 above the middle of the cell, which the tests on bags rely on.
        return fmt::format(R"(
            <Object name="{0}" tag="Action" position="{1} {2} -1">
              <NotingProp groundPivot="Pivot" sprite="Sprite" myNode="/Lawn/{3}" ready="true" {4}/>
              <BoxCollider size="2.4 2.4"/>
              <Object name="Pivot" position="0 -0.2"/>
              <Object name="Sprite"><SpriteRenderer/></Object>{5}
            </Object>)",
                           name, column - 5, -row, cell, fields, more);
    }

    // Loads camera, lawn, props and Kara, and returns once she walks, so a test starts from a
    // character that is ready for orders. The results go into members because a fatal gtest
    // assertion needs a function returning void.
    void LoadLawn(const std::string& props, const CellFields& cells = {}, std::string_view karaFields = "") {
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>)" +
            GridXml("Lawn", {"..........", ".........."}, Vec2(-5, 0), cells) + props +
            fmt::format(R"(
            <Object name="Kara" template="yard/YardCharacter" position="-5 0 -2">
              <CharacterPathController characterName="Kara" moveSpeed="2" aStar="/Lawn" startNode="/Lawn/R0C0" {}/>
              <CharacterStateController poopPrefab="TestDropping"/>
            </Object>)",
                        karaFields));
        kara = Find<CharacterPathController>("Kara");
        looks = Find<CharacterStateController>("Kara");
        // Kara is not walking right after loading; orders given before this point would meet a
        // character still setting off.
        ASSERT_TRUE(StepUntil([&] { return kara->Walking(); }, 3));
    }

    /// Sends Kara from the start of the first row to the cell.
    void WalkTo(std::string_view cell) {
        // Starting from a fixed cell makes the way the same in each run, wherever she wandered
        // while the lawn was loading. Arriving beside a prop starts its action: tests send her to
        // R0C2 for a prop on R0C3.
        kara->MoveTo(Cell("/Lawn/R0C0"));
        kara->PickNewNode(Cell(fmt::format("/Lawn/{}", cell)));
    }

    static NotingProp& Noted(std::string_view name) { return Find<NotingProp>(name); }

    // Both are filled by LoadLawn and stay empty in tests that do not call it.
    Ref<CharacterPathController> kara;
    Ref<CharacterStateController> looks;
};

} // namespace

TEST_F(CharacterActionTableTest, EveryActionOfTheRigPlaysAStateWhoseClipTellsWhenItIsOver) {
    const Asset<AnimatorGraph> graph = AnimatorGraph::Load("yard/YardCharacter");
    // Read from the template's prototype, so no scene has to be loaded to ask which actions the
    // rig will do.
    const auto& rig = *Template("yard/YardCharacter").Prototype().GetComponent<CharacterStateController>();
    const auto count = [&](const std::string& state, std::string_view event) {
        // The result of FindState is dereferenced unchecked, so the caller has to make sure first
        // that the state exists.
        const auto& events = graph->states[*graph->FindState(state)].events;
        return std::ranges::count_if(events, [&](const auto& each) { return each.argument == event; });
    };
    int done = 0;
    // Goes through the actions by number, from 0 up to and including ConvoKara. An action numbered
    // after ConvoKara would not be checked.
    for (int each = 0; each <= int(CharacterAction::ConvoKara); ++each) {
        const auto action = CharacterAction(each);
        // A chase has no end to wait for; a dance lasts its set time, a gramophone's its music.
        if (!rig.WillDo(action) || action == CharacterAction::ChaseCrows || action == CharacterAction::Dance ||
            action == CharacterAction::Gramaphone) {
            continue;
        }
        // Shrug and Wave play the state that bears their own name; for the other actions StateOf
        // gives the state.
        const std::string state = action == CharacterAction::Shrug || action == CharacterAction::Wave
                                      ? std::string(EnumName(action))
                                      : CharacterStateController::StateOf(action);
        // Has to stop the test here, because the counts below dereference the state that was
        // found.
        ASSERT_TRUE(graph->FindState(state)) << EnumName(action) << " plays " << state;
        // Without its end the character would wait for it for ever.
        EXPECT_EQ(count(state, "ActionComplete"), 1) << state;
        // A rake clip reports one DoAction per stroke, while the prop is acted on at the last one.
        // A clip with fewer strokes than RakeStrokes would not finish the raking.
        const int strokes = action == CharacterAction::Rake ? CharacterStateController::RakeStrokes : 1;
        EXPECT_EQ(count(state, "DoAction"), strokes) << state;
        ++done;
    }
    // Guards against an empty pass: if the rig refused its actions, the loop would skip them and
    // check nothing.
    EXPECT_GT(done, 30);
    EXPECT_TRUE(rig.WillDo(CharacterAction::TakeOutTrash) && rig.WillDo(CharacterAction::DropTrash))
        << "whoever takes a bag up puts it down";
}

TEST_F(CharacterActionTableTest, EachActionPlaysItsStateAndChangesItsPropAtTheRightEvent) {
    LoadLawn(PropXml("Prop", "R0C3", ""));
    // Standing on R0C2 puts the prop on R0C3 to her right, which the direction check below
    // expects. She is stopped so that she does not walk off between the events fed by hand.
    kara->MoveTo(Cell("/Lawn/R0C2"));
    kara->SetMoving(false);
    struct Row {
        CharacterAction action;
        std::string state;
        std::string atStart;
        std::string atDoAction;
    };
    // The last two columns are what the prop notes when the action starts and what DoAction adds.
    // An empty text means the prop is left alone at that moment. PickUpPlanter and PickUpTrashCan
    // share a state, yet just the second acts on its prop; the kick frees the ball's cell at the
    // start and again after the act.
    const std::vector<Row> rows = {
        {CharacterAction::WaterPlants, "Watering", "", ""},
        {CharacterAction::PickUpTrashCan, "PickUpTrash", "", "act "},
        {CharacterAction::PickUpPlanter, "PickUpTrash", "", ""},
        {CharacterAction::KnockOver, "KnockOver", "", "act "},
        {CharacterAction::Salute, "Salute", "", "act "},
        {CharacterAction::Hammer, "Hammer", "", ""},
        {CharacterAction::KickSoccerBall, "KickBall", "unblock ", "aim left act unblock "},
        {CharacterAction::KnockPlanterOver, "Shrug", "", ""},
    };
    NotingProp& prop = Noted("Prop");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // One prop serves all rows, so the notes of the row before have to go.
        prop.notes.clear();
        Cell("/Lawn/R0C3").Trigger().SetAction(row.action);
        looks->DoAction(Cell("/Lawn/R0C3").Trigger());
        EXPECT_EQ(looks->State(), row.state);
        EXPECT_TRUE(looks->Busy());
        EXPECT_EQ(looks->Direction(), CharacterDirection::Right) << "toward the prop";
        EXPECT_EQ(prop.notes, row.atStart);
        looks->HandleAnimationEvent("DoAction");
        EXPECT_EQ(prop.notes, row.atStart + row.atDoAction);
        // ActionComplete ends the action: the prop gets its EndAction and the character is no
        // longer busy.
        looks->HandleAnimationEvent("ActionComplete");
        EXPECT_EQ(prop.notes, row.atStart + row.atDoAction + "end ");
        EXPECT_FALSE(looks->Busy());
        looks->HandleAnimationEvent("DoAction");
        EXPECT_EQ(prop.notes, row.atStart + row.atDoAction + "end ") << "no action is awaited any more";
    }
}

TEST_F(CharacterActionTableTest, ACharacterFacesThePropAndTheAnimatorSeesItsBackWhenItLooksUpOrLeft) {
    LoadLawn(PropXml("Prop", "R0C3", R"(myAction="Salute")"));
    kara->SetMoving(false);
    struct Row {
        std::string standing;
        std::string prop;
        CharacterDirection facing;
    };
    // In the last row the prop is one cell up and one to the right, and the sideways direction
    // wins, as it does in the grid's DirectionToNode.
    const std::vector<Row> rows = {
        {"R1C3", "R0C3", CharacterDirection::Up},    {"R0C3", "R1C3", CharacterDirection::Down},
        {"R0C4", "R0C3", CharacterDirection::Left},  {"R0C2", "R0C3", CharacterDirection::Right},
        {"R1C2", "R0C3", CharacterDirection::Right},
    };
    NotingProp& prop = Noted("Prop");
    const Animator& animator = *Find("Kara").GetComponent<Animator>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.standing);
        kara->MoveTo(Cell(fmt::format("/Lawn/{}", row.standing)));
        // Just the prop's own cell changes, while the trigger stays that of R0C3. The facing
        // therefore has to come from where the prop is, not from the trigger's cell.
        prop.MyNode = Cell(fmt::format("/Lawn/{}", row.prop));
        looks->DoAction(Cell("/Lawn/R0C3").Trigger());
        EXPECT_EQ(looks->Direction(), row.facing);
        // Two views and a mirroring make four directions: Down is the front, Right the front
        // flipped, Left the back, and Up the back flipped.
        const bool back = row.facing == CharacterDirection::Up || row.facing == CharacterDirection::Left;
        EXPECT_EQ(animator.GetBool("Back"), back);
        EXPECT_EQ(Find("Kara/Figure").GetComponent<SpriteRenderer>()->FlipX(),
                  row.facing == CharacterDirection::Up || row.facing == CharacterDirection::Right);
        // Finishes the action so that the next row starts with a character that is free.
        looks->HandleAnimationEvent("ActionComplete");
    }
}

TEST_F(CharacterActionTableTest, AThrowTakesTheToyInHandThenLetsItFlyTheWayOfTheNearerEdge) {
    LoadLawn(PropXml("Frisbee", "R0C3", R"(myAction="ThrowFrisbee" propType="Frisbee")") +
             PropXml("Ball", "R1C7", R"(myAction="ThrowSoftBall" propType="Frisbee")"));
    NotingProp& frisbee = Noted("Frisbee");
    Step();
    // The cell must be blocked beforehand, or the check that the throw frees it would prove
    // nothing.
    ASSERT_TRUE(Cell("/Lawn/R0C3").Blocked());
    WalkTo("R0C2");
    ASSERT_TRUE(StepUntil([&] { return looks->State() == "Throw"; }, 3));
    EXPECT_EQ(frisbee.notes, "unblock ");
    EXPECT_FALSE(Cell("/Lawn/R0C3").Blocked()) << "the toy leaves its cell";
    // Step counts the halves of the throw: 1 with the toy in hand, 2 once it flies, and 0 again
    // when the action is over. The toy hangs on the prop mount during step 1, so it moves with the
    // hand.
    ASSERT_TRUE(StepUntil([&] { return looks->Step() == 1; }, 1));
    EXPECT_EQ(looks->PropSprite(), Ref<Prop>(frisbee));
    EXPECT_EQ(frisbee.GetObject().Parent(), looks->PropMount());
    EXPECT_EQ(frisbee.Sprite()->SortingOrder(), CharacterStateController::HeldToyOrder);
    // The first half's end is not the throw's.
    ASSERT_TRUE(StepUntil([&] { return looks->Step() == 2; }, 1));
    EXPECT_TRUE(kara->DoingAction());
    // The aim is given before the act, so the toy knows its direction when it is let go. Kara had
    // faced right toward the toy on R0C3 and now turns left for the throw.
    EXPECT_EQ(frisbee.notes, "unblock aim left act ") << "Kara stands left of the middle";
    EXPECT_EQ(looks->Direction(), CharacterDirection::Left);
    ASSERT_TRUE(StepUntil([&] { return !kara->DoingAction(); }, 1));
    EXPECT_EQ(frisbee.notes, "unblock aim left act end ");
    EXPECT_EQ(looks->Step(), 0);
    EXPECT_TRUE(StepUntil([&] { return kara->Walking(); }, 1));

    // Right of the middle the throw goes right; cut short with the toy in hand, the toy is gone with its action.
    NotingProp& ball = Noted("Ball");
    // R0C7 lies at x 2 and R1C8 at x 3, so her way stays right of the middle.
    kara->MoveTo(Cell("/Lawn/R0C7"));
    kara->PickNewNode(Cell("/Lawn/R1C8"));
    ASSERT_TRUE(StepUntil([&] { return looks->PropSprite() == Ref<Prop>(ball); }, 3));
    EXPECT_GT(Find("Kara").Position().x, 0);
    // PickUp returns where the pointer holds her, and Release needs that place to let go there.
    const Vec2 held = PickUp(Find("Kara"));
    ASSERT_TRUE(kara->Held());
    EXPECT_FALSE(kara->DoingAction());
    // Destroying the toy goes together with clearing the action of its cell. A trigger still
    // asking for a throw would point to a toy that no longer exists.
    EXPECT_FALSE(Scenes::Find("Ball"));
    EXPECT_EQ(Cell("/Lawn/R1C7").Trigger().Action(), CharacterAction::None);
    hands.Release(held);
    EXPECT_TRUE(StepUntil([&] { return kara->Walking(); }, 2));
}

TEST_F(CharacterActionTableTest, RakedThreeTimesTheLeavesGiveTheirBagsToTakeOutAtOnce) {
    LoadLawn(
        PropXml("Leaves", "R0C3", R"(myAction="Rake" becomes="TakeOutTrash" handsOver="/Bags")") +
        R"(<Object name="Bags" tag="Action" position="-2 0 -1"><NotingProp groundPivot="." myNode="/Lawn/R0C3" propType="Garbage"/></Object>)");
    kara->MoveTo(Cell("/Lawn/R0C2"));
    kara->SetMoving(false);
    NotingProp& leaves = Noted("Leaves");
    // The strokes are fed by hand, and Step counts them: 1, 2, then the third acts on the leaves
    // and sets it back to 0.
    looks->DoAction(Cell("/Lawn/R0C3").Trigger());
    EXPECT_EQ(looks->State(), "Rake");
    looks->HandleAnimationEvent("DoAction");
    looks->HandleAnimationEvent("DoAction");
    EXPECT_EQ(leaves.notes, "") << "two strokes gather nothing yet";
    EXPECT_EQ(looks->Step(), 2);
    looks->HandleAnimationEvent("DoAction");
    EXPECT_EQ(leaves.notes, "act ");
    EXPECT_EQ(looks->Step(), 0);
    // No ActionComplete is fed here, so the change comes from the third stroke alone. The leaves'
    // DoAction put TakeOutTrash and the bags on the trigger of R0C3, and the character goes
    // straight on with what it finds there, staying busy.
    EXPECT_EQ(looks->CurrentAction(), CharacterAction::TakeOutTrash);
    EXPECT_EQ(looks->CurrentTrigger().ActionProp(), Ref<Prop>(Find<NotingProp>("Bags")));
    EXPECT_EQ(looks->State(), "PickUpTrash");
    EXPECT_TRUE(looks->Busy());
}

TEST_F(CharacterActionTableTest, ABagIsTakenUpCarriedToItsPlaceAndPutDownBesideIt) {
    // Two triggers make the way: the one on R0C3 sends the carrier to R0C7, and the one on R0C7
    // tells her to put the bag down on R0C8.
    LoadLawn(PropXml("Bag", "R0C3", R"(myAction="TakeOutTrash" propType="Garbage")"),
             {{"R0C3", R"(<trigger actionDestination="/Lawn/R0C7"/>)"},
              {"R0C7", R"(<trigger action="DropTrash" actionDestination="/Lawn/R0C8"/>)"}});
    NotingProp& bag = Noted("Bag");
    WalkTo("R0C2");
    ASSERT_TRUE(StepUntil([&] { return looks->PropSprite() == Ref<Prop>(bag); }, 3));
    EXPECT_EQ(looks->State(), "PickUpTrash");
    EXPECT_EQ(bag.GetObject().Parent(), looks->PropMount()) << "in her hands";
    EXPECT_EQ(bag.notes, "act ");
    // Cleared at the moment the bag is taken, so that no character is sent for a bag that has
    // gone.
    EXPECT_EQ(Cell("/Lawn/R0C3").Trigger().Action(), CharacterAction::None) << "nothing is left to take there";
    ASSERT_TRUE(StepUntil([&] { return kara->Walking(); }, 2));
    EXPECT_TRUE(looks->IsCarrying());
    // The action spans the walk between the two animations: DoingAction stays true although she is
    // walking.
    EXPECT_TRUE(kara->DoingAction()) << "the bag is on its way";
    // The front of a path is its destination.
    EXPECT_EQ(kara->Path().front(), Ref<PathNode>(Cell("/Lawn/R0C7")));

    ASSERT_TRUE(StepUntil([&] { return looks->State() == "DropObject"; }, 5));
    EXPECT_EQ(kara->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R0C7")));
    ASSERT_TRUE(StepUntil([&] { return !looks->PropSprite(); }, 2));
    // Taking the bag up gives "act end "; putting it down calls the overload with the cell, so the
    // bag learns where it now stands.
    EXPECT_EQ(bag.notes, "act end act on R0C8 ");
    EXPECT_FALSE(bag.GetObject().Parent()) << "out of her hands";
    EXPECT_EQ(Vec2(bag.GetObject().Position()), Cell("/Lawn/R0C8").Position2D() + Vec2(0, 0.2f))
        << "standing on its foot";
    // The bag's DoAction just notes the cell, so the blocking is not the prop's doing.
    EXPECT_TRUE(Cell("/Lawn/R0C8").Blocked());
    EXPECT_FALSE(Cell("/Lawn/R0C7").Blocked()) << "not where she stands";
    EXPECT_FALSE(looks->IsCarrying());
    ASSERT_TRUE(StepUntil([&] { return !kara->DoingAction(); }, 2));
    EXPECT_TRUE(StepUntil([&] { return kara->Walking(); }, 2)) << "and she walks on with empty hands";
}

TEST_F(CharacterActionTableTest, ACharacterPutDownWithABagInHandTakesItOnToItsPlace) {
    LoadLawn(PropXml("Bag", "R0C3", R"(myAction="TakeOutTrash" propType="Garbage")"),
             {{"R0C3", R"(<trigger actionDestination="/Lawn/R0C7"/>)"},
              {"R0C7", R"(<trigger action="DropTrash" actionDestination="/Lawn/R0C8"/>)"}});
    WalkTo("R0C2");
    // Both conditions are needed: while the pick-up animation plays the bag may already be in
    // hand, but she is not yet on her way.
    ASSERT_TRUE(StepUntil([&] { return looks->PropSprite() && kara->Walking(); }, 3));
    // Picked up and put down at the far left, on the second row.
    const Vec2 held = PickUp(Find("Kara"), Vec2(-100, 70));
    ASSERT_TRUE(kara->Held());
    hands.Release(held);
    ASSERT_TRUE(StepUntil([&] { return !kara->Held() && kara->Walking(); }, 2));
    // She comes down on another cell, so the way to the bag's place has to be found anew from
    // there. Unlike the toy of a throw cut short, the bag outlives being picked up.
    EXPECT_NE(kara->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R0C2")));
    EXPECT_EQ(looks->PropSprite(), Ref<Prop>(Find<NotingProp>("Bag"))) << "the bag is still in hand";
    EXPECT_TRUE(looks->IsCarrying());
    EXPECT_EQ(kara->Path().front(), Ref<PathNode>(Cell("/Lawn/R0C7")));
    EXPECT_TRUE(StepUntil([&] { return Cell("/Lawn/R0C8").Blocked(); }, 8)) << "and it is put down in its place";
}

TEST_F(CharacterActionTableTest, SeatsDogHousesCrowsDroppingsAndBallsPutTheCharacterWhereTheyNeedIt) {
    // What a destination means depends on the action: the bench lets its sitter off at R1C3, the
    // kennel names its own cell, and the crows' R1C9 is where the chase ends.
    LoadLawn(PropXml("Bench", "R0C3", R"(myAction="SitDown")") + PropXml("Kennel", "R0C5", R"(myAction="DogHouse")") +
                 PropXml("Crows", "R0C7", R"(myAction="ChaseCrows")") +
                 PropXml("Ball", "R1C5", R"(myAction="KickSoccerBall" propType="BaseBall")"),
             {{"R0C3", R"(<trigger actionDestination="/Lawn/R1C3"/>)"},
              {"R0C5", R"(<trigger actionDestination="/Lawn/R0C5"/>)"},
              {"R0C7", R"(<trigger actionDestination="/Lawn/R1C9"/>)"}});
    // Seated on the bench, and back on her feet where it lets her off, also when the seat is cut short.
    WalkTo("R0C2");
    ASSERT_TRUE(StepUntil([&] { return looks->State() == "SitDown"; }, 3));
    // While seated she is at the bench itself, not on the cell from which she sat down.
    EXPECT_EQ(Vec2(Find("Kara").Position()), Vec2(Find("Bench").Position()));
    ASSERT_TRUE(StepUntil([&] { return !kara->DoingAction(); }, 5));
    EXPECT_EQ(kara->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R1C3")));
    WalkTo("R0C2");
    ASSERT_TRUE(StepUntil([&] { return looks->State() == "SitDown"; }, 3));
    // Cutting the seat short has to move both her cell and her position. If they disagreed, the
    // next walk would start from a cell where she is not seen.
    kara->InterruptAction();
    EXPECT_EQ(kara->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R1C3")));
    EXPECT_EQ(Vec2(Find("Kara").Position()), Cell("/Lawn/R1C3").Position2D());
    EXPECT_EQ(looks->State(), "Idle");

    kara->SetMoving(false);
    kara->MoveTo(Cell("/Lawn/R0C4"));
    // The kennel lies to her right as she stands on R0C4, but the action moves her onto its cell
    // and turns her to face down. Her figure gets a sorting order of its own while she is inside.
    looks->DoAction(Cell("/Lawn/R0C5").Trigger());
    EXPECT_EQ(Vec2(Find("Kara").Position()), Cell("/Lawn/R0C5").Position2D()) << "inside the dog house";
    EXPECT_EQ(looks->Direction(), CharacterDirection::Down);
    EXPECT_EQ(Find("Kara/Figure").GetComponent<SpriteRenderer>()->SortingOrder(),
              CharacterStateController::DogHouseOrder + 2);
    // Ends the stay in the kennel, so that the chase starts with a character that is free.
    looks->HandleAnimationEvent("ActionComplete");

    // The crows take off and she runs after them, with nothing to wait for.
    kara->MoveTo(Cell("/Lawn/R0C6"));
    // The crows are acted on at once, without any animation event, and she is not busy afterwards.
    // She was stopped by hand above, so the chase also has to set her moving again, at her speed
    // of 2 times RunFactor.
    looks->DoAction(Cell("/Lawn/R0C7").Trigger());
    EXPECT_EQ(Noted("Crows").notes, "act ");
    EXPECT_FALSE(looks->Busy());
    EXPECT_EQ(looks->State(), "Run");
    EXPECT_EQ(kara->DestinationNode(), Ref<PathNode>(Cell("/Lawn/R1C9")));
    EXPECT_FLOAT_EQ(kara->CurrentSpeed(), 2 * CharacterPathController::RunFactor);
    EXPECT_TRUE(kara->Moving());

    // A ball is played again where it lies; a toy of another kind is not.
    kara->MoveTo(Cell("/Lawn/R1C4"));
    // Asked first with the crows, which must change nothing: she stays in Run. The ball on R1C5,
    // next to her cell, then starts the kick.
    looks->ResumeAction(Noted("Crows"));
    EXPECT_EQ(looks->State(), "Run");
    looks->ResumeAction(Noted("Ball"));
    EXPECT_EQ(looks->State(), "KickBall");
    EXPECT_EQ(looks->CurrentAction(), CharacterAction::KickSoccerBall);
}

TEST_F(CharacterActionTableTest, ADroppingIsLeftOnTheNearestFreeCellButNotUnderTheCharacter) {
    LoadLawn(PropXml("Bush", "R0C3", R"(myAction="Poop")"));
    kara->SetMoving(false);
    kara->MoveTo(Cell("/Lawn/R0C2"));
    looks->DoAction(Cell("/Lawn/R0C3").Trigger());
    EXPECT_EQ(looks->State(), "Poop");
    looks->HandleAnimationEvent("ActionComplete");
    // Lets a frame pass, so that the new dropping can start and take its cell before it is looked
    // at.
    Step();
    const Ref<Object> dropping = Scenes::Find("Dropping");
    ASSERT_TRUE(dropping);
    const Ref<PathNode> cell = dropping->GetComponent<Prop>()->MyNode;
    ASSERT_TRUE(cell);
    EXPECT_NE(cell, Ref<PathNode>(Cell("/Lawn/R0C2")));
    // R0C1 and R1C2 are equally near to R0C2 and both free, so either may be chosen. R0C3 holds
    // the bush.
    EXPECT_TRUE(cell == Ref<PathNode>(Cell("/Lawn/R0C1")) || cell == Ref<PathNode>(Cell("/Lawn/R1C2")))
        << cell->GetObject().Name();
    EXPECT_TRUE(cell->Blocked());
    // The action comes from the dropping's template, whose myAction is PickUpPoop, and has reached
    // the trigger of the cell it lies on.
    EXPECT_EQ(cell->Trigger().Action(), CharacterAction::PickUpPoop) << "ready to be cleared";
    EXPECT_FALSE(Cell("/Lawn/R0C2").Blocked());
}

TEST_F(CharacterActionTableTest, ADroppingKeepsOffCellsThatLeadToAnActionAndTheNextWaitsTillItIsCleared) {
    // Both neighbours of R0C2 lead somewhere already: the one where a bag is put down, and the end of a chase; and
    // Milo stands on the next nearest.
    LoadLawn(PropXml("Bush", "R0C3", R"(myAction="Poop")") + R"(
                 <Object name="Milo" template="yard/YardCharacter" position="-4 -1 -2">
                   <CharacterPathController characterName="Milo" aStar="/Lawn" startNode="/Lawn/R1C1"/>
                 </Object>)",
             {{"R0C1", R"(<trigger action="DropTrash" actionDestination="/Lawn/R0C0"/>)"},
              {"R1C2", R"(<trigger actionDestination="/Lawn/R1C5"/>)"}});
    CharacterPathController& milo = Find<CharacterPathController>("Milo");
    // LoadLawn waits for Kara alone, so Milo needs a wait of his own. He is then stopped and put
    // on R1C1, to stay there while Kara acts.
    ASSERT_TRUE(StepUntil([&] { return milo.Walking(); }, 3));
    milo.SetMoving(false);
    milo.MoveTo(Cell("/Lawn/R1C1"));
    milo.PickNewNode(Cell("/Lawn/R1C0"));
    kara->SetMoving(false);
    kara->MoveTo(Cell("/Lawn/R0C2"));
    // Plays one action from start to end and lets a frame pass, so that a dropping left by it can
    // be counted.
    const auto poop = [&] {
        looks->DoAction(Cell("/Lawn/R0C3").Trigger());
        looks->HandleAnimationEvent("ActionComplete");
        Step();
    };
    const auto droppings = [] {
        // Counted by name, because the bush is a NotingProp too.
        return std::ranges::count_if(Scenes::FindComponents<NotingProp>(), [](const Ref<NotingProp>& each) {
            return each->GetObject().Name() == "Dropping";
        });
    };
    poop();
    const Ref<Object> first = Scenes::Find("Dropping");
    ASSERT_TRUE(first);
    const Ref<PathNode> cell = first->GetComponent<Prop>()->MyNode;
    // R1C1 and R1C3 are equally near to R0C2, one row and one column away. Milo stands on R1C1,
    // which leaves R1C3.
    EXPECT_EQ(cell, Ref<PathNode>(Cell("/Lawn/R1C3"))) << cell->GetObject().Name();
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::DropTrash) << "the bag's place is kept";
    poop();
    EXPECT_EQ(droppings(), 1) << "no second while the first lies there";
    first->Destroy();
    // The destroyed dropping is counted again after a frame, so its removal has been carried out
    // by then.
    Step();
    ASSERT_EQ(droppings(), 0);
    poop();
    EXPECT_EQ(droppings(), 1) << "once it is cleared, the next one";
}

TEST_F(CharacterActionTableTest, TwoCharactersPlayTheYardsActionsForAnHourAndNeitherIsEverStuck) {
    // Put into the fields of props that should be used over and over. The bag and the leaves go
    // without it, since they are used up.
    const std::string again = R"( again="true")";
    // Bags are put down on cells that a can already takes up.
    LoadScene(
        R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>)" +
        GridXml("Lawn", {".....#....", "..........", "........#."}, Vec2(-5, 0),
                {{"R2C1", R"(<trigger actionDestination="/Lawn/R1C5"/>)"},
                 {"R1C5", R"(<trigger action="DropTrash" actionDestination="/Lawn/R0C5"/>)"},
                 {"R0C2", R"(<trigger actionDestination="/Lawn/R1C2"/>)"},
                 {"R2C9", R"(<trigger actionDestination="/Lawn/R0C0"/>)"},
                 {"R1C8", R"(<trigger actionDestination="/Lawn/R2C7"/>)"},
                 {"R2C7", R"(<trigger action="DropTrash" actionDestination="/Lawn/R2C8"/>)"}}) +
        PropXml("Bench", "R0C2", R"(myAction="SitDown")" + again) +
        PropXml("Frisbee", "R0C7", R"(myAction="ThrowFrisbee" propType="Frisbee")" + again) +
        PropXml("Crows", "R2C9", R"(myAction="ChaseCrows")" + again) +
        PropXml("Table", "R2C4", R"(myAction="WipeTable")" + again) +
        PropXml("Bag", "R2C1", R"(myAction="TakeOutTrash" propType="Garbage")") +
        PropXml("Leaves", "R1C8", R"(myAction="Rake" becomes="TakeOutTrash" handsOver="/Bags")") +
        R"(<Object name="Bags" tag="Action" position="3 -1 -1">
             <NotingProp groundPivot="." myNode="/Lawn/R1C8" propType="Garbage"/>
           </Object>
        <Object name="Kara" template="yard/YardCharacter" position="-5 0 -2">
          <CharacterPathController characterName="Kara" moveSpeed="1.5" aStar="/Lawn" startNode="/Lawn/R0C0"/>
        </Object>
        <Object name="Theo" template="yard/YardCharacter" position="4 -2 -2">
          <CharacterPathController characterName="Theo" moveSpeed="2" allowDiagonal="true" aStar="/Lawn" startNode="/Lawn/R1C9"/>
        </Object>)");
    // Times are in seconds of game time. A character counts as busy while it walks or acts, and
    // actingSince is -1 while it is not acting.
    struct Watch {
        double lastBusy = 0;
        double longestStill = 0;
        double actingSince = -1;
        double longestActing = 0;
    };
    std::map<std::string, Watch> watches;
    std::set<std::string> played;
    const std::vector<Ref<CharacterPathController>> characters = {&Find<CharacterPathController>("Kara"),
                                                                  &Find<CharacterPathController>("Theo")};
    // Gives both characters time to set off before they are watched.
    Wait(3);
    // An hour of game time, counted in frames of FrameSeconds.
    for (int frame = 0; frame < int(60 * 60 / FrameSeconds); ++frame) {
        Step();
        const double now = Time::Now();
        for (const Ref<CharacterPathController>& character : characters) {
            Watch& watch = watches[character->CharacterName()];
            watch.lastBusy = character->Walking() || character->DoingAction() ? now : watch.lastBusy;
            // The clock is already past zero when watching starts, so the first frame counts as
            // busy; otherwise the time before it would be taken for standing still.
            watch.lastBusy = frame == 0 ? now : watch.lastBusy;
            watch.longestStill = std::max(watch.longestStill, now - watch.lastBusy);
            // Keeps the first moment of an action for as long as it lasts and falls back to -1
            // after it. Acting from second 100 to 104.5 thus gives a longest stretch of 4.5.
            watch.actingSince = character->DoingAction() ? (watch.actingSince < 0 ? now : watch.actingSince) : -1;
            watch.longestActing = std::max(watch.longestActing, watch.actingSince < 0 ? 0 : now - watch.actingSince);
            played.insert(character->StateController()->State());
            // Checked on every frame, for a prop put down on or beside a character must not leave
            // it on a blocked cell. It stops at the first such frame and names the cell.
            ASSERT_FALSE(character->CurrentNode()->Blocked())
                << character->CharacterName() << " stands on " << character->CurrentNode()->GetObject().Path();
        }
    }
    for (const auto& [name, watch] : watches) {
        EXPECT_LE(watch.longestStill, 10) << name;
        EXPECT_LE(watch.longestActing, 30) << name << " is never caught in an action";
    }
    // Without this the limits above could hold on a lawn where nothing happens; both characters'
    // states are gathered in one set.
    for (const std::string state : {"SitDown", "Throw", "Run", "WipeTable", "PickUpTrash", "DropObject", "Rake"}) {
        EXPECT_TRUE(played.contains(state)) << state;
    }
    // The bag's pivot is 0.2 below its origin, which places the origin 0.2 above R0C5. The bags
    // from the leaves have "." as pivot and so stand exactly on R2C8.
    EXPECT_TRUE(Cell("/Lawn/R0C5").Blocked() &&
                Find("Bag").Position() == Vec3(Cell("/Lawn/R0C5").Position2D() + Vec2(0, 0.2f), 0))
        << "the bag is in its place";
    EXPECT_EQ(Vec2(Find("Bags").Position()), Cell("/Lawn/R2C8").Position2D())
        << "and so are the raked leaves' bags, whose ground is their own origin";
}

TEST_F(CharacterActionTableTest, HeldPastAnEdgeACharacterStaysOnScreenAndPullsTheViewAlong) {
    // The drag limits of 0.5 and 1.5 give the margins at which a held character stops, sideways
    // and upward.
    LoadLawn(R"(
        <Object name="House" position="0 7">
          <DragHome dragCamera="/Main Camera" draggableBox="." orthoSize="5" maxOrthoSize="9.6" minFOV="3"
                    dragLimits="0.5 1.5" dragSpeed="0.4 0.4"/>
          <BoxCollider size="26 14" offset="0 -7" backdrop="true"/>
        </Object>)");
    const Object& house = Find("House");
    Vec2 held = PickUp(Find("Kara"));
    ASSERT_TRUE(kara->Held());
    // Up to the top of the screen: she hangs at the camera's size less the vertical limit, and the view scrolls.
    const float top = 5 - 1.5f;
    // The pointer swings by one pixel so that each call is a real movement, although it stays at
    // the edge.
    for (int move = 0; move < 12; ++move) {
        held = Vec2(held.x, 715);
        hands.Move(held - Vec2(0, float(move % 2)));
    }
    // Time has to pass for the view to scroll; the pointer's movements are done by now.
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Find("Kara").Position().y, top);
    EXPECT_LT(house.Position().y, 7 - 0.3f) << "the picture moves down under her";
    // Out to the left edge: the same with the horizontal limit.
    const float side = 5 * 16.0f / 9 - 0.5f;
    // Taken after the scroll upward, so the comparison below measures the sideways movement alone.
    const float houseX = house.Position().x;
    for (int move = 0; move < 12; ++move) {
        hands.Move(Vec2(2 + float(move % 2), 360));
    }
    Wait(0.6f);
    EXPECT_NEAR(Find("Kara").Position().x, -side, 1e-4f);
    EXPECT_GT(house.Position().x, houseX + 0.3f) << "the picture moves right under her";
    EXPECT_EQ(Find("Kara").Position().z, CharacterPathController::HeldZ);
    // The last movement, number 11, ended at x 3, so she is let go where the pointer already is.
    hands.Release(Vec2(3, 360));
    EXPECT_TRUE(StepUntil([&] { return !kara->Held() && kara->Walking(); }, 2));
}

TEST_F(CharacterActionTableTest, ACharacterDancesWhileARenovationIsUnderWayAndAWhileAfter) {
    LoadLawn(R"(<Object name="Home"><HomeScreen/></Object>)");
    HomeScreen& screen = Find<HomeScreen>("Home");
    // She joined the screen's event as she set off.
    screen.SetInProgress(true);
    screen.TestComplete();
    Step();
    EXPECT_TRUE(looks->Dancing());
    // Long beyond the time she goes on dancing once a renovation is over, so it is the running
    // renovation that keeps her at it.
    Wait(8);
    EXPECT_TRUE(looks->Dancing()) << "for as long as the renovation lasts";
    screen.SetInProgress(false);
    // She still dances 2.4 seconds after the end and has stopped by 4.1, which leaves room for the
    // exact length of the time after.
    Wait(2.4f);
    EXPECT_TRUE(looks->Dancing());
    Wait(1.7f);
    EXPECT_FALSE(looks->Dancing());
    EXPECT_TRUE(StepUntil([&] { return kara->Walking(); }, 1));
}
