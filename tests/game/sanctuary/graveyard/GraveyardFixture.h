#pragma once

#include "game/sanctuary/SanctuaryFixture.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"

#include <optional>
#include <string>
#include <vector>

/// Three rescued pets in the first house, a player at the level from which they need feeding, and the graveyard of the
/// init scene bound to them. An hour's grace and then one death every half hour; the back end pays what the player
/// has. The server's time is the device's, which only the test moves.
class GraveyardFixture : public SanctuaryFixture {
protected:
    static constexpr int GraceMinutes = 60;
    static constexpr int MinutesPerDeath = 30;
    static constexpr int HatsForOne = 20;
    static constexpr int HatsForEach = 15;

    void SetUp() override;

    /// Starts the graveyard as a launch would, from what it last stored (or from nothing).
    void StartGraveyard();
    /// Lets the next look at the clock come, that many minutes (and a frame or two) from now.
    void StayAway(double minutes);
    /// Lets the next look at the clock come without moving it.
    void AwaitCheck();
    /// From a fresh start, stays away until exactly this many pets lie dead.
    void StayAwayUntilDead(int count);

    static AnimalGraveyard& Graveyard() { return *AnimalGraveyard::Instance(); }
    PlayerData::PetData& Record(std::string_view petId) const;
    std::vector<std::string> Dead() const { return Graveyard().Data().DeadAnimals; }
    /// The names of the reported events, without their prefix.
    bool Reported(std::string_view event) const;

    Owner listener;
    std::optional<std::string> stored;
    int saves = 0;
    std::vector<std::string> killed;
    std::vector<std::string> revived;
    int allRevived = 0;
    std::vector<std::string> reports;
    /// Whether the back end refuses the next spends.
    bool refuseSpends = false;
};
