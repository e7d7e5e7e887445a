#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

/// Something with a place in the drawing order. From back to front, that goes by sorting layer, then by sorting
/// order, then from far z to near, then (for a camera that sorts by y) from high to low, and last by age.
class Sortable : public Component {
public:
    static void Describe(Schema<Sortable>& schema);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Greater for what was made later.
    std::uint64_t Serial() const { return _serial; }

protected:
    Sortable();

private:
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
    std::uint64_t _serial;
};
