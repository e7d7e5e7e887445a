/*
 * Plays out whole yards: two characters on a lawn and a porch walk, wait, dance, act on props and
 * are dragged about, while simulated time runs frame by frame. LoadYard builds the scene from XML
 * and keeps references to the grids and characters, which the cases then steer through the path
 * controller, the grid or a simulated pointer. Characters are placed on their grids during a
 * set-up that takes some time, so most cases first step until Kara walks before they give her
 * orders. Results are read from the path, the current cell, grid membership, the looks controller
 * and the log.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/renovation/yard/CharacterActions.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/YardFixture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using testing::ElementsAre;

namespace {

/// Actions at one prop cell, each of which the character is busy with until the test says otherwise.
struct PropActions final : CharacterActions {
    // Makes the prop cell settable from scene XML, as in prop="/Lawn/R3C5".
    static void Describe(Schema<PropActions>& schema) { schema.Field("prop", &PropActions::prop); }

    // Answers with the same cell whatever the grid, and with an empty reference when no prop was
    // set.
    Ref<PathNode> NearestActionCell(const AStar& /*grid*/) const override { return prop; }

    // Starts an action that nothing here ends: the character stays busy until a case calls
    // SetDoingAction(false). A second start would therefore show up in the count.
    bool PerformNearestAction(CharacterPathController& character, const AStar& /*grid*/) override {
        ++performed;
        character.SetDoingAction(true);
        character.SetMoving(false);
        return true;
    }

    Ref<PathNode> prop;
    int performed = 0;
};

// Lets a scene name this type as a tag, which is how karaMore adds it to Kara.
REGISTER_COMPONENT(PropActions);

/// A lawn with a pocket in its top left that nothing outside reaches, and a porch beside it, joined to the lawn by a
/// pair of connectors. Kara lives on the lawn alone; Theo is at home on both.
class YardCharacterTest : public YardTest {
protected:
    // CharacterXml refers to this graph by the name YardCharacter, so it is added before a scene
    // is loaded.
    void SetUp() override {
        YardTest::SetUp();
        AddFile("animators/YardCharacter.xml", YardAnimator(R"(
              <State name="Shrug" trigger="Shrug" length="0.5">
                <Event time="0.2" call="DoAnimationEvent" argument="DoAction"/>
                <Event time="0.4" call="DoAnimationEvent" argument="ActionComplete"/>
              </State>
              <State name="Wave" trigger="Wave" length="0.5">
                <Event time="0.2" call="DoAnimationEvent" argument="Wink"/>
              </State>)"));
    }

    // Fields become attributes of the path controller, and more is put in as further components
    // beside it. The two controllers sit on one object and refer to each other. The collider gives
    // the pointer something to hit, and Target starts inactive so that a grab can be seen to
    // switch it on.
    static std::string CharacterXml(std::string_view name, std::string_view fields, std::string_view more = "") {
        return fmt::format(R"(
            <Object name="{0}" position="0 0 -2">
              <CharacterPathController characterName="{0}" moveSpeed="2" gender="Other" stateController="."
                                       targetIcon="Target" {1}/>
              <CharacterStateController pathController="." animator="." animatedSprite="Body"
                                        animationEventHandler="." underlay="Shadow" overlay="Hat"/>
              <Animator graph="YardCharacter"/>
              <AnimationEventHandler/>
              <BoxCollider size="0.8 1.2"/>{2}
              <Object name="Shadow"><SpriteRenderer/></Object>
              <Object name="Body"><SpriteRenderer/></Object>
              <Object name="Hat"><SpriteRenderer/></Object>
              <Object name="Target" active="false"/>
            </Object>)",
                           name, fields, more);
    }

    // Strings for Kara and Theo replace the defaults whole, so a case that still wants myGrids has
    // to repeat it. Any lawn passed in needs a cell R2C6, because the connector is fixed there and
    // the porch's points back to it. Cells lie one unit apart with rows going down: R2C6 is at (1,
    // 1) and the porch's R1C0 at (3, 1), so a crossing spans two units.
    void LoadYard(std::string_view kara = R"(aStar="/Lawn" myGrids="/Lawn")",
                  std::string_view theo = R"(aStar="/Lawn")", const std::vector<std::string>& lawn = DefaultLawn()) {
        LoadScene(
            R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>)" +
            GridXml("Lawn", lawn, Vec2(-5, 3), {{"R2C6", R"(isConnector="true" gridConnection="/Porch/R1C0")"}}) +
            GridXml("Porch", {"...", "...", "..."}, Vec2(3, 2),
                    {{"R1C0", R"(isConnector="true" gridConnection="/Lawn/R2C6" connectionDirection="Left")"}}) +
            CharacterXml("Kara", kara, karaMore) + CharacterXml("Theo", theo));
        lawnGrid = Find<AStar>("Lawn");
        porch = Find<AStar>("Porch");
        karaPath = Find<CharacterPathController>("Kara");
        theoPath = Find<CharacterPathController>("Theo");
    }

    // Rows run from the top and "#" is a blocked cell. The pocket is R0C0, R0C1, R1C0 and R1C1;
    // its corner at R2C2 is blocked too, so not even a diagonal step leads out.
    static std::vector<std::string> DefaultLawn() {
        return {
            "..#....", "..#....", "###....", ".......", ".......",
        };
    }

    /// Runs a frame at a time, and notes the longest time that each character spent neither walking nor held.
    void WatchFor(float seconds) {
        const int frames = int(seconds / FrameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // Both references are used unchecked, so this works only after LoadYard has filled
            // them.
            for (const Ref<CharacterPathController>& character : {karaPath, theoPath}) {
                Watch& watch = watches[character->CharacterName()];
                const double now = Time::Now();
                if (character->Walking() || character->Held() || character->Talking() || character->DoingAction()) {
                    watch.lastBusy = now;
                }
                // On a busy frame the difference is zero; otherwise it is the length of the pause
                // so far. A new record starts with lastBusy at 0, so its first pause is counted
                // from time zero until the character is first busy.
                watch.longestStill = std::max(watch.longestStill, now - watch.lastBusy);
                // There is no current cell until a character has been placed, so the checks on it
                // are skipped then.
                if (const Ref<PathNode> cell = character->CurrentNode()) {
                    watch.cells.insert(cell->GetObject().Path());
                    EXPECT_FALSE(cell->Blocked())
                        << character->CharacterName() << " stands on " << cell->GetObject().Path();
                }
            }
        }
    }

    struct Watch {
        double lastBusy = 0;
        double longestStill = 0;
        // Paths of the cells stood on, gathered over all calls of WatchFor in a case.
        std::set<std::string> cells;
    };

    /// More components of Kara's.
    std::string karaMore;
    Ref<AStar> lawnGrid;
    Ref<AStar> porch;
    Ref<CharacterPathController> karaPath;
    Ref<CharacterPathController> theoPath;
    // Keyed by character name; an entry appears the first time WatchFor sees that character.
    std::map<std::string, Watch> watches;
};

TEST_F(YardCharacterTest, CharactersWanderForAnHourAndAreNeverStuck) {
    LoadYard(R"(aStar="/Lawn" myGrids="/Lawn" startNode="/Lawn/R0C0")",
             R"(aStar="/Lawn" allowDiagonal="true" startNode="/Lawn/R4C6")");
    const std::size_t open = lawnGrid->OpenNodes().size() + porch->OpenNodes().size();
    // Lets set-up pass. The still times are then reset, or the wait before the first walk would
    // count towards the limit of ten seconds. The visited cells are kept.
    WatchFor(3);
    for (auto& [name, watch] : watches) {
        watch.lastBusy = Time::Now();
        watch.longestStill = 0;
    }
    WatchFor(60 * 60);
    for (const auto& [name, watch] : watches) {
        EXPECT_LE(watch.longestStill, 10) << name;
    }
    // Kara began in the pocket and walks in it; failed searches blocked nothing for Theo, who walks everywhere,
    // crossing to the porch and back.
    EXPECT_EQ(lawnGrid->OpenNodes().size() + porch->OpenNodes().size(), open);
    EXPECT_EQ(watches["Kara"].cells, (std::set<std::string>{"/Lawn/R0C0", "/Lawn/R0C1", "/Lawn/R1C0", "/Lawn/R1C1"}));
    // The default lawn has 30 open cells and the porch 9, 39 together. Less the four of the
    // pocket, 35 are in Theo's reach, and more than 33 visited means that he may miss one at most.
    EXPECT_GT(watches["Theo"].cells.size(), open - 4 - 2);
    EXPECT_TRUE(watches["Theo"].cells.contains("/Porch/R2C2"));
    EXPECT_TRUE(watches["Theo"].cells.contains("/Lawn/R4C0"));
}

TEST_F(YardCharacterTest, ACharacterWithNoCellInReachIdlesAndTriesAgainEachSecond) {
    // R0C0 has blocked cells to its right, below and on the diagonal, so Kara has nowhere to go,
    // while Theo has the rest of this smaller lawn.
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R0C0")", R"(aStar="/Lawn" startNode="/Lawn/R2C5")",
             {
                 ".#.....",
                 "##.....",
                 ".......",
             });
    WatchFor(3);
    // Searches made during set-up are subtracted later, so that the ten seconds that follow are
    // counted alone. One try a second gives about ten, with two either way allowed.
    const std::size_t before = log.Lines("Could not find path").size();
    const std::size_t open = lawnGrid->OpenNodes().size();
    WatchFor(10);
    const std::size_t tries = log.Lines("Could not find path").size() - before;
    EXPECT_GE(tries, 8U);
    EXPECT_LE(tries, 12U);
    EXPECT_EQ(karaPath->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R0C0")));
    EXPECT_EQ(Find<CharacterStateController>("Kara").State(), "Idle");
    // A failed search must not leave its goal blocked, or the grid would lose a cell each second
    // and Theo with it.
    EXPECT_EQ(lawnGrid->OpenNodes().size(), open);
    EXPECT_GT(watches["Theo"].cells.size(), 4U);
}

TEST_F(YardCharacterTest, BlockingACellOnAPathMakesItsWalkerSearchAgain) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R4C0")", R"(aStar="/Porch")");
    ASSERT_TRUE(StepUntil([&] { return karaPath->Walking(); }));
    karaPath->PickNewNode(Cell("/Lawn/R4C6"));
    // R4C0 to R4C6 is seven cells with both ends counted. Paths are stored backwards: the goal is
    // at the front and the walker's own cell at the back.
    ASSERT_EQ(karaPath->Path().size(), 7U);
    // No frame runs between the block and the checks, so the new path must be found within this
    // call. Going round R4C3 by way of row 3 adds one step up and one down, which makes nine
    // cells.
    lawnGrid->BlockNode(Cell("/Lawn/R4C3"));
    const std::vector<Ref<PathNode>>& path = karaPath->Path();
    EXPECT_EQ(path.front(), Ref<PathNode>(Cell("/Lawn/R4C6")));
    EXPECT_EQ(std::ranges::count_if(path, [](const Ref<PathNode>& cell) { return cell->Blocked(); }), 0);
    EXPECT_EQ(path.size(), 9U);

    // Blocked under her feet, she steps off to the nearest free cell and goes on from there.
    karaPath->MoveTo(Cell("/Lawn/R3C0"));
    karaPath->PickNewNode(Cell("/Lawn/R3C5"));
    ASSERT_TRUE(StepUntil([&] { return karaPath->CurrentNode() == Ref<PathNode>(Cell("/Lawn/R3C1")); }));
    lawnGrid->BlockNode(Cell("/Lawn/R3C1"));
    ASSERT_TRUE(karaPath->CurrentNode());
    EXPECT_FALSE(karaPath->CurrentNode()->Blocked());
    // The cells around the blocked one are at most about 1.41 units away, so 1.5 admits a
    // neighbour and nothing two cells off.
    EXPECT_LE(glm::length(karaPath->CurrentNode()->Position2D() - Vec2(Find("Kara").Position())), 1.5f);
    EXPECT_EQ(karaPath->Path().back(), karaPath->CurrentNode()) << "she walks from where she is";
    EXPECT_EQ(karaPath->Path().front(), Ref<PathNode>(Cell("/Lawn/R3C5")));
    EXPECT_TRUE(StepUntil([&] { return karaPath->CurrentNode() == Ref<PathNode>(Cell("/Lawn/R3C5")); }));
}

TEST_F(YardCharacterTest, ADragPicksTheCharacterUpOnlyAfterAMomentAndDropsItOnTheNearestGrid) {
    LoadYard(R"(aStar="/Lawn" myGrids="/Lawn" startNode="/Lawn/R4C3")", R"(aStar="/Porch")");
    ASSERT_TRUE(StepUntil([&] { return karaPath->Walking(); }));
    Ref<CharacterStateController> karaLooks = Find<CharacterStateController>("Kara");
    const Vec2 at = ScreenOf(Find("Kara").Position());
    hands.Press(at);
    // Movement alone isn't enough: this move follows the press at once and must not lift her. The
    // same kind of move after 0.2 seconds does.
    hands.Move(at + Vec2(30, 0));
    EXPECT_FALSE(karaPath->Held());
    Wait(0.2f);
    hands.Move(at + Vec2(60, 0));
    ASSERT_TRUE(karaPath->Held());
    EXPECT_TRUE(Find("Kara/Target").IsActive());
    EXPECT_EQ(karaLooks->State(), "Grabbed");
    EXPECT_EQ(Find<SpriteRenderer>("Kara/Hat").GetSortingLayer(), SortingLayer::Named("GrabbedCharacter"));
    EXPECT_EQ(Find<SpriteRenderer>("Kara/Shadow").GetSortingLayer(), SortingLayer::Named("GrabbedCharacter"));
    // Held over the porch, 1.2 units below the pointer.
    const Vec2 porchCorner = Cell("/Porch/R2C2").Position2D();
    for (int frame = 0; frame < 30; ++frame) {
        // The pointer goes 1.2 units under the corner and Kara herself is expected on it: the
        // corner is at (5, 0), the pointer at (5, -1.2). The sideways pixel on every other turn
        // makes each move differ from the one before, and the repeats give her time to catch up.
        hands.Move(ScreenOf(porchCorner - Vec2(0, 1.2f)) + Vec2(float(frame % 2), 0));
    }
    EXPECT_LT(glm::distance(Vec2(Find("Kara").Position()), porchCorner), 0.05f);
    EXPECT_EQ(Find("Kara").Position().z, CharacterPathController::HeldZ);
    hands.Release(ScreenOf(porchCorner - Vec2(0, 1.2f)));
    // Letting go doesn't end the hold at once, so up to two seconds are allowed. Grid membership
    // is checked after that, when she has landed.
    ASSERT_TRUE(StepUntil([&] { return !karaPath->Held(); }, 2));
    EXPECT_FALSE(lawnGrid->IsAttached(*karaPath));
    EXPECT_TRUE(porch->IsAttached(*karaPath));
    // The porch is not Kara's: she runs to the connector that leads home.
    Step(2);
    EXPECT_TRUE(karaPath->Running());
    ASSERT_FALSE(karaPath->Path().empty());
    EXPECT_EQ(karaPath->Path().front(), Ref<PathNode>(Cell("/Porch/R1C0")));
    EXPECT_EQ(karaLooks->State(), "Run");
    EXPECT_TRUE(StepUntil([&] { return lawnGrid->IsAttached(*karaPath); }, 5));
    EXPECT_FALSE(porch->IsAttached(*karaPath));
}

TEST_F(YardCharacterTest, ACharacterGrabbedAsItAppearsStillJoinsItsGrid) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R4C3")", R"(aStar="/Porch")");
    // Characters are created at the origin and stand there until set-up places them. There is no
    // wait for Walking here, since the grab has to come before that.
    const Vec2 at = ScreenOf(Vec2(0, 0));
    hands.Press(at);
    Wait(0.2f);
    hands.Move(at + Vec2(30, 0));
    ASSERT_TRUE(karaPath->Held());
    // Held past the end of its set-up, and let go on its own grid.
    for (int frame = 0; frame < 150; ++frame) {
        hands.Move(ScreenOf(Cell("/Lawn/R3C3").Position2D() - Vec2(0, 1.2f)) + Vec2(float(frame % 2), 0));
    }
    hands.Release(ScreenOf(Cell("/Lawn/R3C3").Position2D() - Vec2(0, 1.2f)));
    ASSERT_TRUE(StepUntil([&] { return !karaPath->Held(); }, 2));
    EXPECT_TRUE(lawnGrid->IsAttached(*karaPath));
    // Walking isn't proof enough by itself; she must also leave the cell she was dropped on, which
    // needs a working path on the grid she joined.
    EXPECT_TRUE(
        StepUntil([&] { return karaPath->Walking() && karaPath->CurrentNode() != Ref<PathNode>(Cell("/Lawn/R3C3")); }));
}

// Let go before its set-up has placed it, a character stays where it was dropped: it is neither put back on its
// start nor left searching from a cell of the grid it has just left.
TEST_F(YardCharacterTest, ACharacterDroppedBeforeItsSetUpEndsWalksOnFromWhereItLanded) {
    LoadYard(R"(aStar="/Lawn" myGrids="/Lawn" startNode="/Lawn/R4C3")", R"(aStar="/Porch")");
    const Vec2 at = ScreenOf(Vec2(0, 0));
    hands.Press(at);
    Wait(0.2f);
    hands.Move(at + Vec2(30, 0));
    ASSERT_TRUE(karaPath->Held());
    const Vec2 porchCorner = Cell("/Porch/R2C2").Position2D();
    hands.Move(ScreenOf(porchCorner - Vec2(0, 1.2f)));
    // Released right after a single move, so that the landing comes while set-up is still running,
    // unlike the long hold in the case before.
    hands.Release(ScreenOf(porchCorner - Vec2(0, 1.2f)));
    ASSERT_TRUE(StepUntil([&] { return !karaPath->Held(); }, 2));
    Vec2 last = Vec2(Find("Kara").Position());
    float longestStep = 0;
    for (int frame = 0; frame < int(3 / FrameSeconds); ++frame) {
        Step();
        const Vec2 now = Vec2(Find("Kara").Position());
        // A jump back to the start would show as one huge step: R4C3 is at (-2, -1) and the porch
        // corner at (5, 0), about 7.07 units apart, far over the limit of 2.01.
        longestStep = std::max(longestStep, glm::distance(now, last));
        last = now;
    }
    // Crossing from the porch's connector to the lawn's is her longest step, two units; her start is further.
    EXPECT_LE(longestStep, 2.01f) << "she walks from where she landed";
    EXPECT_TRUE(StepUntil([&] { return lawnGrid->IsAttached(*karaPath) && karaPath->Walking(); }, 10))
        << "and finds her way home";
}

// On a grid from which no connector leads home, a character wanders where it is rather than stand still for good.
TEST_F(YardCharacterTest, ACharacterWithNoWayHomeWandersWhereItIs) {
    LoadScene(
        R"(<Object name="Main Camera" position="0 0 -10"><EventSystem/><Camera orthoSize="5"/><ColliderRaycaster/></Object>)" +
        GridXml("Lawn", DefaultLawn(), Vec2(-5, 3)) + GridXml("Island", {"....", "...."}, Vec2(2, -2)) +
        CharacterXml("Kara", R"(aStar="/Island" myGrids="/Lawn" startNode="/Island/R0C0")"));
    karaPath = Find<CharacterPathController>("Kara");
    std::set<std::string> cells;
    // There is no Theo in this scene, so WatchFor can't be used and her cells are gathered here.
    for (int frame = 0; frame < int(20 / FrameSeconds); ++frame) {
        Step();
        if (const Ref<PathNode> cell = karaPath->CurrentNode()) {
            cells.insert(cell->GetObject().Path());
        }
    }
    EXPECT_GT(cells.size(), 2U);
    EXPECT_TRUE(Find<AStar>("Island").IsAttached(*karaPath));
}

TEST_F(YardCharacterTest, WalkingFacesTheNextCell) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R3C3")", R"(aStar="/Porch")");
    ASSERT_TRUE(StepUntil([&] { return karaPath->Walking(); }));
    CharacterStateController& looks = Find<CharacterStateController>("Kara");
    struct Case {
        const char* to;
        CharacterDirection facing;
    };
    for (const Case& each : {Case{"R3C4", CharacterDirection::Right}, Case{"R3C2", CharacterDirection::Left},
                             Case{"R2C3", CharacterDirection::Up}, Case{"R4C3", CharacterDirection::Down}}) {
        // Put back in the middle before each case, so that the goal is the neighbouring cell and
        // the first step already shows the facing.
        karaPath->MoveTo(Cell("/Lawn/R3C3"));
        karaPath->PickNewNode(Cell(fmt::format("/Lawn/{}", each.to)));
        Step();
        EXPECT_EQ(looks.Direction(), each.facing) << each.to;
        EXPECT_EQ(looks.State(), "Walk");
        EXPECT_EQ(Find<SpriteRenderer>("Kara/Body").FlipX(), looks.Flipped());
    }
    // The last case is walked to its end, which shows that the orders above start real walks and
    // don't merely turn her.
    ASSERT_TRUE(StepUntil([&] { return karaPath->CurrentNode() == Ref<PathNode>(Cell("/Lawn/R4C3")); }));
}

TEST_F(YardCharacterTest, ACharacterWaitsForAnotherInItsWayAndThenGoesElsewhere) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R3C3")", R"(aStar="/Lawn" startNode="/Lawn/R4C6")");
    ASSERT_TRUE(StepUntil([&] { return karaPath->Walking() && theoPath->Walking(); }));
    karaPath->MoveTo(Cell("/Lawn/R3C3"));
    // The straight way along row 3 leads through R3C4, the cell that Theo is set down on after one
    // frame of walking.
    karaPath->PickNewNode(Cell("/Lawn/R3C6"));
    Step();
    theoPath->MoveTo(Cell("/Lawn/R3C4"));
    EXPECT_THAT(lawnGrid->WillNodeBeBlocked(*karaPath), ElementsAre(theoPath));
    EXPECT_TRUE(lawnGrid->WillNodeBeWalked(Cell("/Lawn/R3C4")));
    // Called directly, so that the block is noticed before either character has moved on.
    karaPath->CheckPathNodes();
    EXPECT_TRUE(karaPath->PathBlocked());
    EXPECT_EQ(Find<CharacterStateController>("Kara").State(), "Idle");
    // She must still be waiting after one second, whatever Theo does meanwhile, and be walking
    // again within about one more.
    Wait(1);
    EXPECT_TRUE(karaPath->PathBlocked());
    EXPECT_TRUE(StepUntil([&] { return !karaPath->PathBlocked() && karaPath->Walking(); }, 1));
}

TEST_F(YardCharacterTest, AFinishedRenovationMakesCharactersDanceAWhileAndWalkOn) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R3C3")", R"(aStar="/Porch")");
    ASSERT_TRUE(StepUntil([&] { return karaPath->Walking(); }));
    const CharacterStateController& looks = Find<CharacterStateController>("Kara");
    karaPath->HandleRenovationComplete();
    Step();
    EXPECT_TRUE(looks.Dancing());
    const Vec3 dancing = Find("Kara").Position();
    // Brackets the length of the dance: still going after 2.4 seconds and over within a further
    // 1.7, so it ends before about 4.1. She must not move from her spot meanwhile.
    Wait(2.4f);
    EXPECT_TRUE(looks.Dancing());
    EXPECT_EQ(Find("Kara").Position(), dancing);
    EXPECT_TRUE(StepUntil([&] { return !looks.Dancing(); }, 1.7f));
    EXPECT_TRUE(StepUntil([&] { return Find("Kara").Position() != dancing; }, 1));
}

TEST_F(YardCharacterTest, AttachingTwiceOrDetachingAStrangerIsReportedAndChangesNothing) {
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R3C3")", R"(aStar="/Lawn" startNode="/Lawn/R4C4")");
    // Characters join their grid during set-up, and both must have joined: otherwise adding Kara
    // would be a first attachment and no duplicate.
    ASSERT_TRUE(StepUntil([&] { return lawnGrid->Characters().size() == 2; }));
    lawnGrid->AddCharacter(*karaPath);
    porch->RemoveCharacter(*theoPath);
    EXPECT_EQ(lawnGrid->Characters().size(), 2U);
    EXPECT_THAT(log.Lines("Kara is already attached to this grid"), testing::SizeIs(1));
    EXPECT_THAT(log.Lines("Character Theo is trying to detach from non existent group."), testing::SizeIs(1));
    karaPath->MoveTo(Cell("/Lawn/R3C3"));
    theoPath->MoveTo(Cell("/Lawn/R4C4"));
    // R3C3 and R4C4 are a diagonal apart, about 1.41 units: inside a range of 1.5 and outside 0.5.
    // The character asked about isn't in her own result.
    EXPECT_EQ(lawnGrid->GetCharactersInRange(*karaPath, 1.5f), std::vector{theoPath});
    EXPECT_THAT(lawnGrid->GetCharactersInRange(*karaPath, 0.5f), testing::IsEmpty());
}

TEST_F(YardCharacterTest, ACharacterPassingAPropDoesItsActionAndOneDroppedOnItLandsBesideIt) {
    // Must be set before LoadYard, which copies it into the scene text; actionManager="." then
    // points at the component.
    karaMore = R"(<PropActions prop="/Lawn/R3C5"/>)";
    LoadYard(R"(aStar="/Lawn" startNode="/Lawn/R4C6" actionManager=".")", R"(aStar="/Porch")");
    PropActions& actions = Find<PropActions>("Kara");
    // Nobody steers her to the prop; she has to wander past it, hence the generous minute.
    ASSERT_TRUE(StepUntil([&] { return actions.performed == 1; }, 60));
    const Ref<PathNode> where = karaPath->CurrentNode();
    // A cost of one straight step means that she stands directly beside the prop, not diagonally
    // to it and not on it.
    EXPECT_EQ(AStar::GetManhattanCost(*where, Cell("/Lawn/R3C5")), AStar::StraightCost);
    // Busy with the action, the character neither walks on nor starts another.
    Wait(2);
    EXPECT_EQ(karaPath->CurrentNode(), where);
    EXPECT_EQ(actions.performed, 1);

    karaPath->SetDoingAction(false);
    const Vec2 at = ScreenOf(Find("Kara").Position());
    hands.Press(at);
    Wait(0.2f);
    hands.Move(at + Vec2(30, 0));
    ASSERT_TRUE(karaPath->Held());
    // The prop's cell is at (0, 0), so the drop at (0.2, -0.3) is nearest to the prop itself. With
    // that cell ruled out, R4C5 at (0, -1) is about 0.73 away and R3C6 at (1, 0) about 0.85, so
    // she lands on R4C5.
    const Vec2 nearProp = Cell("/Lawn/R3C5").Position2D() + Vec2(0.2f, -0.3f);
    for (int frame = 0; frame < 30; ++frame) {
        hands.Move(ScreenOf(nearProp - Vec2(0, 1.2f)) + Vec2(float(frame % 2), 0));
    }
    hands.Release(ScreenOf(nearProp - Vec2(0, 1.2f)));
    ASSERT_TRUE(StepUntil([&] { return !karaPath->Held(); }, 2));
    EXPECT_EQ(karaPath->CurrentNode(), Ref<PathNode>(Cell("/Lawn/R4C5")));
}

} // namespace
