/*
 * Builds small lawns from rows of text and checks the grid and its path search on them. In a row a
 * dot is an open cell, a hash a blocked one and a space leaves the cell without a node; cells go
 * by row and column, as in R2C0. A test first loads its lawn with LoadGrid, then looks cells up by
 * name and compares paths as strings of those names.
 */
#include "game/renovation/yard/AStar.h"

#include "game/renovation/yard/PathSearch.h"
#include "game/renovation/yard/PredefinedPath.h"
#include "game/renovation/yard/YardFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class GridTest : public YardTest {
protected:
    // The fields add XML to single cells by name, such as grass="true" on R2C1. The returned grid
    // belongs to the scene loaded here, so a second call in the same test would replace it.
    AStar& LoadGrid(const std::vector<std::string>& rows, const CellFields& fields = {}) {
        LoadScene(GridXml("Lawn", rows, Vec2(0), fields));
        return Find<AStar>("Lawn");
    }

    /// The search's path, or "none".
    std::string Search(AStar& grid, std::string_view from, std::string_view to, bool diagonal = false) {
        // Set on every call because the search object is shared within a test; otherwise a case
        // would inherit the setting of the one before.
        search.SetAllowDiagonal(diagonal);
        return search.FindPath(grid, Cell(from), Cell(to)) ? Walk(search.Path()) : "none";
    }

    PathSearch search;
};

TEST_F(GridTest, TheSearchFindsAShortestWayAroundBlockedCellsAndDiagonalsWhereAllowed) {
    AStar& grid = LoadGrid({
        ".....",
        ".###.",
        "...#.",
    });
    struct Case {
        const char* from;
        const char* to;
        bool diagonal;
        const char* walk;
    };
    // R2C3 is blocked, so the way leads over the top: eight straight steps, or six with diagonals.
    // The step from R1C0 to R0C1 passes the corner of blocked R1C1, so a blocked cell beside a
    // diagonal does not forbid it. A search from a cell to itself succeeds with that one cell.
    for (const Case& each : {
             Case{"R2C0", "R2C4", false, "R2C0 R1C0 R0C0 R0C1 R0C2 R0C3 R0C4 R1C4 R2C4"},
             Case{"R2C0", "R2C4", true, "R2C0 R1C0 R0C1 R0C2 R0C3 R1C4 R2C4"},
             Case{"R2C2", "R2C2", false, "R2C2"},
             Case{"R0C0", "R0C3", false, "R0C0 R0C1 R0C2 R0C3"},
         }) {
        EXPECT_EQ(Search(grid, each.from, each.to, each.diagonal), each.walk) << each.from << " to " << each.to;
    }
    // The path keeps where the follower stands last, and its destination first.
    ASSERT_EQ(Search(grid, "R0C0", "R0C2"), "R0C0 R0C1 R0C2");
    EXPECT_EQ(search.Path().back(), Ref<PathNode>(Cell("R0C0")));
    EXPECT_EQ(search.Path().front(), Ref<PathNode>(Cell("R0C2")));
}

TEST_F(GridTest, ASearchToAnEnclosedCellFailsWithAWarningAndNoPath) {
    AStar& grid = LoadGrid({
        "...",
        ".#.#.",
        "..#.#",
        "...#.",
    });
    // R2C3 is open itself, but its four straight neighbours R1C3, R2C2, R2C4 and R3C3 are blocked.
    EXPECT_EQ(Search(grid, "R0C0", "R2C3"), "none");
    EXPECT_THAT(search.Path(), IsEmpty());
    EXPECT_THAT(log.Lines("You Can't Get There From Here!"), ElementsAre(HasSubstr("R: 2 C: 3 Grid: Lawn")));
    // Nothing is blocked by a failed search.
    EXPECT_FALSE(Cell("R2C3").Blocked());
}

TEST_F(GridTest, NeighboursCostsAndDirections) {
    AStar& grid = LoadGrid({
        "..",
        ".#",
    });
    // ElementsAre fixes the order too: without diagonals the cell below comes first, with them the
    // cell to the right. Blocked R1C1 is left out of both lists.
    EXPECT_THAT(grid.GetAdjacentNodes(Cell("R0C0"), false),
                ElementsAre(Ref<PathNode>(Cell("R1C0")), Ref<PathNode>(Cell("R0C1"))));
    EXPECT_THAT(grid.GetAdjacentNodes(Cell("R0C0"), true),
                ElementsAre(Ref<PathNode>(Cell("R0C1")), Ref<PathNode>(Cell("R1C0"))));
    // This list keeps blocked cells: R0C1, R1C0 and the blocked R1C1 make three.
    EXPECT_EQ(grid.GetAllAdjacentNodes(Cell("R0C0")).size(), 3U);
    EXPECT_EQ(AStar::GetCost(Cell("R0C0"), Cell("R1C1")), AStar::DiagonalCost);
    EXPECT_EQ(AStar::GetManhattanCost(Cell("R0C0"), Cell("R1C1")), 2 * AStar::StraightCost);
    // Rows count downward, so a higher row is Down. Where row and column both differ, the column
    // decides: R1C0 to R0C1 is Right, not Up.
    EXPECT_EQ(AStar::DirectionToNode(Cell("R0C0"), Cell("R1C0")), CharacterDirection::Down);
    EXPECT_EQ(AStar::DirectionToNode(Cell("R1C0"), Cell("R0C0")), CharacterDirection::Up);
    EXPECT_EQ(AStar::DirectionToNode(Cell("R1C0"), Cell("R0C1")), CharacterDirection::Right);
    EXPECT_EQ(AStar::DirectionToNode(Cell("R0C1"), Cell("R1C0")), CharacterDirection::Left);
}

TEST_F(GridTest, ValidationBlocksCellsThatNoStraightStepReaches) {
    AStar& grid = LoadGrid({
        "..#.",
        "###.",
        ".#..",
    });
    // Seven cells are open here. Validation takes away R2C0, whose neighbours R1C0 and R2C1 are
    // blocked, and leaves six. R0C0 and R0C1 stay, cut off from the rest but next to each other.
    // Unblocking R2C0 and R1C1 then gives eight, one more than at the start.
    const std::size_t open = grid.OpenNodes().size();
    grid.ValidateNodes();
    EXPECT_TRUE(Cell("R2C0").Blocked());
    EXPECT_FALSE(Cell("R0C0").Blocked());
    EXPECT_FALSE(Cell("R0C3").Blocked());
    EXPECT_EQ(grid.OpenNodes().size(), open - 1);
    grid.UnblockNodes({Cell("R2C0"), Cell("R1C1")});
    EXPECT_EQ(grid.OpenNodes().size(), open + 1);
    EXPECT_FALSE(Cell("R1C1").Blocked());
}

TEST_F(GridTest, NodesBetweenTwoCellsRunFromTheStartTowardTheEnd) {
    AStar& grid = LoadGrid({
        "....",
        "....",
        "....",
        "....",
    });
    struct Case {
        const char* start;
        const char* end;
        const char* cells;
    };
    // Along a row or column both ends are left out; along a diagonal the start is included and the
    // end is not. Two rows by three columns is neither, so the list stays empty and the one
    // warning checked below is logged.
    for (const Case& each : {
             Case{"R1C0", "R1C3", "R1C1 R1C2"},
             Case{"R1C3", "R1C0", "R1C2 R1C1"},
             Case{"R3C2", "R0C2", "R2C2 R1C2"},
             Case{"R0C0", "R2C2", "R0C0 R1C1"},
             // Upward diagonals too start at their start, so that a walk along them never doubles back.
             Case{"R3C0", "R0C3", "R3C0 R2C1 R1C2"},
             Case{"R2C2", "R0C0", "R2C2 R1C1"},
             Case{"R0C0", "R2C3", ""},
         }) {
        PathNodeList list;
        grid.GetNodesBetween(Cell(each.start), Cell(each.end), list);
        // Walk reads a vector from its back, as search paths are kept. Reversing first makes the
        // names come out in the list's own order.
        std::vector<Ref<PathNode>> forward(list.Nodes().rbegin(), list.Nodes().rend());
        EXPECT_EQ(Walk(forward), each.cells) << each.start << " to " << each.end;
    }
    EXPECT_EQ(log.Lines("Angle not supported no nodes added").size(), 1U);
}

TEST_F(GridTest, PredefinedPathsAreExpandedWhenTheGridLoads) {
    // Up a diagonal from the bottom left, then along the top row.
    const AStar& grid =
        LoadGrid({".....", ".....", "....."},
                 {{"R2C0", R"(predefinedPaths="."|<PredefinedPath controlPath="/Lawn/R0C2, /Lawn/R0C4"/>)"}});
    // The walk is the start R2C0, the diagonal's R2C0 and R1C1, the control point R0C2, then R0C3
    // between the control points, and R0C4.
    ASSERT_EQ(grid.PredefinedPaths().size(), 1U);
    // The diagonal's first cell is its start, which the walk already holds; reaching it again costs no time.
    EXPECT_EQ(Walk(grid.PredefinedPaths().front()), "R2C0 R2C0 R1C1 R0C2 R0C3 R0C4");
    EXPECT_EQ(grid.GetRandomPredfinedPath(), &grid.PredefinedPaths().front());
}

TEST_F(GridTest, LookUps) {
    AStar& grid = LoadGrid(
        {
            "#. .",
            "..#.",
            " ...",
        },
        {{"R2C1", R"(grass="true")"}});
    EXPECT_EQ(grid.GetFirstNode(), Ref<PathNode>(Cell("R0C1")));
    EXPECT_FALSE(grid.GetNode(0, 2));
    EXPECT_EQ(grid.GetRightNode(Cell("R1C0")), Ref<PathNode>(Cell("R1C1")));
    // The look to the right passes over blocked R1C2 and goes on to R1C3. Upward from R1C0 there
    // is just blocked R0C0, so that result is empty.
    EXPECT_EQ(grid.GetRightNode(Cell("R1C1")), Ref<PathNode>(Cell("R1C3")));
    EXPECT_FALSE(grid.GetUpNode(Cell("R1C0")));
    EXPECT_EQ(grid.GetDownNode(Cell("R0C3")), Ref<PathNode>(Cell("R1C3")));
    EXPECT_EQ(grid.GetNearestWalkableNode(1.4f, -1.1f), Ref<PathNode>(Cell("R1C1")));
    // Repeated because the choice is random: a single draw could miss a blocked or grassless cell
    // by luck.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(grid.GetRandomWalkableGrassNode(), Ref<PathNode>(Cell("R2C1")));
        EXPECT_FALSE(grid.GetRandomWalkableNode()->Blocked());
    }
}

} // namespace
