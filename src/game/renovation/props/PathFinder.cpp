/*
 * Runs grid searches for one walker and keeps the found path in its own search object, from which
 * the walker drops the cells it has reached.
 */
#include "game/renovation/props/PathFinder.h"

#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"

REGISTER_COMPONENT(PathFinder);

void PathFinder::Describe(Schema<PathFinder>& schema) {
    schema.Field("aStar", &PathFinder::_aStar);
    schema.Field("allowDiagonal", &PathFinder::_allowDiagonal);
}

void PathFinder::OnCreate() {
    _search.warningNamesGrid = false;
}

bool PathFinder::FindPath(Ref<AStar> grid, Ref<PathNode> from, Ref<PathNode> to, bool /*allowDiagonal*/) {
    _aStar = grid;
    _search.SetAllowDiagonal(_allowDiagonal);
    HasPath = _search.FindPath(grid, from, to);
    return HasPath;
}

void PathFinder::ReleaseNode(const PathNode& node) {
    // Entries are compared by address, so each entry for this very cell goes, and an empty path
    // stays empty.
    std::erase_if(_search.Path(), [&node](const Ref<PathNode>& each) { return each.Get() == &node; });
}
