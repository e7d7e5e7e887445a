#pragma once

#include "engine/core/Color.h"
#include "engine/core/Roster.h"
#include "game/renovation/yard/PathNode.h"

#include <vector>

class CharacterPathController;

/// One walkable ground of the house view: cells in rows and columns, read from the `PathNode`s below this object.
/// It keeps the list of walkable cells in step with blocking, the connectors to other grids, the expanded
/// predefined paths and the characters on it. It keeps no search state: each follower owns its own (`PathSearch`).
///
/// Look-ups answer none when nothing qualifies. "Nearest" is the least squared distance in the world's x and y, and
/// the earliest entry of the list searched wins a tie.
class AStar final : public Component {
public:
    /// The cost of a step along a row or a column, and of a diagonal one.
    static constexpr int StraightCost = 10;
    static constexpr int DiagonalCost = 14;

    static inline Roster<AStar> Enabled;

    static void Describe(Schema<AStar>& schema);

    float NodeSize() const { return _nodeSize; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depths() const { return _depths; }
    const std::vector<Color>& DepthColor() const { return _depthColor; }
    const std::vector<PathNodeList>& NodeGrid() const { return _nodeGrid; }
    const std::vector<Ref<CharacterPathController>>& Characters() const { return _characters; }
    bool DrawDebugGrid() const { return _drawDebugGrid; }
    bool EditNodes() const { return _editNodes; }
    GridEditMode EditMode() const { return _editMode; }
    const std::vector<Ref<PathNode>>& OpenNodes() const { return _openNodes; }
    const std::vector<Ref<PathNode>>& Connections() const { return _connections; }
    const std::vector<PathNodeList>& PredefinedPaths() const { return _predfinedPaths; }

    Ref<PathNode> HighlightNode;
    /// Social zones in which a conversation is running.
    std::vector<int> BusyZones;

    // Blocking. Blocking makes every attached character look again at its path; unblocking does not.
    void BlockNode(PathNode& node);
    void BlockNodes(const std::vector<Ref<PathNode>>& nodes);
    void UnblockNode(PathNode& node);
    void UnblockNodes(const std::vector<Ref<PathNode>>& nodes);
    /// Blocks, column by column, each open cell that has no open neighbour along a row or a column.
    void ValidateNodes();
    bool CheckReachable(const PathNode& node) const;
    void CheckAllPaths();

    void AddCharacter(CharacterPathController& character);
    void RemoveCharacter(CharacterPathController& character);
    bool IsAttached(const CharacterPathController& character) const;

    // Neighbours and costs.
    std::vector<Ref<PathNode>> GetAdjacentNodes(const PathNode& node, bool allowDiagonal) const;
    /// The eight surrounding cells that exist, blocked ones included.
    std::vector<Ref<PathNode>> GetAllAdjacentNodes(const PathNode& node) const;
    /// The open neighbours, diagonals included, on which a predefined path starts.
    std::vector<Ref<PathNode>> GetAdjacentPaths(const PathNode& node) const;
    static int GetCost(const PathNode& a, const PathNode& b);
    static int GetManhattanCost(const PathNode& a, const PathNode& b);
    static CharacterDirection DirectionToNode(const PathNode& from, const PathNode& to);

    // Look-ups.
    Ref<PathNode> GetNode(int row, int column) const;
    Vec2 GetPosition2D(int row, int column) const;
    bool Contains(const PathNode& node) const;
    Ref<PathNode> GetNearestWalkableNode(float x, float y) const;
    static Ref<PathNode> GetNearestWalkableNode(float x, float y, const std::vector<Ref<PathNode>>& nodes);
    /// The nearest walkable cell of every grid in the scenes.
    static Ref<PathNode> GetClosestGridNode(float x, float y);
    /// The nearest of this grid's connectors that lead to the target grid.
    Ref<PathNode> GetConnection(const AStar& targetGrid, float x, float y) const;
    Ref<PathNode> GetFirstNode() const;
    Ref<PathNode> GetLeftNode(const PathNode& node) const;
    Ref<PathNode> GetRightNode(const PathNode& node) const;
    Ref<PathNode> GetUpNode(const PathNode& node) const;
    Ref<PathNode> GetDownNode(const PathNode& node) const;
    Ref<PathNode> GetRandomWalkableNode() const;
    Ref<PathNode> GetRandomWalkableGrassNode() const;
    /// None when the grid has no predefined path.
    const PathNodeList* GetRandomPredfinedPath() const;
    /// Appends the cells on the straight line between two cells, the two ends left out, except that a diagonal
    /// includes its start.
    void GetNodesBetween(const PathNode& start, const PathNode& end, PathNodeList& list) const;

    // Other characters.
    bool WillNodeBeWalked(const PathNode& node) const;
    std::vector<Ref<CharacterPathController>> WillNodeBeBlocked(const CharacterPathController& character) const;
    std::vector<Ref<CharacterPathController>> GetCharactersInRange(const CharacterPathController& character,
                                                                   float range) const;

    void OnCreate() override;
    void OnEnable() override { Enabled.Add(this); }
    void OnDisable() override { Enabled.Remove(this); }
    void Validate() const override;

private:
    void LayOutCells();
    /// The walkable list, the connectors and the expanded predefined paths.
    void GatherCells();
    void RemoveFromWalkable(const PathNode& node);
    /// The first open cell from the cell toward one side, the cell itself left out.
    Ref<PathNode> ScanFrom(const PathNode& node, int rowStep, int columnStep) const;
    bool IsOpen(int row, int column) const;

    float _nodeSize = 1;
    int _width = 0;
    int _height = 0;
    int _depths = 7;
    Color _nodeColor;
    Color _blockedColor;
    Color _grassColor;
    Color _roadColor;
    Color _talkColor;
    Color _highlightColor;
    std::vector<Color> _depthColor;
    bool _drawDebugGrid = false;
    bool _editNodes = false;
    GridEditMode _editMode = GridEditMode::Blocked;

    std::vector<PathNodeList> _nodeGrid;
    std::vector<Ref<CharacterPathController>> _characters;
    /// The character list counts as made once a character has been attached.
    bool _charactersMade = false;
    std::vector<Ref<PathNode>> _openNodes;
    std::vector<Ref<PathNode>> _connections;
    std::vector<PathNodeList> _predfinedPaths;
};
