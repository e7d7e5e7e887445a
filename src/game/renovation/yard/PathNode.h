#pragma once

#include "engine/scene/Component.h"
#include "game/renovation/yard/CharacterActionTrigger.h"
#include "game/renovation/yard/YardTypes.h"

#include <vector>

class AStar;
class PredefinedPath;

/// What the editor's display of a grid shows.
enum class GridEditMode { Blocked, Depth, Grass, Road, Talk };

/// One cell of a yard grid: where it lies in its grid, whether anyone may enter it, what ground it is, which
/// conversation zone and drawing depth it belongs to, the predefined walks that start on it, and, for a connector,
/// the cell of another grid that it leads to.
///
/// `Blocked` changes only through the grid's blocking operations, which keep its walkable list in step.
class PathNode final : public Component {
public:
    /// No conversation zone.
    static constexpr int NoSocialZone = -1;

    static void Describe(Schema<PathNode>& schema);

    Ref<AStar> Grid() const { return _grid; }
    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    bool Grass() const { return _grass; }
    bool Road() const { return _road; }
    int SocialZone() const { return _socialZone; }
    int Row() const { return _row; }
    int Column() const { return _column; }
    /// Renderers on this cell draw in the sorting layer "HouseDepth" followed by this number.
    int Depth() const { return _depth; }
    const std::vector<Ref<PredefinedPath>>& Paths() const { return _predefinedPaths; }
    bool IsConnector() const { return _isConnector; }
    /// The cell of the other grid that this connector leads to; none for a plain cell.
    Ref<PathNode> GridConnection() const { return _gridConnection; }
    CharacterDirection ConnectionDirection() const { return _connectionDirection; }
    Vec2 Position2D() const { return GetObject().Position(); }
    /// The action this cell offers, if any.
    CharacterActionTrigger& Trigger() { return _trigger; }
    const CharacterActionTrigger& Trigger() const { return _trigger; }

    /// A cell takes its grid from its parents when the scene does not name it.
    void OnCreate() override;

private:
    Ref<AStar> _grid;
    bool _blocked = false;
    bool _grass = false;
    bool _road = false;
    int _socialZone = NoSocialZone;
    int _row = 0;
    int _column = 0;
    int _depth = 0;
    std::vector<Ref<PredefinedPath>> _predefinedPaths;
    bool _isConnector = false;
    Ref<PathNode> _gridConnection;
    CharacterDirection _connectionDirection = CharacterDirection::Left;
    CharacterActionTrigger _trigger;
};

/// A plain list of cells: one row of a grid, or one expanded predefined path from its start.
class PathNodeList {
public:
    PathNodeList() = default;
    explicit PathNodeList(std::vector<Ref<PathNode>> nodes) : _nodes(std::move(nodes)) {}

    int Count() const { return int(_nodes.size()); }
    Ref<PathNode>& operator[](int index) { return _nodes.at(index); }
    const Ref<PathNode>& operator[](int index) const { return _nodes.at(index); }
    void Add(Ref<PathNode> node) { _nodes.push_back(node); }
    bool Contains(const PathNode& node) const;
    const std::vector<Ref<PathNode>>& Nodes() const { return _nodes; }

private:
    std::vector<Ref<PathNode>> _nodes;
};
