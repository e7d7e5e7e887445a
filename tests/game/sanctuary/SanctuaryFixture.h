#pragma once

#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"

#include <memory>

/// The real configuration and a new player, with the houses of the game, and inline scenes of sanctuary parts.
class SanctuaryFixture : public FoundationTest {
protected:
    void SetUp() override;

    /// Marks the crate of that renovation of the first house as collected.
    void Renovate(std::string_view renovation);

    std::unique_ptr<PlayerData::Profile> player;
};
