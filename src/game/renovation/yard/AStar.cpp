/*
 * Builds a grid of cells from the nodes below its object and answers questions about it:
 * neighbours, step costs, nearest or random open cells, and characters in the way. LayOutCells
 * fills _nodeGrid first, then GatherCells derives the open list, connectors and expanded paths
 * from it. Blocking later changes both a cell's flag and the open list, which must agree, and then
 * has the attached characters check their paths. Positions without a cell stay null, so look-ups
 * can answer none. A character's path is read from the back: its last entry is the cell it walks
 * to next.
 */
#include "game/renovation/yard/AStar.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/PredefinedPath.h"

#include <cmath>
#include <limits>
#include <stdexcept>

REGISTER_COMPONENT(AStar);

namespace {

// Enough for comparing distances, as squaring keeps their order and saves the root. Travel times
// need the true length from Distance.
float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

float Distance(const PathNode& a, const PathNode& b) {
    return std::sqrt(SquaredDistance(a.Position2D(), b.Position2D()));
}

// Compares identity, not row and column, since cells of different grids can share the same
// coordinates.
bool IsSame(const Ref<PathNode>& ref, const PathNode& node) {
    return ref.Get() == &node;
}

template <class List>
auto PickUniformly(const List& list) -> decltype(&list.front()) {
    // The index is valid only if the integer Range leaves out its upper bound: three entries must
    // give 0, 1 or 2. The result points into the list, so it must not outlive the list or a change
    // to it.
    return list.empty() ? nullptr : &list[std::size_t(Random::Shared().Range(0, int(list.size())))];
}

} // namespace

void AStar::Describe(Schema<AStar>& schema) {
    schema.Field("nodeSize", &AStar::_nodeSize);
    schema.Required("width", &AStar::_width);
    schema.Required("height", &AStar::_height);
    schema.Field("depths", &AStar::_depths);
    schema.Field("nodeColor", &AStar::_nodeColor);
    schema.Field("blockedColor", &AStar::_blockedColor);
    schema.Field("grassColor", &AStar::_grassColor);
    schema.Field("roadColor", &AStar::_roadColor);
    schema.Field("talkColor", &AStar::_talkColor);
    schema.Field("highlightColor", &AStar::_highlightColor);
    schema.Field("depthColor", &AStar::_depthColor);
    schema.Field("drawDebugGrid", &AStar::_drawDebugGrid);
    schema.Field("editNodes", &AStar::_editNodes);
    schema.Field("editMode", &AStar::_editMode);
}

void AStar::Validate() const {
    if (_width <= 0 || _height <= 0) {
        throw std::invalid_argument("a grid needs at least one row and one column");
    }
}

void AStar::OnCreate() {
    // Before any character starts, whatever the order of the scene.
    LayOutCells();
    // Reads the grid that LayOutCells has just filled, so the two calls can't be swapped.
    GatherCells();
}

void AStar::LayOutCells() {
    // Starts with every position null, in _height rows of _width. Positions that no node claims
    // stay that way, which is why readers of the grid test for null.
    _nodeGrid.assign(std::size_t(_height), PathNodeList(std::vector<Ref<PathNode>>(std::size_t(_width))));
    // Inactive nodes are included, so a cell below a switched-off object still has its place. If
    // two nodes claim the same row and column, the later one replaces the earlier.
    for (const Ref<PathNode>& node : GetObject().GetComponentsInChildren<PathNode>(Include::Inactive)) {
        // Without this test a misplaced node would index past the rows or columns. It is reported
        // and left out, and the rest of the grid is still built.
        if (node->Row() < 0 || node->Row() >= _height || node->Column() < 0 || node->Column() >= _width) {
            Log::Error("The cell \"{}\" lies outside its grid of {} rows and {} columns", node->GetObject().Path(),
                       _height, _width);
            continue;
        }
        _nodeGrid[node->Row()][node->Column()] = node;
    }
}

// Rebuilds the derived lists from scratch, row by row and left to right. That order decides which
// cell wins a tie for nearest.
void AStar::GatherCells() {
    _openNodes.clear();
    _predfinedPaths.clear();
    _connections.clear();
    BusyZones.clear();
    for (const PathNodeList& row : _nodeGrid) {
        for (const Ref<PathNode>& node : row.Nodes()) {
            if (!node) {
                continue;
            }
            if (!node->Blocked()) {
                _openNodes.push_back(node);
            }
            // Paths and connectors are gathered from blocked cells too. The paths are expanded
            // once here, and later blocking or unblocking leaves these lists as they are.
            for (const Ref<PredefinedPath>& path : node->Paths()) {
                if (path) {
                    _predfinedPaths.push_back(path->MakeActualPath());
                }
            }
            if (node->IsConnector()) {
                _connections.push_back(node);
            }
        }
    }
}

// Blocking

void AStar::RemoveFromWalkable(const PathNode& node) {
    std::erase_if(_openNodes, [&node](const Ref<PathNode>& each) { return IsSame(each, node); });
}

// The flag and the open list change before the characters look at their paths, so that they see
// the cell as blocked in both. Setting the flag directly on a cell would leave it in the open
// list.
void AStar::BlockNode(PathNode& node) {
    node.SetBlocked(true);
    RemoveFromWalkable(node);
    CheckAllPaths();
}

// Blocks the whole batch before a single check, so characters judge their paths against the final
// state and not once per cell. The entries must not be null.
void AStar::BlockNodes(const std::vector<Ref<PathNode>>& nodes) {
    for (const Ref<PathNode>& node : nodes) {
        node->SetBlocked(true);
        RemoveFromWalkable(*node);
    }
    CheckAllPaths();
}

void AStar::UnblockNode(PathNode& node) {
    node.SetBlocked(false);
    // Unblocking an already open cell must not list it twice, or random picks would favour it. A
    // reopened cell goes to the end of the list, so it loses ties for nearest to the cells before
    // it.
    if (std::ranges::none_of(_openNodes, [&node](const Ref<PathNode>& each) { return IsSame(each, node); })) {
        _openNodes.emplace_back(node);
    }
}

void AStar::UnblockNodes(const std::vector<Ref<PathNode>>& nodes) {
    for (const Ref<PathNode>& node : nodes) {
        UnblockNode(*node);
    }
}

void AStar::CheckAllPaths() {
    // Walks a copy, so a character that attaches or detaches during its check can't invalidate the
    // loop.
    for (const Ref<CharacterPathController>& character : std::vector(_characters)) {
        if (character) {
            character->CheckPath();
        }
    }
}

void AStar::ValidateNodes() {
    for (int column = 0; column < _width; ++column) {
        for (int row = 0; row < _height; ++row) {
            const Ref<PathNode> node = GetNode(row, column);
            // One pass is enough: a cell blocked here has no open neighbour along a row or column,
            // so blocking it takes nothing from another open cell. Two open cells side by side
            // both stay open, even if they are cut off from the rest.
            if (node && !node->Blocked() && !CheckReachable(*node)) {
                BlockNode(*node);
            }
        }
    }
}

bool AStar::CheckReachable(const PathNode& node) const {
    return !GetAdjacentNodes(node, false).empty();
}

// Characters

bool AStar::IsAttached(const CharacterPathController& character) const {
    return std::ranges::any_of(_characters, [&character](const auto& each) { return each.Get() == &character; });
}

void AStar::AddCharacter(CharacterPathController& character) {
    // A second entry would make the same character check its path twice on each change.
    if (IsAttached(character)) {
        Log::Warning("{} is already attached to this grid", character.CharacterName());
        return;
    }
    _characters.emplace_back(character);
    _charactersMade = true;
}

void AStar::RemoveCharacter(CharacterPathController& character) {
    // The flag stays set after the last character leaves, so this tells a grid that has had no
    // character at all from one where this character isn't listed. Both cases only warn.
    if (!_charactersMade) {
        Log::Warning("Character {} is trying to detach from non existent group.", character.CharacterName());
    } else if (!IsAttached(character)) {
        Log::Warning("Trying to remove {} from the grid but they are not attached to it", character.CharacterName());
    } else {
        std::erase_if(_characters, [&character](const auto& each) { return each.Get() == &character; });
    }
}

// Neighbours and costs

bool AStar::IsOpen(int row, int column) const {
    const Ref<PathNode> node = GetNode(row, column);
    return node && !node->Blocked();
}

// Leaves out the cell itself, blocked cells and empty positions. Without diagonals the order is
// up, down, left, right; with them it runs row by row through the surrounding square.
std::vector<Ref<PathNode>> AStar::GetAdjacentNodes(const PathNode& node, bool allowDiagonal) const {
    std::vector<Ref<PathNode>> adjacent;
    const int row = node.Row();
    const int column = node.Column();
    const auto take = [&](int r, int c) {
        const Ref<PathNode> candidate = GetNode(r, c);
        if (candidate && candidate.Get() != &node && !candidate->Blocked()) {
            adjacent.push_back(candidate);
        }
    };
    if (!allowDiagonal) {
        if (row > 0) {
            take(row - 1, column);
        }
        if (row < _height - 1) {
            take(row + 1, column);
        }
        if (column > 0) {
            take(row, column - 1);
        }
        if (column < _width - 1) {
            take(row, column + 1);
        }
        return adjacent;
    }
    // The square may reach over the edge, where GetNode answers none. For the cell at row 0,
    // column 0, five of the nine positions fall outside, leaving three neighbours at most. A
    // diagonal counts even when the cells on both sides of it are blocked.
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            take(r, c);
        }
    }
    return adjacent;
}

std::vector<Ref<PathNode>> AStar::GetAllAdjacentNodes(const PathNode& node) const {
    std::vector<Ref<PathNode>> adjacent;
    for (int r = node.Row() - 1; r <= node.Row() + 1; ++r) {
        for (int c = node.Column() - 1; c <= node.Column() + 1; ++c) {
            if (const Ref<PathNode> candidate = GetNode(r, c); candidate && candidate.Get() != &node) {
                adjacent.push_back(candidate);
            }
        }
    }
    return adjacent;
}

std::vector<Ref<PathNode>> AStar::GetAdjacentPaths(const PathNode& node) const {
    std::vector<Ref<PathNode>> adjacent = GetAdjacentNodes(node, true);
    std::erase_if(adjacent, [](const Ref<PathNode>& each) { return each->Paths().empty(); });
    return adjacent;
}

// Meant for neighbouring cells: it looks only at whether a row or column is shared, so two cells
// five apart in one row also cost 10.
int AStar::GetCost(const PathNode& a, const PathNode& b) {
    return a.Row() == b.Row() || a.Column() == b.Column() ? StraightCost : DiagonalCost;
}

// Counts rows and columns as straight steps, with no diagonals. From row 0, column 0 to row 2,
// column 3 it gives 5 * 10 = 50, whereas two diagonal steps and a straight one add up to 38.
int AStar::GetManhattanCost(const PathNode& a, const PathNode& b) {
    return (std::abs(a.Row() - b.Row()) + std::abs(a.Column() - b.Column())) * StraightCost;
}

CharacterDirection AStar::DirectionToNode(const PathNode& from, const PathNode& to) {
    // Rows grow downward. Up and down need a shared column, so a diagonal step reads as sideways:
    // from row 2, column 3 to row 3, column 4 is Right.
    if (from.Row() != to.Row() && from.Column() == to.Column()) {
        return to.Row() > from.Row() ? CharacterDirection::Down : CharacterDirection::Up;
    }
    return to.Column() > from.Column() ? CharacterDirection::Right : CharacterDirection::Left;
}

// Look-ups

Ref<PathNode> AStar::GetNode(int row, int column) const {
    // Tests against the grid as laid out, not _width and _height, so a call before OnCreate
    // answers none. The row is checked before it is used as an index.
    if (row < 0 || column < 0 || row >= int(_nodeGrid.size()) || column >= _nodeGrid[row].Count()) {
        return nullptr;
    }
    return _nodeGrid[row][column];
}

Vec2 AStar::GetPosition2D(int row, int column) const {
    const Ref<PathNode> node = GetNode(row, column);
    // A missing cell gives the origin, which is also a possible cell position; GetNode tells the
    // two apart.
    return node ? node->Position2D() : Vec2(0);
}

bool AStar::Contains(const PathNode& node) const {
    return std::ranges::any_of(_nodeGrid, [&node](const PathNodeList& row) { return row.Contains(node); });
}

Ref<PathNode> AStar::GetNearestWalkableNode(float x, float y) const {
    return GetNearestWalkableNode(x, y, _openNodes);
}

Ref<PathNode> AStar::GetNearestWalkableNode(float x, float y, const std::vector<Ref<PathNode>>& nodes) {
    Ref<PathNode> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<PathNode>& node : nodes) {
        if (!node) {
            continue;
        }
        // The strict comparison keeps the earlier of two equally near cells, and the infinite
        // start lets the first cell win. An empty list gives none.
        if (const float distance = SquaredDistance(node->Position2D(), {x, y}); distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

// Works in two rounds: each enabled grid offers its own nearest open cell, then the nearest of
// those offers wins. A grid without open cells offers nothing.
Ref<PathNode> AStar::GetClosestGridNode(float x, float y) {
    std::vector<Ref<PathNode>> nearest;
    Enabled.ForEach([&](AStar& grid) {
        if (const Ref<PathNode> node = grid.GetNearestWalkableNode(x, y)) {
            nearest.push_back(node);
        }
    });
    return GetNearestWalkableNode(x, y, nearest);
}

Ref<PathNode> AStar::GetConnection(const AStar& targetGrid, float x, float y) const {
    std::vector<Ref<PathNode>> leading;
    for (const Ref<PathNode>& connector : _connections) {
        // A connector qualifies when the cell it links to belongs to the target grid. Whether the
        // connector is blocked plays no part.
        if (connector && connector->GridConnection() && connector->GridConnection()->Grid().Get() == &targetGrid) {
            leading.push_back(connector);
        }
    }
    return GetNearestWalkableNode(x, y, leading);
}

// Scans the grid and not the open list, whose order changes once cells are reopened.
Ref<PathNode> AStar::GetFirstNode() const {
    for (const PathNodeList& row : _nodeGrid) {
        for (const Ref<PathNode>& node : row.Nodes()) {
            if (node && !node->Blocked()) {
                return node;
            }
        }
    }
    return nullptr;
}

// Passes over blocked cells and gaps: going left from column 4 with column 3 blocked and column 2
// open, it answers column 2. At least one step must be nonzero, or the walk could stay in place
// forever.
Ref<PathNode> AStar::ScanFrom(const PathNode& node, int rowStep, int columnStep) const {
    for (int row = node.Row() + rowStep, column = node.Column() + columnStep;
         row >= 0 && row < _height && column >= 0 && column < _width; row += rowStep, column += columnStep) {
        if (IsOpen(row, column)) {
            return GetNode(row, column);
        }
    }
    return nullptr;
}

Ref<PathNode> AStar::GetLeftNode(const PathNode& node) const {
    return ScanFrom(node, 0, -1);
}

Ref<PathNode> AStar::GetRightNode(const PathNode& node) const {
    return ScanFrom(node, 0, 1);
}

Ref<PathNode> AStar::GetUpNode(const PathNode& node) const {
    return ScanFrom(node, -1, 0);
}

Ref<PathNode> AStar::GetDownNode(const PathNode& node) const {
    return ScanFrom(node, 1, 0);
}

Ref<PathNode> AStar::GetRandomWalkableNode() const {
    const Ref<PathNode>* picked = PickUniformly(_openNodes);
    return picked ? *picked : nullptr;
}

Ref<PathNode> AStar::GetRandomWalkableGrassNode() const {
    std::vector<Ref<PathNode>> grass;
    std::ranges::copy_if(_openNodes, std::back_inserter(grass),
                         [](const Ref<PathNode>& each) { return each->Grass(); });
    const Ref<PathNode>* picked = PickUniformly(grass);
    // Copies the reference out, because the pointer leads into the local list that ends with this
    // call.
    return picked ? *picked : nullptr;
}

const PathNodeList* AStar::GetRandomPredfinedPath() const {
    return PickUniformly(_predfinedPaths);
}

// Handles rows, columns and exact diagonals. From row 2, column 5 to row 2, column 2 it adds
// columns 4 and 3; from row 1, column 1 to row 4, column 4 it adds the cells at 1, 2 and 3 of
// both. A line such as one row by two columns adds nothing. Blocked cells are added as well.
void AStar::GetNodesBetween(const PathNode& start, const PathNode& end, PathNodeList& list) const {
    const int rows = end.Row() - start.Row();
    const int columns = end.Column() - start.Column();
    const int rowStep = rows > 0 ? 1 : -1;
    const int columnStep = columns > 0 ? 1 : -1;
    if (rows == 0) {
        for (int column = start.Column() + columnStep; column != end.Column(); column += columnStep) {
            list.Add(GetNode(start.Row(), column));
        }
    } else if (columns == 0) {
        for (int row = start.Row() + rowStep; row != end.Row(); row += rowStep) {
            Log::Info("Adding Node {}", row);
            list.Add(GetNode(row, start.Column()));
        }
    } else if (std::abs(rows) != std::abs(columns)) {
        Log::Warning("Angle not supported no nodes added");
    } else {
        // From the start toward the end, whichever way the line runs, so that the walk never doubles back.
        for (int step = 0; step < std::abs(rows); ++step) {
            list.Add(GetNode(start.Row() + step * rowStep, start.Column() + step * columnStep));
        }
    }
}

// Other characters

bool AStar::WillNodeBeWalked(const PathNode& node) const {
    // Looks only at the next cell of each path, so a cell further along someone's way doesn't
    // count.
    return std::ranges::any_of(_characters, [&node](const Ref<CharacterPathController>& character) {
        return character && !character->Path().empty() && IsSame(character->Path().back(), node);
    });
}

std::vector<Ref<CharacterPathController>> AStar::WillNodeBeBlocked(const CharacterPathController& character) const {
    std::vector<Ref<CharacterPathController>> inTheWay;
    const std::vector<Ref<PathNode>>& path = character.Path();
    const Ref<PathNode> current = character.CurrentNode();
    if (path.empty() || !current) {
        return inTheWay;
    }
    // Pairs each watched cell with the length of the way to it, measured from the cell the
    // character is on.
    std::vector<std::pair<Ref<PathNode>, float>> watched{{path.back(), Distance(*current, *path.back())}};
    // The cell after next is watched only if the path goes on beyond it; with two cells left, the
    // last one is not. Its distance adds up both legs: with cells 1 apart, the two entries hold 1
    // and 2.
    if (path.size() >= 3) {
        const Ref<PathNode>& after = path[path.size() - 2];
        watched.emplace_back(after, watched.front().second + Distance(*path.back(), *after));
    }
    // Someone standing on the next cell and heading for the one after matches both watched cells;
    // the heading case asks here first, so it doesn't add them again.
    const auto listed = [&inTheWay](const CharacterPathController& other) {
        return std::ranges::any_of(inTheWay, [&other](const auto& each) { return each.Get() == &other; });
    };
    for (const auto& [cell, distance] : watched) {
        // Distance over speed: 2 units at a speed of 4 take half a second.
        const float time = distance / character.CurrentSpeed();
        for (const Ref<CharacterPathController>& other : _characters) {
            if (!other || other.Get() == &character) {
                continue;
            }
            if (other->CurrentNode() == cell) {
                inTheWay.push_back(other);
            } else if (!other->Path().empty() && other->Path().back() == cell && !listed(*other)) {
                // The other is heading next for the watched cell, so it is there before the checker can be.
                constexpr float OthersTime = 0;
                if (time > OthersTime) {
                    inTheWay.push_back(other);
                }
            }
        }
    }
    return inTheWay;
}

std::vector<Ref<CharacterPathController>> AStar::GetCharactersInRange(const CharacterPathController& character,
                                                                      float range) const {
    std::vector<Ref<CharacterPathController>> near;
    const Vec2 from = character.GetObject().Position();
    for (const Ref<CharacterPathController>& other : _characters) {
        if (other && other.Get() != &character &&
            SquaredDistance(other->GetObject().Position(), from) <= range * range) {
            near.push_back(other);
        }
    }
    return near;
}
