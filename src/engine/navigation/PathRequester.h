#pragma once

#include "engine/scene/Component.h"

struct PathResult {
    /// There is no such graph, or no way on it.
    bool error = false;
    std::vector<Vec3> waypoints;
};

/// Asks one named `PathGraph` for paths on behalf of a walker, which follows the waypoints itself.
class PathRequester final : public Component {
public:
    static void Describe(Schema<PathRequester>& schema);

    const std::string& GraphName() const { return _graphName; }
    void SetGraphName(std::string name) { _graphName = std::move(name); }

    /// Answers in a later frame. A request that has not been answered yet is dropped.
    void RequestPath(Vec3 from, Vec3 to, Callback<const PathResult&> answer);

private:
    std::string _graphName;
    RoutineHandle _pending;
};
