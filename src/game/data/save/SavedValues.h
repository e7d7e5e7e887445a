#pragma once

#include "game/data/save/FeatureRecords.h"
#include "game/data/save/HouseData.h"
#include "game/events/weekly/WeeklyChallenge.h"

#include <map>

namespace PlayerData {

/// The player's user data on the back end: one text for each key.
using UserData = std::map<std::string, std::string>;

/// A key of the user data that holds something the game cannot have written.
struct DamagedValue {
    std::string key;
    /// As it was stored.
    std::string text;
    /// Why it does not read.
    std::string reason;
    /// The written form of the value that the member kept in its place.
    std::string replacement;
};

/// The days on which the game was started, counted in steps of 24 hours.
struct ActiveDays {
    /// False when the last counted day is not over yet.
    bool CountIfNewDay(DateTime now);

    int count = 0;
    DateTime lastStart;
};

/// All that `Profile` keeps in the user data, with the values of a new player.
struct SavedValues {
    /// Takes the keys that are present. A value that does not read leaves its member as it was, and is listed.
    std::vector<DamagedValue> Read(const UserData& data);

    int saveVersion = -1;
    DateTime firstLaunch;
    ActiveDays days;
    ActiveDays daysLifetime;

    int levelIndex = 0;
    int maxLevelBeat = -1;
    int maxLevelBeatLifetime = -1;
    int maxHouseUnlocked = 0;
    int lastHouseNumInConfig = 0;
    std::deque<HouseData> houses;
    std::vector<std::string> completeTutorials;
    std::vector<std::string> completeSeasonalEvents;

    DateTime infiniteLivesTill;
    DateTime nextIceCreamTruck;
    std::vector<std::string> iapsLifetime;
    int adsViewed = 0;
    int adsViewedLifetime = 0;
    DateTime lastAdPreRoll;
    std::optional<std::string> offerwallLatestTransactionId;
    bool openBetaRewardCollected = false;

    bool allowCheats = false;
    bool ratingAttempted = false;
    std::string difficultyOverride;
    std::string bundleStoreID;
    std::optional<std::string> tutorialCharacter;
    std::vector<int> unlockedDecorationSets{0};
    int currentDecorationSet = 0;

    std::vector<WeeklyChallenge> weeklyChallenges;
    DailyRewardsData dailyRewards;
    BundlesData bundles;
    PiggyBankData piggyBank;
    AvatarData avatar;
    CustomerSettingsData customerSettings;
    ATTReminderSettings lastATTReminder;
};

} // namespace PlayerData
