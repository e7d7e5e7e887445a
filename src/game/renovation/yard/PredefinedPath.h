#pragma once

#include "engine/core/Color.h"
#include "game/renovation/yard/PathNode.h"

/// A walk laid out in the editor that starts at the cell on the same object: control points joined by straight
/// lines (along a row, a column or at 45 degrees). The grid expands it into the cells walked when it loads.
class PredefinedPath final : public Component {
public:
    static void Describe(Schema<PredefinedPath>& schema);

    /// The expanded walk, start cell first; empty until `MakeActualPath` has run.
    const PathNodeList& Path() const { return _path; }
    Color PathColor() const { return _pathColor; }
    /// The start cell followed by the control points.
    std::vector<Ref<PathNode>> GetControlPath() const;
    std::vector<Ref<PathNode>> ControlPath() const { return GetControlPath(); }

    /// Expands the control points into every cell walked, into `Path`, and returns it.
    const PathNodeList& MakeActualPath();

private:
    Color _pathColor{0, 0, 1, 1};
    std::vector<Ref<PathNode>> _controlPath;
    PathNodeList _path;
};
