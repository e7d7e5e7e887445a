/*
 * Runs an A* search over the cells of a grid and leaves the route in `_myPath`, destination first.
 * `FindPath` wipes the previous search, then loops: `Close` settles the current cell, `Expand`
 * opens its unseen neighbours, and `GetClosestF` picks the next cell. Once the destination is
 * closed, `TracePath` follows the parent links back to the start. A cell sits in at most one of
 * the open, closed and path lists, because it is released from the others before it is added.
 */
#include "game/renovation/yard/PathSearch.h"

#include "engine/core/Log.h"
#include "game/renovation/yard/AStar.h"

namespace {

// Cells are matched by address, so two cells with equal coordinates still count as different. The
// scan is linear in the length of the list.
bool Holds(const std::vector<Ref<PathNode>>& list, const PathNode& node) {
    return std::ranges::any_of(list, [&node](const Ref<PathNode>& each) { return each.Get() == &node; });
}

} // namespace

// Null means the last search never reached the cell. The pointer leads into `_nodeData`, so it
// must not be kept past the next search, which clears that map.
const PathNodeData* PathSearch::DataOf(const PathNode& node) const {
    const auto found = _nodeData.find(&node);
    return found == _nodeData.end() ? nullptr : &found->second;
}

bool PathSearch::FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to) {
    _aStar = grid;
    _currentNode = from;
    _destinationNode = to;
    return FindPath();
}

void PathSearch::Release(std::vector<Ref<PathNode>>& list, const PathNode& node) {
    std::erase_if(list, [&node](const Ref<PathNode>& each) { return each.Get() == &node; });
}

// The node must not be a reference to an element of these lists, since erasing would shift or
// destroy it. `FindPath` passes its own local handle, which also keeps the cell alive.
void PathSearch::Close(const Ref<PathNode>& node) {
    Release(_closedNodes, *node);
    Release(_openNodes, *node);
    Release(_myPath, *node);
    _closedNodes.push_back(node);
}

void PathSearch::Expand(const Ref<PathNode>& node) {
    const int gScore = _nodeData[node.Get()].GScore;
    for (const Ref<PathNode>& neighbour : _aStar->GetAdjacentNodes(*node, _allowDiagonal)) {
        if (Holds(_closedNodes, *neighbour) || Holds(_openNodes, *neighbour)) {
            // The first cell that opened a node stays its parent, even when a later route is cheaper.
            continue;
        }
        Release(_myPath, *neighbour);
        _openNodes.push_back(neighbour);
        _nodeData[neighbour.Get()] = {.Parent = node,
                                      .GScore = gScore + AStar::GetCost(*node, *neighbour),
                                      .HScore = AStar::GetManhattanCost(*neighbour, *_destinationNode)};
    }
}

void PathSearch::TracePath() {
    _openNodes.clear();
    Ref<PathNode> cell = _destinationNode;
    // A route from A over B to C is stored as C, B, A. When start and destination are the same
    // cell, the path is that one cell.
    while (cell) {
        Release(_closedNodes, *cell);
        Release(_openNodes, *cell);
        Release(_myPath, *cell);
        _myPath.push_back(cell);
        if (cell == _currentNode) {
            break;
        }
        cell = _nodeData[cell.Get()].Parent;
    }
    _closedNodes.clear();
}

Ref<PathNode> PathSearch::GetClosestF() const {
    Ref<PathNode> best;
    int bestScore = 0;
    for (const Ref<PathNode>& node : _openNodes) {
        const PathNodeData* data = DataOf(*node);
        const int score = data ? data->FScore() : 0;
        // The test for an empty `best` lets the first cell in whatever its score. With scores 7,
        // 5, 5 the second cell wins, because the comparison is strict.
        if (!best || score < bestScore) {
            best = node;
            bestScore = score;
        }
    }
    return best;
}

bool PathSearch::FindPath() {
    _myPath.clear();
    _openNodes.clear();
    _closedNodes.clear();
    _nodeData.clear();
    // Set before the inputs are checked, so it tells that a search was asked for, not that one
    // succeeded.
    _initialized = true;
    if (!_aStar || !_currentNode || !_destinationNode) {
        return false;
    }
    // The start gets no parent, and being closed first it is never reopened, so its record stays
    // the end of every chain of parents.
    _nodeData[_currentNode.Get()] = {.GScore = 0, .HScore = AStar::GetManhattanCost(*_currentNode, *_destinationNode)};
    Ref<PathNode> current = _currentNode;
    while (true) {
        Close(current);
        Expand(current);
        // The test is on the closed list: a destination that has merely been opened may still have
        // cheaper open cells ahead of it.
        if (Holds(_closedNodes, *_destinationNode)) {
            TracePath();
            return true;
        }
        current = GetClosestF();
        // Nothing is left to open, so the destination cannot be reached. The path stays empty,
        // while the closed list keeps the cells that were reached.
        if (!current) {
            if (warningNamesGrid) {
                Log::Warning("You Can't Get There From Here! R: {} C: {} Grid: {}", _destinationNode->Row(),
                             _destinationNode->Column(), _aStar->GetObject().Name());
            } else {
                Log::Warning("You Can't Get There From Here! R: {} C: {}", _destinationNode->Row(),
                             _destinationNode->Column());
            }
            return false;
        }
    }
}
