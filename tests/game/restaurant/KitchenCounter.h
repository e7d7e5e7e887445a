#pragma once

#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"

#include <map>

class Restaurant;
struct RestaurantInit;

namespace GameConfig {
struct Sublevel;
}

/// The first kitchen's test counter, which has places for three guests and no machines, for a player who has been
/// shown round. Whatever the player uses up is counted here, as a back end would see it.
class KitchenCounter : public FoundationTest {
public:
    /// A player with a partner and a picture, who has every tutorial behind them: the levels' own rules are under
    /// test, not what a tutorial adds.
    static std::unique_ptr<PlayerData::Profile> PlayerShownRound();

protected:
    /// The first kitchen's levels, by their global index.
    static constexpr int UntimedLevel = 1;
    static constexpr int TimedLevel = 2;

    void SetUp() override;
    void TearDown() override;
    /// The real first kitchen, with its machines, in place of the test counter.
    virtual bool InTheRealKitchen() const { return false; }

    /// Opens a level of the counter, up to its start menu.
    void Enter(int levelIndex);
    /// Taps Play, and waits for the level to begin.
    void Play();
    void Until(std::string_view name);
    /// Waits for the object to be in sight and at rest, and taps it.
    void TapWhenIn(std::string_view name);
    /// Puts so many of each item into the player's inventory.
    void Hold(const std::map<std::string, int>& items);

    static GameConfig::Sublevel& Edit(int levelIndex);
    static Restaurant& Kitchen();
    static RestaurantInit& Init();

    std::unique_ptr<PlayerData::Profile> player;
    /// Each item that the player used, with how many times.
    std::map<std::string, int> consumed;
};
