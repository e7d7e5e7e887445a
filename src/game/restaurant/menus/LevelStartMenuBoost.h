#pragma once

#include "game/restaurant/menus/BoostTile.h"

/// A boost of the start menu, which the player may choose for the level.
class LevelStartMenuBoost final : public BoostTile {
public:
    static void Describe(Schema<LevelStartMenuBoost>& schema);

    /// A time freeze shows only on a timed level.
    void Init(bool timed);
    void SetRecommended(bool recommended);
    bool IsRecommended() const { return _recommended; }

    /// A tap: chooses or drops it, or with none left leads to the store.
    void OnPointerDown();

private:
    Ref<Object> _firstUnlockedRoot;
    Ref<Object> _recommendedRoot;
    bool _recommended = false;
};
