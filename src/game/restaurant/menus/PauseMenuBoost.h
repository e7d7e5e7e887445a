#pragma once

#include "game/restaurant/menus/BoostTile.h"

/// A boost of the pause menu. One that the round has already is shown chosen, and stays so.
class PauseMenuBoost final : public BoostTile {
public:
    static void Describe(Schema<PauseMenuBoost>& schema);

    /// Empty for a boost that has no pack.
    static std::string GetBoostPackId(BoostType boost);

    void Init();
    bool WasAlreadyActive() const { return _wasAlreadyActive; }
    /// A tap: chooses or drops it, or with none left leads to the store.
    void OnPointerDown();

    void OnStart() override;

private:
    void UpdateAppearance();

    bool _wasAlreadyActive = false;
};
