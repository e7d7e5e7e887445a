#pragma once

#include "engine/scene/Component.h"
#include "game/renovation/yard/PathSearch.h"

/// The path search of a prop that walks the grid by itself, such as a turtle: its own lists, as every follower has.
class PathFinder final : public Component {
public:
    static void Describe(Schema<PathFinder>& schema);

    /// Searches from one cell to another. The last flag is not used: the editor's `allowDiagonal` decides.
    bool FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to, bool allowDiagonal = false);

    /// Destination first: the last entry is where the walker stands, the one before it the next cell.
    std::vector<Ref<PathNode>>& MyPath() { return _search.Path(); }
    /// The cell has been reached and leaves the path.
    void ReleaseNode(const PathNode& node);

    bool HasPath = false;

    void OnCreate() override;

private:
    Ref<AStar> _aStar;
    bool _allowDiagonal = false;
    PathSearch _search;
};
