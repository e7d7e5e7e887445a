/*
 * Turns a start cell and a few control points into a full walk over the grid. `MakeActualPath`
 * rebuilds `_path` from scratch on each call, alternating control points with the cells that the
 * grid puts between them.
 */
#include "game/renovation/yard/PredefinedPath.h"

#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"

REGISTER_COMPONENT(PredefinedPath);

void PredefinedPath::Describe(Schema<PredefinedPath>& schema) {
    schema.Field("pathColor", &PredefinedPath::_pathColor);
    schema.Field("controlPath", &PredefinedPath::_controlPath);
}

std::vector<Ref<PathNode>> PredefinedPath::GetControlPath() const {
    // Control points left unset are passed on as null entries, so callers have to check for them.
    std::vector<Ref<PathNode>> points{GetComponent<PathNode>()};
    points.insert(points.end(), _controlPath.begin(), _controlPath.end());
    return points;
}

const PathNodeList& PredefinedPath::MakeActualPath() {
    const Ref<PathNode> start = GetComponent<PathNode>();
    _path = PathNodeList();
    _path.Add(start);
    // The grid is looked up among the object's parents; without one, no control point is added to
    // the walk.
    const Ref<AStar> grid = GetObject().GetComponentInParents<AStar>();
    if (!grid || !start) {
        return _path;
    }
    if (!_controlPath.empty() && _controlPath.front()) {
        grid->GetNodesBetween(*start, *_controlPath.front(), _path);
    }
    for (std::size_t i = 0; i < _controlPath.size(); ++i) {
        if (_controlPath[i]) {
            _path.Add(_controlPath[i]);
        }
        // For control points A and B the order is start, cells up to A, A, cells up to B, B. An
        // unset point is skipped and its neighbours are not joined: A, null, B adds A and then B
        // with nothing between.
        if (i + 1 < _controlPath.size() && _controlPath[i] && _controlPath[i + 1]) {
            grid->GetNodesBetween(*_controlPath[i], *_controlPath[i + 1], _path);
        }
    }
    return _path;
}
