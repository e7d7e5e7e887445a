/*
 * Names the entries that `SavedValues::Read` looks up and that the profile writes, so that both
 * sides use one spelling. House names and the ".damaged" copies made on loading share the same
 * dictionary, so a new key must not equal any of them. The case varies from key to key and has to
 * be kept as it is.
 */
#pragma once

/// The keys of the player's user data on the back end. Stored saves depend on their exact spelling. Besides these,
/// each house is saved under its name.
namespace PlayerData::SaveKeys {

// Written by the back end alone.
inline constexpr const char* SaveVersion = "saveVersion";
inline constexpr const char* FirstLaunch = "firstLaunch";
inline constexpr const char* AdsViewed = "adsViewed";
inline constexpr const char* AdsViewedLifetime = "adsViewedLifetime";
// Its presence alone counts; the text is not looked at.
inline constexpr const char* AllowCheats = "allowCheats";

// Written by the profile.
inline constexpr const char* LevelIndex = "levelIndex";
// Sent in one update with the level index and the lifetime maximum after a win.
inline constexpr const char* MaxLevelBeat = "maxLevelBeat";
inline constexpr const char* MaxLevelBeatLifetime = "maxLevelBeatLifetime";
// Worked out again from the renovations on each load, so an unreadable number does little harm.
inline constexpr const char* MaxHouseUnlocked = "maxHouseUnlocked";
inline constexpr const char* LastHouseNumInConfig = "lastHouseNumInConfig";
// Read together with `DaysActive` into one `ActiveDays`; the lifetime pair works alike.
inline constexpr const char* LastDayPlayed = "lastDayPlayed";
inline constexpr const char* LastDayPlayedLifetime = "lastDayPlayedLifetime";
inline constexpr const char* DaysActive = "daysActive";
inline constexpr const char* DaysActiveLifetime = "daysActiveLifetime";
// A JSON list of ids, as is `SeasonalEvents`.
inline constexpr const char* Tutorials = "Tutorials";
inline constexpr const char* SeasonalEvents = "SeasonalEvents";
inline constexpr const char* IapsLifetime = "iapsLifetime";
inline constexpr const char* InfiniteLivesTill = "infiniteLivesTill";
inline constexpr const char* NextIceCreamTruck = "nextIceCreamTruck";
inline constexpr const char* LastAdPreRoll = "lastAdPreRoll";
inline constexpr const char* OfferwallLatestTransactionId = "offerwallLatestTransactionId";
inline constexpr const char* OpenBetaRewarded = "openBetaRewarded";
// Set by the exact text "true"; any other text reads as false.
inline constexpr const char* RatingAttempted = "ratingAttempted";
// Bare text, without JSON quotes.
inline constexpr const char* DifficultyOverride = "difficultyOverride";
inline constexpr const char* TutorialCharacter = "tutorialCharacter";
inline constexpr const char* BundleStoreID = "bundleStoreID";
inline constexpr const char* WeeklyChallenges = "weeklyChallenges";
inline constexpr const char* DailyRewards = "dailyRewards";
inline constexpr const char* BundlesData = "bundlesData";
inline constexpr const char* PiggyBankData = "piggyBankData";
inline constexpr const char* AvatarData = "avatarData";
inline constexpr const char* CustomerSettings = "CustomerSettings";
inline constexpr const char* LastATTReminder = "LastATTReminder";
// Set 0 is added on reading if the list lacks it.
inline constexpr const char* UnlockedDecorationSets = "unlockedDecorationSets";
inline constexpr const char* CurrentDecorationSet = "currentDecorationSet";

// The records of other features; see `LoadHandlers`.
inline constexpr const char* AdUpgrades = "AdUpgrades";
inline constexpr const char* RecurringEvents = "RecurringEvents";
inline constexpr const char* SavedSaleData = "SavedSaleData";
inline constexpr const char* AnimalGraveyardData = "AnimalGraveyardData";
// Handed over after `ProgressLoaded`, unlike the records above.
inline constexpr const char* RotatingSaleData = "RotatingSaleData";
// Has no handler: its text is copied into `TASPlugin::SavedData`.
inline constexpr const char* TasData = "tasData";

} // namespace PlayerData::SaveKeys
