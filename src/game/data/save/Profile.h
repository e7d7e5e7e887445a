#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/save/HouseData.h"

#include <vector>

namespace GameConfig {
struct House;
}

namespace PlayerData {

/// The player's save. So far it holds what the configuration asks of it, with the values of a new player.
class Profile final : public Owner {
public:
    /// Empty before the login.
    static Ref<Profile> Instance() { return _instance; }

    Profile() { _instance = this; }

    /// The global index of the next level to play, and of the furthest one won.
    int LevelIndex() const { return _levelIndex; }
    int MaxLevelBeat() const { return _maxLevelBeat; }
    int MaxHouseUnlocked() const { return _maxHouseUnlocked; }
    int DaysActive() const { return _daysActive; }
    int PremiumMoney() const { return _premiumMoney; }
    DateTime FirstLaunch() const { return _firstLaunch; }
    /// The ids of the products that were bought with real money.
    const std::vector<std::string>& IapsLifetime() const { return _iapsLifetime; }
    bool IsSeasonalEventComplete(std::string_view eventId) const;

    /// The id of the difficulty resource that the player was given; empty for none.
    const std::string& DifficultyOverride() const { return _difficultyOverride; }
    void SetDifficultyOverride(const std::string& id);

    /// Null when there is no such record.
    HouseData* GetHouse(std::string_view houseId);
    HouseData* GetHouse(int houseNum);
    /// Gives the record the restaurants and upgrades that the configuration has now.
    static void SyncHouseDataWithConfig(HouseData& house, const GameConfig::House& config);

    /// A key of the user data and its new text.
    Event<std::string, std::string> UpdateUserDataEvent;

private:
    static inline Ref<Profile> _instance;

    int _levelIndex = 0;
    int _maxLevelBeat = -1;
    int _maxHouseUnlocked = 0;
    int _daysActive = 0;
    int _premiumMoney = 0;
    DateTime _firstLaunch;
    std::vector<std::string> _iapsLifetime;
    std::vector<std::string> _completedSeasonalEvents;
    std::string _difficultyOverride;
    std::deque<HouseData> _houses;
};

} // namespace PlayerData
