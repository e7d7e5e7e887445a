#pragma once

#include "engine/scene/Component.h"

/// A named stretch of ground to walk on: an outline with obstacles cut out, in this object's space. It is searched
/// as a grid of square cells, laid out when first needed.
class PathGraph final : public Component {
public:
    static void Describe(Schema<PathGraph>& schema);

    /// The active graph of this name.
    static Ref<PathGraph> Find(std::string_view name);

    /// World points from the start to the end, straight wherever nothing is in the way. An end that is off the ground
    /// moves to the nearest place on it. Empty when there is no way.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

private:
    void LayOutCells();
    bool IsOpen(Int2 cell) const;
    int IndexOf(Int2 cell) const { return cell.y * _cellCount.x + cell.x; }
    Int2 CellOf(int index) const { return {index % _cellCount.x, index / _cellCount.x}; }
    Int2 CellAt(Vec2 point) const { return glm::floor((point - _corner) / _cellSize); }
    Vec2 CentreOf(Int2 cell) const { return _corner + (Vec2(cell) + 0.5f) * _cellSize; }

    std::optional<Vec2> NearestOpen(Vec2 point) const;
    std::vector<Vec2> SearchCells(Int2 start, Int2 goal) const;
    bool IsClearBetween(Vec2 from, Vec2 to) const;
    std::vector<Vec2> PullTaut(const std::vector<Vec2>& points) const;

    std::string _name;
    std::vector<Vec2> _outline;
    std::vector<std::vector<Vec2>> _obstacles;
    float _cellSize = 0.1f;

    Vec2 _corner{0};
    Int2 _cellCount{0};
    std::vector<bool> _open;
};
