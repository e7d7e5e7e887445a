/*
 * Defers a path search to a routine and hands its result to the caller, with at most one search
 * pending.
 */
#include "engine/navigation/PathRequester.h"

#include "engine/navigation/PathGraph.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PathRequester);

void PathRequester::Describe(Schema<PathRequester>& schema) {
    schema.Field("graph", &PathRequester::_graphName);
}

void PathRequester::RequestPath(Vec3 from, Vec3 to, Callback<const PathResult&> answer) {
    const auto search = [from, to, answer, graph = PathGraph::Find(_graphName)] {
        std::vector<Vec3> waypoints = graph ? graph->FindPath(from, to) : std::vector<Vec3>();
        // Members are initialised in order, so emptiness is read before the waypoints are moved
        // out.
        answer({.error = waypoints.empty(), .waypoints = std::move(waypoints)});
    };
    _pending.Stop();
    _pending = Routines::CallAfter(0, {this, search});
}
