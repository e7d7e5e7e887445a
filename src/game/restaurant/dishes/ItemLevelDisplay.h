#pragma once

#include "engine/scene/Component.h"

/// Shows the one look of a machine or a kit that goes with its upgrade level.
class ItemLevelDisplay final : public Component {
public:
    static void Describe(Schema<ItemLevelDisplay>& schema);

    /// A level beyond the last look shows the last, and a negative one shows none.
    void SetLevel(int level);

private:
    std::vector<Ref<Object>> _itemLevels;
};
