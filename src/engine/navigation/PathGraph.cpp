/*
 * Finds walking paths over a grid cut from an outline and its obstacles. `FindPath` lays out the
 * grid on first use, moves both ends to open ground, searches the cells and straightens the
 * result. All of this happens in the object's own space; only `FindPath` converts from and to the
 * world. `_open` is filled once and holds one flag per cell, row by row, as `IndexOf` counts them.
 */
#include "engine/navigation/PathGraph.h"

#include "engine/core/Roster.h"
#include "engine/input/Shape.h"
#include "engine/scene/Schema.h"

#include <limits>
#include <queue>

REGISTER_COMPONENT(PathGraph);

namespace {

Roster<PathGraph> graphs;

constexpr float MaxCells = 1'000'000;
constexpr float Unreached = std::numeric_limits<float>::infinity();
constexpr std::array<Int2, 8> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

Shape PolygonOf(std::span<const Vec2> corners) {
    Shape shape;
    shape.SetPolygon(corners, {});
    return shape;
}

} // namespace

void PathGraph::Describe(Schema<PathGraph>& schema) {
    schema.Required("name", &PathGraph::_name);
    schema.Required("outline", &PathGraph::_outline);
    schema.Field("obstacles", &PathGraph::_obstacles);
    schema.Field("cellSize", &PathGraph::_cellSize);
}

void PathGraph::Validate() const {
    const auto isPolygon = [](const std::vector<Vec2>& corners) { return corners.size() >= 3; };
    if (!isPolygon(_outline) || !std::ranges::all_of(_obstacles, isPolygon)) {
        throw std::invalid_argument("the outline and each obstacle need three corners");
    }
    // A cell size of zero only makes this float division infinite or NaN, and the test below
    // rejects it. An outline of 50 by 40 with cells of 0.1 gives about 500 * 400 = 200,000 cells.
    const Vec2 cells = PolygonOf(_outline).Bounds().Size() / _cellSize;
    if (_cellSize <= 0 || cells.x * cells.y > MaxCells) {
        throw std::invalid_argument("the cells are too small for this outline");
    }
}

void PathGraph::OnEnable() {
    graphs.Add(this);
}

void PathGraph::OnDisable() {
    graphs.Remove(this);
}

Ref<PathGraph> PathGraph::Find(std::string_view name) {
    return graphs.FindIf([name](const PathGraph& graph) { return graph._name == name; });
}

std::vector<Vec3> PathGraph::FindPath(Vec3 from, Vec3 to) {
    if (_open.empty()) {
        LayOutCells();
    }
    const std::optional<Vec2> start = NearestOpen(GetObject().ToLocal(from));
    const std::optional<Vec2> goal = NearestOpen(GetObject().ToLocal(to));
    std::vector<Vec2> points = start && goal ? SearchCells(CellAt(*start), CellAt(*goal)) : std::vector<Vec2>();
    if (points.empty()) {
        return {};
    }
    // The search yields cell centres, so the exact ends are added around them. Ends that share a
    // cell still give one centre, which sets them apart from having no way.
    points.insert(points.begin(), *start);
    points.push_back(*goal);

    std::vector<Vec3> path;
    for (const Vec2 point : PullTaut(points)) {
        // Every waypoint takes the height of the start.
        path.emplace_back(GetObject().ToWorld(point), from.z);
    }
    return path;
}

void PathGraph::LayOutCells() {
    const Shape ground = PolygonOf(_outline);
    std::vector<Shape> obstacles;
    std::ranges::transform(_obstacles, std::back_inserter(obstacles), PolygonOf);

    _corner = ground.Bounds().min;
    // Rounding up keeps the last partial column: a width of 1.05 with cells of 0.1 gives 11.
    _cellCount = glm::ceil(ground.Bounds().Size() / _cellSize);
    for (int index = 0; index < _cellCount.x * _cellCount.y; ++index) {
        const Vec2 centre = CentreOf(CellOf(index));
        const auto covers = [centre](const Shape& shape) { return shape.Contains(centre); };
        // The centre alone decides, so a cell that an obstacle covers only in part can be open.
        _open.push_back(covers(ground) && std::ranges::none_of(obstacles, covers));
    }
}

bool PathGraph::IsOpen(Int2 cell) const {
    // The range is checked before the index is computed, because x = -1 would otherwise land in
    // the row before.
    return cell.x >= 0 && cell.y >= 0 && cell.x < _cellCount.x && cell.y < _cellCount.y && _open[IndexOf(cell)];
}

std::optional<Vec2> PathGraph::NearestOpen(Vec2 point) const {
    if (IsOpen(CellAt(point))) {
        return point;
    }
    std::optional<Vec2> nearest;
    // Looks through the whole grid, which happens only for a point off the ground. Without any
    // open cell the result stays empty.
    for (int index = 0; index < std::ssize(_open); ++index) {
        const Vec2 centre = CentreOf(CellOf(index));
        if (_open[index] && (!nearest || glm::distance(centre, point) < glm::distance(*nearest, point))) {
            nearest = centre;
        }
    }
    return nearest;
}

/// A* from the goal, so that following the links afterwards gives the cells' centres in walking order.
std::vector<Vec2> PathGraph::SearchCells(Int2 start, Int2 goal) const {
    using Candidate = std::pair<float, int>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;
    std::vector<float> cost(_open.size(), Unreached);
    std::vector<int> towardGoal(_open.size(), -1);

    cost[IndexOf(goal)] = 0;
    frontier.emplace(0, IndexOf(goal));
    // The start is left in the frontier when reached, so an empty frontier afterwards means that
    // there is no way.
    while (!frontier.empty() && frontier.top().second != IndexOf(start)) {
        const int index = frontier.top().second;
        frontier.pop();
        for (const Int2 cell = CellOf(index); const Int2 step : Steps) {
            const Int2 next = cell + step;
            // A cell may be queued more than once. A stale entry reads the current best cost, so
            // it improves nothing.
            const float nextCost = cost[index] + glm::length(Vec2(step));
            // A diagonal needs both cells beside it open: from (2, 2) to (3, 3) those are (3, 2)
            // and (2, 3). For a straight step they are just the cell and its neighbour.
            const bool cutsCorner = !IsOpen({next.x, cell.y}) || !IsOpen({cell.x, next.y});
            if (IsOpen(next) && !cutsCorner && nextCost < cost[IndexOf(next)]) {
                cost[IndexOf(next)] = nextCost;
                towardGoal[IndexOf(next)] = index;
                // The straight distance is never more than the remaining cost, so the first
                // arrival at the start is the cheapest.
                frontier.emplace(nextCost + glm::distance(Vec2(next), Vec2(start)), IndexOf(next));
            }
        }
    }

    std::vector<Vec2> centres;
    // The goal keeps its link of -1, which ends the walk.
    for (int index = frontier.empty() ? -1 : IndexOf(start); index >= 0; index = towardGoal[index]) {
        centres.push_back(CentreOf(CellOf(index)));
    }
    return centres;
}

bool PathGraph::IsClearBetween(Vec2 from, Vec2 to) const {
    constexpr float ProbesPerCell = 4;
    for (Vec2 probe = from; probe != to; probe = MoveTowards(probe, to, _cellSize / ProbesPerCell)) {
        if (!IsOpen(CellAt(probe))) {
            return false;
        }
    }
    return true;
}

/// Drops every point that the walker can see past.
std::vector<Vec2> PathGraph::PullTaut(const std::vector<Vec2>& points) const {
    std::vector<Vec2> taut{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        // For A, B, C, D with A to C clear and A to D blocked, B is dropped and C is kept.
        if (!IsClearBetween(taut.back(), points[i + 1])) {
            taut.push_back(points[i]);
        }
    }
    taut.push_back(points.back());
    return taut;
}
