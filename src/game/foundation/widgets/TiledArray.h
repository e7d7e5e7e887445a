#pragma once

#include "engine/scene/Component.h"

/// Repeats its object's sprite in a row, as for a fence.
class TiledArray final : public Component {
public:
    static void Describe(Schema<TiledArray>& schema);

    /// Replaces every child but the first, which is the place for the offset marker, with fresh copies.
    void UpdateArray();

private:
    /// Its local position is the step from one copy to the next.
    Ref<Object> _offset;
    int _clones = 0;
};
