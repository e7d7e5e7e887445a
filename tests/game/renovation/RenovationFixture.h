#pragma once

#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"

#include <optional>

/// Answers the save's requests one frame later, as a back end would, and remembers what reached it. Awards can be
/// and purchases made to fail.
struct TestBackEnd final : Owner {
    static constexpr int RedoPrice = 10;

    explicit TestBackEnd(PlayerData::Profile& player);

    void Later(std::function<void()> change, Callback<> done);
    static void Own(const std::string& id, int more);

    bool awardsFail = false;
    bool purchasesFail = false;
    /// The first crate's applied option at each save of a house, and the houses saved.
    std::vector<int> saved;
    std::vector<std::string> savedHouses;
    std::vector<std::string> consumed;
    std::vector<std::string> bought;
    std::vector<int> hatsAwarded;
    std::vector<std::string> itemsAwarded;
};

/// The game's start-up with its configuration and analytics, a player, and a back end; the test installs its own
/// configuration of houses.
class RenovationFixture : public FoundationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Replaces the configuration with these `<house>` elements, and starts a new player on it. The garden's options
    /// ship with the game.
    void InstallHouses(std::string_view houses);
    void CreatePlayer();

    std::optional<PlayerData::Profile> player;
    std::optional<TestBackEnd> backEnd;
};
