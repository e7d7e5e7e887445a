/*
 * Acts on the yard's props one kind at a time and checks what each does to itself and to the grid
 * cell it stands on. A test writes a small scene, loads it under the name "Test", lets a step pass
 * where the props must first settle, and then calls DoAction as a character would. The cell is the
 * meeting point: its trigger names the action and the prop on offer, and its blocked flag keeps
 * walkers off. The last test runs the whole chain, with a walking character whose animation gives
 * the cue.
 */
#include "game/renovation/props/YardProps.h"

#include "engine/animation/animator/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/renovation/props/Birds.h"
#include "game/renovation/props/PropSpawner.h"
#include "game/renovation/props/PropTurtle.h"
#include "game/renovation/props/ThrowToy.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/YardFixture.h"

#include <set>

namespace {

// A view of size 5 shows five units above and below the middle. The crow test loads it because its
// birds vanish once they are out of sight.
constexpr std::string_view CameraXml =
    R"(<Object name="Main Camera" position="0 0 -10"><Camera orthoSize="5"/></Object>)";

/// A prop on the grid "Lawn": `<Kind groundPivot="." myNode="/Lawn/CELL" .../>` with its sprite "Sprite".
std::string PropXml(std::string_view name, std::string_view cell, Vec2 at, std::string_view component,
                    std::string_view inside = "") {
    // The component text supplies both the kind and its own attributes, as in `Weed
    // myAction="PullWeeds"`, and the shared attributes follow it. The text in inside goes in
    // unchanged after the sprite, so it may hold further components as well as child objects.
    return fmt::format(R"(
        <Object name="{0}" tag="Action" position="{2} {3} -1">
          <{4} groundPivot="." sprite="Sprite" myNode="/Lawn/{1}" ready="true"/>
          <Object name="Sprite"><SpriteRenderer/></Object>{5}
        </Object>)",
                       name, cell, at.x, at.y, component, inside);
}

// Builds on the yard fixture with a way to load a scene several times within one test, and with
// two ways to look at an object: gone from the scene, or there and shown.
class YardPropsTest : public YardTest {
protected:
    /// The scene "Test", in place of whatever was loaded before.
    void LoadYard(std::string_view objects) {
        // The file is written anew on each call, so a test can load a different yard in every
        // round of a loop. References taken from the scene before must not be used afterwards.
        AddFile("scenes/Test.xml", fmt::format("<Scene>{}</Scene>", objects));
        Scenes::LoadNow("Test", LoadMode::Single);
    }

    // Inactive objects are searched too, so a prop that is merely hidden does not count as gone.
    static bool Gone(std::string_view path) { return !Scenes::Find(path, Include::Inactive); }
    static bool Shown(std::string_view path) { return Find(path).IsActive(); }
};

} // namespace

TEST_F(YardPropsTest, APropTakesUpItsCellAndActedOnLeavesItFreeOrHoldsIt) {
    struct Case {
        std::string component;
        // Whether the object itself leaves the scene, as opposed to being hidden.
        bool gone;
        // Whether walkers are still kept off the cell afterwards.
        bool stillBlocked;
    };
    const Case cases[] = {
        {R"(Weed myAction="PullWeeds")", true, false},
        {R"(Trash myAction="PickUpTrash")", true, false},
        // Trash that belongs to a can only hides, and keeps the can's spill in its cell.
        {R"(Trash myAction="PickUpTrash" dontDestroy="true")", false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.component);
        // A single row of four cells with the prop on the third. The step that follows lets the
        // prop take up its cell.
        LoadYard(GridXml("Lawn", {"...."}) + PropXml("Prop", "R0C2", {2, 0}, each.component));
        Step();
        PathNode& cell = Cell("/Lawn/R0C2");
        ASSERT_TRUE(cell.Blocked());
        EXPECT_NE(cell.Trigger().Action(), CharacterAction::None);
        EXPECT_EQ(cell.Trigger().ActionProp().Get(), Find("Prop").GetComponent<Prop>().Get());
        // Four cells less the one under the prop leaves three to walk on.
        EXPECT_EQ(Find<AStar>("Lawn").OpenNodes().size(), 3u);
        Find("Prop").GetComponent<Prop>()->DoAction();
        // Lets a removed prop really leave the scene before it is looked for.
        Step();
        EXPECT_EQ(cell.Trigger().Action(), CharacterAction::None);
        EXPECT_EQ(Gone("Prop"), each.gone);
        EXPECT_EQ(cell.Blocked(), each.stillBlocked);
        // A freed cell joins the walk again, making four; the hidden trash of a can keeps it at
        // three. In both cases the trigger has nothing left to offer.
        EXPECT_EQ(Find<AStar>("Lawn").OpenNodes().size(), each.stillBlocked ? 3u : 4u);
    }
}

TEST_F(YardPropsTest, ScatteringPlacesFromTheMinimumToOneBelowTheMaximumOfEachKindOnOpenGrassAndOneOfEachToy) {
    // All five templates use the same simple component; only the object's name tells the kinds
    // apart, and the counts below go by that name.
    for (const std::string_view kind : {"Trash", "Sock", "Poop", "Weed", "Toy"}) {
        AddFile(fmt::format("templates/Yard{}.xml", kind),
                fmt::format(R"(<Object name="{0}" tag="Action"><Trash groundPivot="." ready="true"/></Object>)", kind));
    }
    // Grass everywhere but the first column; the cell in the corner is walled in by rock.
    std::map<std::string, std::string> fields;
    // Columns 1 to 7 of eight rows give 56 cells of grass. Three are rock and one is walled in,
    // which leaves 52. The largest scatter below, nine of each of four kinds and two toys, needs
    // 38, so it cannot run out of room.
    for (int row = 0; row < 8; ++row) {
        for (int column = 1; column < 8; ++column) {
            fields[fmt::format("R{}C{}", row, column)] = R"(grass="true")";
        }
    }
    // The rocks at R6C6, R6C7 and R7C6 shut off R7C7, which is not itself a rock.
    const std::string grid = GridXml(
        "Lawn", {"........", "........", "........", "........", "........", "........", "......##", "......#."},
        Vec2(0), fields);
    // Loads a fresh yard with the same limits for all four kinds and returns how many props of
    // each name it finds. The checks on grass and blocked cells thus run on every load.
    const auto scatter = [&](int least, int most) {
        LoadYard(grid + fmt::format(R"(
            <Object name="Spawner">
              <PropSpawner aStar="/Lawn" trashPrefab="YardTrash" sockPrefab="YardSock" poopPrefab="YardPoop"
                           weedPrefab="YardWeed" toyPrefabs="YardToy, YardToy">
                <trashAmount minimumSpawn="{0}" maximumSpawn="{1}"/><sockAmount minimumSpawn="{0}" maximumSpawn="{1}"/>
                <poopAmount minimumSpawn="{0}" maximumSpawn="{1}"/><weedAmount minimumSpawn="{0}" maximumSpawn="{1}"/>
              </PropSpawner>
            </Object>)",
                                    least, most));
        Step();
        std::map<std::string, int> counts;
        for (const Ref<Prop>& prop : Find("Spawner").GetComponentsInChildren<Prop>()) {
            ++counts[prop->GetObject().Name()];
            EXPECT_TRUE(prop->MyNode->Grass()) << prop->GetObject().Name();
            EXPECT_TRUE(prop->MyNode->Blocked());
        }
        // Nothing marks this cell as blocked in the grid, so it is the spawner's yard that has
        // closed it: a prop put there could never be reached.
        EXPECT_TRUE(Cell("/Lawn/R7C7").Blocked()) << "the walled-in cell is taken out of the walk";
        return counts;
    };
    // With a minimum of 3 and a maximum of 4, only 3 is possible, so the counts are exact. The toy
    // list names its template twice, and one is placed for each entry, which makes 2.
    const std::map<std::string, int> exact = scatter(3, 4);
    EXPECT_EQ(exact, (std::map<std::string, int>{{"Poop", 3}, {"Sock", 3}, {"Toy", 2}, {"Trash", 3}, {"Weed", 3}}));
    // Gathers the different counts over all loads. Since the draws are random, only their bounds
    // and their spread can be checked.
    std::set<int> seen;
    // Twelve loads of four kinds give 48 counts, each from 5 to 9, as the maximum of 10 is never
    // reached. That is plenty to see more than two different values.
    for (int load = 0; load < 12; ++load) {
        for (const auto& [kind, count] : scatter(5, 10)) {
            if (kind != "Toy") {
                EXPECT_GE(count, 5) << kind;
                EXPECT_LE(count, 9) << kind;
                seen.insert(count);
            }
        }
    }
    EXPECT_GT(seen.size(), 2u) << "a fresh draw before each placement spreads the counts";
}

TEST_F(YardPropsTest, AFlippedTurtleFacesItsWayFreesItsCellWalksRoundTheRockAndIsGoneAtTheEnd) {
    // The turtle rests in OnBack and the other two states are entered by their triggers. They
    // loop, so the state can still be read whenever the test looks.
    AddFile("animators/Turtle.xml", R"(
        <Animator>
          <State name="OnBack" loop="true" length="1"/>
          <State name="Forward" trigger="Forward" loop="true" length="1"/>
          <State name="Backward" trigger="Backward" loop="true" length="1"/>
        </Animator>)");
    struct Case {
        std::string direction;
        bool mirrored;
        std::string state;
    };
    // Two clips serve four directions: Up and Left walk backward, Down and Right forward, and Up
    // and Right are mirrored. The direction affects only the look here, since the walk leads to
    // R0C2 in every case.
    const Case cases[] = {
        {"Up", true, "Backward"}, {"Down", false, "Forward"}, {"Left", false, "Backward"}, {"Right", true, "Forward"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.direction);
        // Two rows; a rock in the top row between the turtle and the end of its walk.
        LoadYard(fmt::format(R"(
            <Object name="Lawn"><AStar width="3" height="2"/>
              <Object name="R0C0" position="0 0"><PathNode row="0" column="0"><trigger actionDestination="/Lawn/R0C2"/></PathNode></Object>
              <Object name="R0C1" position="1 0"><PathNode row="0" column="1" blocked="true"/></Object>
              <Object name="R0C2" position="2 0"><PathNode row="0" column="2"/></Object>
              <Object name="R1C0" position="0 -1"><PathNode row="1" column="0"/></Object>
              <Object name="R1C1" position="1 -1"><PathNode row="1" column="1"/></Object>
              <Object name="R1C2" position="2 -1"><PathNode row="1" column="2"/></Object>
            </Object>)") +
                 PropXml("Turtle", "R0C0", {0, 0},
                         fmt::format(
                             R"(PropTurtle myAction="FlipTurtle" animator="." pathFinder="." speed="4" direction="{}")",
                             each.direction),
                         R"(<PathFinder aStar="/Lawn"/><Animator graph="Turtle"/>)"));
        Step();
        PathNode& start = Cell("/Lawn/R0C0");
        // Checked before the action, so that finding the cell free later on means the flip freed
        // it.
        ASSERT_TRUE(start.Blocked());
        auto& turtle = Find<PropTurtle>("Turtle");
        turtle.DoAction();
        // The sprite is turned within the call, while the animator needs a step to act on its
        // trigger.
        EXPECT_EQ(turtle.Sprite()->FlipX(), each.mirrored);
        Step();
        EXPECT_TRUE(Find<Animator>("Turtle").IsInState(each.state));
        EXPECT_FALSE(start.Blocked());
        EXPECT_EQ(start.Trigger().Action(), CharacterAction::None);
        ASSERT_TRUE(turtle.Walking());
        // The top row lies at y 0 and the lower one at -1, so the lowest point tells which way the
        // turtle went.
        float lowest = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Has to come before the position is read, because the turtle leaves the scene at
                // the end of its walk and could no longer be found.
                if (Gone("Turtle")) {
                    return true;
                }
                lowest = std::min(lowest, Find("Turtle").Position().y);
                return false;
            },
            5));
        // The rock at R0C1 closes the top row, so the way to R0C2 leads through R1C1, at y -1.
        EXPECT_FLOAT_EQ(lowest, -1) << "it went round by the lower row";
    }
}

TEST_F(YardPropsTest, ATurtleWithNowhereToGoStaysOnItsFreedCell) {
    // In a grid of one row, the rock at R0C2 cuts the turtle off from its destination at R0C3.
    LoadYard(R"(
        <Object name="Lawn"><AStar width="4" height="1"/>
          <Object name="R0C0" position="0 0"><PathNode row="0" column="0"><trigger actionDestination="/Lawn/R0C3"/></PathNode></Object>
          <Object name="R0C1" position="1 0"><PathNode row="0" column="1"/></Object>
          <Object name="R0C2" position="2 0"><PathNode row="0" column="2" blocked="true"/></Object>
          <Object name="R0C3" position="3 0"><PathNode row="0" column="3"/></Object>
        </Object>)" +
             PropXml("Turtle", "R0C0", {0, 0}, R"(PropTurtle myAction="FlipTurtle" pathFinder=".")",
                     R"(<PathFinder aStar="/Lawn"/>)"));
    auto& turtle = Find<PropTurtle>("Turtle");
    turtle.DoAction();
    // Long enough for a turtle that had set off to be seen away from its starting place.
    Wait(1);
    EXPECT_FALSE(turtle.Walking());
    EXPECT_FALSE(Gone("Turtle"));
    EXPECT_EQ(Find("Turtle").Position().x, 0);
    // The flip counts as done even though the walk fails: the cell is open and offers nothing
    // more, with the turtle still standing on it.
    EXPECT_FALSE(Cell("/Lawn/R0C0").Blocked());
    EXPECT_EQ(Cell("/Lawn/R0C0").Trigger().Action(), CharacterAction::None);
    // The warning names the destination's row and column, not the turtle's own, and is written
    // just once.
    EXPECT_EQ(log.Lines("You Can't Get There From Here! R: 0 C: 3").size(), 1u);
    EXPECT_TRUE(log.Lines("Grid:").empty()) << "the turtle's warning does not name the grid";
}

TEST_F(YardPropsTest, AThrownToyArcsTheWayItIsThrownAndIsGoneOncePastTheEdgeOfTheYard) {
    for (const auto direction : {ThrowToy::ThrowDirection::left, ThrowToy::ThrowDirection::right}) {
        // Multiplying x by the sign lets one set of checks serve both directions: a toy last seen
        // at x -11 when thrown left counts as 11.
        const float sign = direction == ThrowToy::ThrowDirection::left ? -1.0f : 1.0f;
        SCOPED_TRACE(sign);
        LoadYard(
            GridXml("Lawn", {"..."}) +
            PropXml("Toy", "R0C1", {1, 0},
                    R"(ThrowToy myAction="ThrowFrisbee" trajectory="1 1" speed="6" gravity="1" acceleration="1")"));
        Step();
        auto& toy = Find<ThrowToy>("Toy");
        // Freeing the cell is a step of its own, done when the toy is picked up and before it is
        // thrown.
        toy.UnBlockNode();
        EXPECT_FALSE(Cell("/Lawn/R0C1").Blocked()) << "picked up, it frees its cell";
        // The direction must be set before the action, which starts the flight.
        toy.SetThrowDirection(direction);
        toy.DoAction();
        Vec3 last = Find("Toy").LocalPosition();
        float highest = last.y;
        int frames = 0;
        // The limit on frames turns a toy that never leaves into a failed assertion below instead
        // of an endless loop.
        while (!Gone("Toy") && frames < 600) {
            Step();
            ++frames;
            // The toy may have gone during this very step, so it is looked for again before its
            // position is read.
            if (!Gone("Toy")) {
                const Vec3 now = Find("Toy").LocalPosition();
                EXPECT_GT((now.x - last.x) * sign, 0) << "it keeps going the way it was thrown";
                highest = std::max(highest, now.y);
                last = now;
            }
        }
        ASSERT_TRUE(Gone("Toy"));
        EXPECT_GT(highest, 1.5f) << "it rises before it falls";
        // The last position seen before it vanished lies between 10.5 and 12. The toy starts at x
        // 1, so one thrown left covers more ground, yet both must stop at the same distance from
        // the middle.
        EXPECT_GT(last.x * sign, 10.5f) << "it flies to the edge of the yard";
        EXPECT_LE(last.x * sign, 12) << "and no further";
    }
}

TEST_F(YardPropsTest, ScaredCrowsTakeOffOneAfterAnotherAwayFromTheirFacingAndAreGoneOutOfSight) {
    // Writes one crow with its own sprite. The mirrored flag sets which way the bird faces, and so
    // which way it flees.
    const auto crow = [](std::string_view name, float x, bool mirrored) {
        return fmt::format(R"(
            <Object name="{0}" position="{1} 0">
              <Crow groundPivot="." sprite="Sprite" flySpeed="8"/>
              <Object name="Sprite"><SpriteRenderer sprite="houseview/yard/Weed" flipX="{2}"/></Object>
            </Object>)",
                           name, x, mirrored);
    };
    // The crows are children of the flock and are listed by name; the list gives the order in
    // which they take off.
    LoadYard(std::string(CameraXml) + GridXml("Lawn", {"..."}) +
             PropXml("Flock", "R0C1", {1, 0}, R"(ScareProp myAction="ChaseCrows" birds="Left, Right, Last")",
                     crow("Left", 0, false) + crow("Right", 0.5f, true) + crow("Last", 1, false)));
    Step();
    ASSERT_EQ(Find<Crow>("Left").State(), Crow::CrowState::OnGrid);
    Find<ScareProp>("Flock").DoAction();
    // The first crow is up before DoAction returns; the others follow as time passes.
    EXPECT_EQ(Find<Crow>("Left").State(), Crow::CrowState::FlyOut);
    EXPECT_EQ(Find<Crow>("Right").State(), Crow::CrowState::OnGrid) << "the next waits its turn";
    // The cell goes on offering the chase until the last crow is up, not just the first.
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::ChaseCrows);
    // A tenth of a second is enough for all three to have taken off in turn.
    Wait(0.1f);
    EXPECT_EQ(Find<Crow>("Last").State(), Crow::CrowState::FlyOut);
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::None) << "once all are up, nothing is left to do";
    // Taken in mid-flight, so the comparison below shows the way each bird is moving and not
    // merely where it stood on the grid.
    const float leftStart = Find("Left").Position().x;
    const float rightStart = Find("Right").Position().x;
    Wait(0.2f);
    EXPECT_LT(Find("Left").Position().x, leftStart);
    EXPECT_GT(Find("Right").Position().x, rightStart) << "a mirrored crow flies the other way";
    // They flew from y 0, so a negative value means that they leave downwards.
    EXPECT_LT(Find("Right").Position().y, 0);
    EXPECT_TRUE(StepUntil([&] { return Gone("Left") && Gone("Right") && Gone("Last"); }, 8));
    // Only the birds leave; the object that held them stays in the yard.
    EXPECT_FALSE(Gone("Flock"));
}

TEST_F(YardPropsTest, AFlowerPotTippedOverTurnsTheWateringBesideItIntoPickingItUpAndBackWhenStoodUp) {
    // Put into four of the cells below, so the cells around the pot differ only in whether they
    // offer watering, whether they are open, and where they lie.
    const auto water = R"(<trigger action="WaterPlants"/>)";
    LoadYard(fmt::format(R"(
        <Object name="Lawn"><AStar width="3" height="3"/>
          <Object name="R0C0" position="0 0"><PathNode row="0" column="0">{0}</PathNode></Object>
          <Object name="R0C1" position="1 0"><PathNode row="0" column="1">{0}</PathNode></Object>
          <Object name="R0C2" position="2 0"><PathNode row="0" column="2"/></Object>
          <Object name="R1C0" position="0 -1"><PathNode row="1" column="0">{0}</PathNode></Object>
          <Object name="R1C1" position="1 -1"><PathNode row="1" column="1"/></Object>
          <Object name="R1C2" position="2 -1"><PathNode row="1" column="2"/></Object>
          <Object name="R2C0" position="0 -2"><PathNode row="2" column="0"/></Object>
          <Object name="R2C1" position="1 -2"><PathNode row="2" column="1" blocked="true">{0}</PathNode></Object>
          <Object name="R2C2" position="2 -2"><PathNode row="2" column="2"/></Object>
        </Object>)",
                         water) +
             PropXml("Pot", "R1C1", {1, -1},
                     R"(FlowerPot myAction="KnockOver" aStar="/Lawn" uprightState="Up" tippedState="Down")",
                     R"(<Object name="Up"/><Object name="Down" active="false"/>)"));
    // The pot is in the middle, at R1C1. Above and to the left are open cells with watering, to
    // the right an open cell without it, below a blocked cell with it, and R0C0 has it but touches
    // the pot only at a corner.
    Step();
    auto& pot = Find<FlowerPot>("Pot");
    // Reads the cells in a fixed order: above, left, right, corner, below. The expected lists
    // follow the same order.
    const auto actions = [] {
        std::vector<CharacterAction> found;
        for (const char* cell : {"R0C1", "R1C0", "R1C2", "R0C0", "R2C1"}) {
            found.push_back(Cell(fmt::format("/Lawn/{}", cell)).Trigger().Action());
        }
        return found;
    };
    using enum CharacterAction;
    ASSERT_TRUE(pot.ActionReady());
    // The same call knocks the pot over and stands it up again, depending on how it stands.
    pot.DoAction();
    EXPECT_FALSE(pot.Upright());
    EXPECT_TRUE(Shown("Pot/Down"));
    EXPECT_FALSE(Shown("Pot/Up"));
    // Only the open cells along a row or a column that offer something change; the corner and the walled cell do not.
    EXPECT_EQ(actions(), (std::vector{PickUpPlanter, PickUpPlanter, None, WaterPlants, WaterPlants}));
    EXPECT_TRUE(pot.ActionReady()) << "a tipped pot waits to be stood up";
    pot.DoAction();
    EXPECT_TRUE(pot.Upright());
    EXPECT_TRUE(Shown("Pot/Up"));
    EXPECT_FALSE(Shown("Pot/Down"));
    // Each changed cell has its watering back, and the cell that offered nothing has not gained
    // any.
    EXPECT_EQ(actions(), (std::vector{WaterPlants, WaterPlants, None, WaterPlants, WaterPlants}));
    // The pot was upright and ready at the start, and is upright but not ready now, so its stance
    // alone does not decide whether it can be acted on.
    EXPECT_FALSE(pot.ActionReady());
}

TEST_F(YardPropsTest, ATrashCanStoodUpHidesNothingAndKnockedOverSpillsItsTrashWhichOffersItsOwnAction) {
    // The can and its trash hold neighbouring cells, R0C1 and R0C2, each with its own action. The
    // trash is a child of the can and is marked to be hidden rather than destroyed, so that it can
    // be spilled again.
    LoadYard(GridXml("Lawn", {"...."}) + R"(
        <Object name="Can" tag="Action" position="1 0 -1">
          <TrashCan groundPivot="." myNode="/Lawn/R0C1" myAction="PickUpTrashCan" ready="true" incompleteState="Down"
                    completeState="Up" trash="Trash"/>
          <Object name="Down"/><Object name="Up"/>
          <Object name="Trash" position="1 0">
            <Trash groundPivot="." myNode="/Lawn/R0C2" myAction="PickUpTrash" ready="true" dontDestroy="true"/>
          </Object>
        </Object>)");
    Step();
    auto& can = Find<TrashCan>("Can");
    PathNode& spill = Cell("/Lawn/R0C2");
    EXPECT_TRUE(Shown("Can/Down"));
    EXPECT_FALSE(Shown("Can/Up"));
    EXPECT_EQ(spill.Trigger().Action(), CharacterAction::PickUpTrash) << "the can starts knocked over, its trash out";
    // Picking up the trash first empties its cell's trigger; the spill later on has to bring the
    // offer back.
    Find<Trash>("Can/Trash").DoAction();
    EXPECT_FALSE(Shown("Can/Trash"));
    EXPECT_EQ(spill.Trigger().Action(), CharacterAction::None);
    // Standing the can up swaps its two pictures, leaves the trash hidden and turns its own cell's
    // offer into KnockOver.
    can.DoAction();
    EXPECT_TRUE(can.Upright());
    EXPECT_TRUE(Shown("Can/Up"));
    EXPECT_FALSE(Shown("Can/Down"));
    EXPECT_FALSE(Shown("Can/Trash"));
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::KnockOver);
    // The second action undoes the first: the can's cell goes back to PickUpTrashCan and the trash
    // takes up its own cell again.
    can.DoAction();
    Step();
    EXPECT_FALSE(can.Upright());
    EXPECT_TRUE(Shown("Can/Down"));
    EXPECT_TRUE(Shown("Can/Trash")) << "knocked over, it spills its trash again";
    EXPECT_EQ(spill.Trigger().Action(), CharacterAction::PickUpTrash);
    EXPECT_TRUE(spill.Blocked());
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::PickUpTrashCan);
}

TEST_F(YardPropsTest, RakedLeavesOfferTheirBagsToTakeOutWhichSwingWhileCarriedAndStopWhenSetDown) {
    // The leaves and the bags inside them share the cell R0C1. The bags start inactive, so the
    // cell offers only the raking at first.
    LoadYard(GridXml("Lawn", {"...."}) + R"(
        <Object name="Leaves" tag="Action" position="1 0 -1">
          <Leaves groundPivot="." sprite="Sprite" myNode="/Lawn/R0C1" myAction="Rake" ready="true" garbageBags="Bags"/>
          <Object name="Sprite"><SpriteRenderer/></Object>
          <Object name="Bags" active="false">
            <GarbageBag groundPivot="." myNode="/Lawn/R0C1" singleBag="One" multiBag="Several"/>
            <BoxCollider size="1 1"/>
            <Object name="Several"/><Object name="One" active="false"/>
          </Object>
        </Object>)");
    Step();
    PathNode& cell = Cell("/Lawn/R0C1");
    EXPECT_EQ(cell.Trigger().Action(), CharacterAction::Rake);
    // Raking hands the cell over: its trigger now names the bags and their action, and it stays
    // blocked throughout because the bags stand where the leaves lay.
    Find<Leaves>("Leaves").DoAction();
    auto& bags = Find<GarbageBag>("Leaves/Bags");
    EXPECT_EQ(cell.Trigger().Action(), CharacterAction::TakeOutTrash);
    // The cast gives both sides of the comparison the same pointer type, since the trigger knows
    // its prop only as a Prop.
    EXPECT_EQ(cell.Trigger().ActionProp().Get(), static_cast<Prop*>(&bags));
    EXPECT_TRUE(Shown("Leaves/Bags"));
    EXPECT_TRUE(cell.Blocked());
    // Called without a cell, the action picks the bags up: several become one, the swing starts,
    // and the collider goes off while they are carried.
    bags.DoAction();
    EXPECT_TRUE(bags.Swing);
    EXPECT_TRUE(bags.Completed);
    EXPECT_TRUE(Shown("Leaves/Bags/One"));
    EXPECT_FALSE(Shown("Leaves/Bags/Several"));
    EXPECT_FALSE(Find<BoxCollider>("Leaves/Bags").IsEnabled());
    std::set<float> angles;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        angles.insert(Find("Leaves/Bags").LocalRotation());
        // Allows five degrees either side of -2.5, that is from -7.5 to 2.5, with a hundredth to
        // spare for rounding.
        EXPECT_LE(std::abs(Find("Leaves/Bags").LocalRotation() + 2.5f), 5.01f);
    }
    // More than ten different angles in thirty frames rule out a bag that only jumps between a few
    // poses.
    EXPECT_GT(angles.size(), 10u) << "it swings";
    // Given a cell, the same action sets the bag down.
    bags.DoAction(Ref<PathNode>(Cell("/Lawn/R0C3")));
    EXPECT_FALSE(bags.Swing) << "set down, it stops";
    const float still = Find("Leaves/Bags").LocalRotation();
    Step(5);
    // An exact comparison is right here: once the swing has stopped, nothing may write the angle
    // any more.
    EXPECT_EQ(Find("Leaves/Bags").LocalRotation(), still);
}

TEST_F(YardPropsTest, AnEagleActedOnIsNoLongerReadyTakesOffOnItsAnimationsCueAndLeavesItsCellWithNothingToDo) {
    LoadYard(GridXml("Lawn", {"..."}) + PropXml("Eagle", "R0C1", {1, 0},
                                                R"(Eagle myAction="Salute" animationEventHandler=".")",
                                                "<AnimationEventHandler/>"));
    Step();
    auto& eagle = Find<Eagle>("Eagle");
    eagle.DoAction();
    // Ready is cleared by the action itself, well before the flight, so the eagle is not on offer
    // a second time while it waits.
    EXPECT_FALSE(eagle.Ready());
    // Half a second without a cue must leave the eagle exactly where it was.
    Wait(0.5f);
    EXPECT_FALSE(eagle.Flying()) << "it waits for the spring of its take-off";
    EXPECT_EQ(Find("Eagle").Position().x, 1);
    // The scene has no animator, so the test raises the event that the take-off animation would.
    Find<AnimationEventHandler>("Eagle").DoAnimationEvent("DoAction");
    EXPECT_TRUE(eagle.Flying());
    Wait(0.5f);
    EXPECT_LT(Find("Eagle").Position().x, 0);
    EXPECT_GT(Find("Eagle").Position().y, 0);
    // The cell keeps its action while the eagle is in the air and gives it up only when the bird
    // is gone.
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::Salute);
    ASSERT_TRUE(StepUntil([&] { return Gone("Eagle"); }, 8));
    EXPECT_EQ(Cell("/Lawn/R0C1").Trigger().Action(), CharacterAction::None);
}

TEST_F(YardPropsTest, AGateOpensForAShadowPassingThroughAndShutsAfterItsSeconds) {
    // The walkers are alike except for their names, so only the name can account for the gate
    // treating them differently. At x 5, their boxes are well clear of the gate's, which ends at
    // 0.5.
    const auto walker = [](std::string_view name) {
        return fmt::format(R"(<Object name="{}" position="5 0"><BoxCollider size="0.5 0.5"/></Object>)", name);
    };
    LoadYard(R"(
        <Object name="Gate">
          <DoorOpen doorOpen="Open" doorClosed="Closed" seconds="1"/>
          <BoxCollider size="1 1"/>
          <Object name="Open" active="false"/><Object name="Closed"/>
        </Object>)" +
             walker("Body") + walker("Shadow"));
    Find("Body").SetPosition(Vec2(0, 0));
    // Two steps give the overlap time to be noticed, so the gate staying shut is a real refusal.
    Step(2);
    EXPECT_FALSE(Shown("Gate/Open")) << "only a shadow opens it";
    Find("Shadow").SetPosition(Vec2(0, 0));
    Step(2);
    EXPECT_TRUE(Shown("Gate/Open"));
    EXPECT_FALSE(Shown("Gate/Closed"));
    // Just over the gate's one second. The shadow is still standing in the gateway, so it is time
    // that shuts the gate and not the shadow's leaving.
    Wait(1.1f);
    EXPECT_FALSE(Shown("Gate/Open"));
    EXPECT_TRUE(Shown("Gate/Closed"));
}

TEST_F(YardPropsTest, ACharacterWalkingPastFlipsTheTurtleOnItsAnimationsCueAndTheTurtleWalksOff) {
    // The clip raises two events: DoAction at 0.5, which lets the prop act, and ActionComplete at
    // 0.9, which ends the character's part.
    AddFile("animators/Flipper.xml", YardAnimator(R"(
          <State name="FlipTurtle" trigger="FlipTurtle" next="Idle" length="1">
            <Event time="0.5" call="DoAnimationEvent" argument="DoAction"/>
            <Event time="0.9" call="DoAnimationEvent" argument="ActionComplete"/>
          </State>)"));
    // The turtle blocks R0C3 and its destination is the corner cell R1C5, the only one in the
    // second row. Its way there is R0C4, R0C5, R1C5, so it moves away from the approaching
    // character.
    LoadYard(R"(
        <Object name="Lawn"><AStar width="6" height="2"/>
          <Object name="R0C0" position="0 0"><PathNode row="0" column="0"/></Object>
          <Object name="R0C1" position="1 0"><PathNode row="0" column="1"/></Object>
          <Object name="R0C2" position="2 0"><PathNode row="0" column="2"/></Object>
          <Object name="R0C3" position="3 0"><PathNode row="0" column="3"><trigger actionDestination="/Lawn/R1C5"/></PathNode></Object>
          <Object name="R0C4" position="4 0"><PathNode row="0" column="4"/></Object>
          <Object name="R0C5" position="5 0"><PathNode row="0" column="5"/></Object>
          <Object name="R1C5" position="5 -1"><PathNode row="1" column="5"/></Object>
        </Object>)" +
             PropXml("Turtle", "R0C3", {3, 0}, R"(PropTurtle myAction="FlipTurtle" pathFinder="." speed="3")",
                     R"(<PathFinder aStar="/Lawn"/><BoxCollider size="2.4 2.4"/>)") +
             R"(
        <Object name="Kara" position="0 0 -2">
          <CharacterPathController characterName="Kara" moveSpeed="2" gender="Other" stateController="."
                                   actionManager="." aStar="/Lawn" startNode="/Lawn/R0C0"/>
          <CharacterStateController pathController="." animator="." animatedSprite="Body"
                                    animationEventHandler="." availableActions="FlipTurtle"/>
          <ActionManager stateController="."/>
          <Animator graph="Flipper"/>
          <AnimationEventHandler/>
          <BoxCollider size="0.8 1.2"/>
          <Object name="Body"><SpriteRenderer/></Object>
        </Object>)");
    auto& kara = Find<CharacterPathController>("Kara");
    // Shows that the character has started up before the test picks her cells itself, which fixes
    // her route.
    ASSERT_TRUE(StepUntil([&] { return kara.Walking(); }));
    kara.MoveTo(Cell("/Lawn/R0C0"));
    // R0C2 is next to the turtle's cell. There her box, 0.8 wide, reaches from 1.6 to 2.4 and
    // meets the turtle's, which begins at 1.8; at R0C1 it would end at 1.4 and fall short.
    kara.PickNewNode(Cell("/Lawn/R0C2"));
    ASSERT_TRUE(StepUntil([&] { return kara.DoingAction(); }, 3));
    // The character is already playing the action, yet the cell is freed only when the animation's
    // first event arrives.
    EXPECT_TRUE(Cell("/Lawn/R0C3").Blocked()) << "still on its back until the cue";
    ASSERT_TRUE(StepUntil([&] { return Find<PropTurtle>("Turtle").Walking(); }, 2));
    EXPECT_FALSE(Cell("/Lawn/R0C3").Blocked());
    EXPECT_TRUE(StepUntil([&] { return Gone("Turtle"); }, 3)) << "off to the corner, and gone";
    // The character comes free by her own later event, so this is waited for apart from the
    // turtle's leaving.
    EXPECT_TRUE(StepUntil([&] { return !kara.DoingAction(); }, 2));
}
