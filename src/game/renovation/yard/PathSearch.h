#pragma once

#include "game/renovation/yard/PathNode.h"

#include <unordered_map>
#include <vector>

/// The search record of one cell.
struct PathNodeData {
    Ref<PathNode> Parent;
    int GScore = 0;
    int HScore = 0;
    int FScore() const { return GScore + HScore; }
};

/// The A* search of one path follower, over one grid: its own open and closed lists, records and result, so that
/// followers never share state through the grid.
///
/// The path is stored destination first: its last entry is where the follower stands, and the one before it is the
/// next cell to walk to.
class PathSearch {
public:
    Ref<AStar> Grid() const { return _aStar; }
    void SetGrid(Ref<AStar> grid) { _aStar = grid; }
    Ref<PathNode> CurrentNode() const { return _currentNode; }
    void SetCurrentNode(Ref<PathNode> node) { _currentNode = node; }
    Ref<PathNode> DestinationNode() const { return _destinationNode; }
    void SetDestinationNode(Ref<PathNode> node) { _destinationNode = node; }
    bool AllowDiagonal() const { return _allowDiagonal; }
    void SetAllowDiagonal(bool allow) { _allowDiagonal = allow; }
    bool Initialized() const { return _initialized; }

    std::vector<Ref<PathNode>>& Path() { return _myPath; }
    const std::vector<Ref<PathNode>>& Path() const { return _myPath; }
    const std::vector<Ref<PathNode>>& OpenNodes() const { return _openNodes; }
    const std::vector<Ref<PathNode>>& ClosedNodes() const { return _closedNodes; }
    const PathNodeData* DataOf(const PathNode& node) const;

    /// Searches from one cell to another of a grid. True when a path was found; it is then in `Path`.
    bool FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to);
    /// Searches again from the current cell to the destination on the current grid.
    bool FindPath();

    /// The open cell of the lowest total score; the earliest opened wins a tie.
    Ref<PathNode> GetClosestF() const;

    /// Whether the warning of a failed search names the grid too.
    bool warningNamesGrid = true;

private:
    void Close(const Ref<PathNode>& node);
    void Expand(const Ref<PathNode>& node);
    void TracePath();
    static void Release(std::vector<Ref<PathNode>>& list, const PathNode& node);

    Ref<AStar> _aStar;
    Ref<PathNode> _currentNode;
    Ref<PathNode> _destinationNode;
    std::vector<Ref<PathNode>> _openNodes;
    std::vector<Ref<PathNode>> _closedNodes;
    std::vector<Ref<PathNode>> _myPath;
    std::unordered_map<const PathNode*, PathNodeData> _nodeData;
    bool _allowDiagonal = false;
    bool _initialized = false;
};
