#pragma once

#include "engine/input/Raycaster.h"
#include "engine/scene/Layers.h"

class Canvas;

/// Which bodies shield the graphics behind them. There are no three-dimensional bodies, so `ThreeD` shields nothing.
enum class BlockingObjects { None, TwoD, ThreeD, All };

/// Lets the graphics of the canvas on its object take taps, along with those of nested canvases that have no ray
/// caster of their own.
class GraphicRaycaster : public Raycaster {
public:
    static void Describe(Schema<GraphicRaycaster>& schema);

    /// Only graphics on these layers are hit, and only colliders on them block.
    LayerMask BlockingMask() const { return _blockingMask; }
    void SetBlockingMask(LayerMask mask) { _blockingMask = mask; }

    void Raycast(Vec2 screenPosition, std::vector<Hit>& hits) override;

private:
    struct Search;

    void SearchCanvas(const Canvas& canvas, Vec2 screenPosition, std::vector<Hit>& hits) const;
    void SearchObject(const Object& object, Search& search, bool clippedAway) const;

    LayerMask _blockingMask;
    /// Whether a collider that is nearer to the camera shields the graphics behind it, however the two are sorted.
    BlockingObjects _blockingObjects = BlockingObjects::None;
};
