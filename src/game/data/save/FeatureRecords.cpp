/*
 * Describes the small feature records for JSON and holds the rules that depend on the config, the
 * profile or the clock. The methods that save change the record first, then raise the profile's
 * update event with the record's key and its whole text. The other methods leave saving to their
 * caller.
 */
#include "game/data/save/FeatureRecords.h"

#include "engine/assets/Json.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/foundation/time/TimeManager.h"

using GameConfig::Config;

namespace PlayerData {
namespace {

// The last index that is still excluded, as the test is "greater than": 5 gives no rewards, 6
// does.
constexpr int LastLevelWithoutDailyRewards = 5;

} // namespace

void DailyRewardsData::Describe(Json::Fields& fields) {
    fields("DayNum", DayNum);
    fields("LockedUntil", LockedUntil);
}

bool DailyRewardsData::IsFeatureEnabled() const {
    return *Config::DailyRewardsEnabled && Profile::Instance()->LevelIndex() > LastLevelWithoutDailyRewards;
}

// A default date means that no wait was ever started, so it is set to `now` and the result is
// zero; later calls then go below zero. The change is not saved here.
TimeSpan DailyRewardsData::GetTimeRemainingToCollect(DateTime now) {
    if (LockedUntil == DateTime()) {
        LockedUntil = now;
    }
    return LockedUntil - now;
}

void DailyRewardsData::MoveToNextDay(DateTime now) {
    ++DayNum;
    // Counts from the moment of collecting, not from the old deadline: with a reward time of 20
    // hours, collecting at 15:00 unlocks the next at 11:00 the day after.
    LockedUntil = now.AddHours(*Config::DailyRewardTime);
    Profile::Instance()->UpdateUserDataEvent.Raise(SaveKeys::DailyRewards, Json::ToText(*this));
}

void BundleData::Describe(Json::Fields& fields) {
    fields("Id", Id);
    fields("Odds", Odds);
    fields("Shown", Shown);
    fields("PurchasableUntil", PurchasableUntil);
}

void BundlesData::Describe(Json::Fields& fields) {
    fields("Bundles", Bundles);
}

void PiggyBankData::Describe(Json::Fields& fields) {
    fields("State", State);
    fields("HatsCount", HatsCount);
    fields("LastPiggyBankEnded", LastPiggyBankEnded);
    // The lower-case first letter of this key and the next is part of the saved text.
    fields("nextPiggyBank", nextPiggyBank);
    fields("lastPiggyBankLevel", lastPiggyBankLevel);
    fields("Expires", Expires);
}

bool PiggyBankData::IsPiggyBankActive() const {
    // Switching the feature off in the config hides a bank in progress but leaves its saved state
    // alone.
    return Config::GetPiggyBankConfig().PiggyBankEnabled && State == PiggyBankState::InProgress;
}

bool PiggyBankData::IsPiggyBankFull() const {
    return HatsCount >= Config::GetPiggyBankConfig().MaximumHats;
}

void AvatarData::Describe(Json::Fields& fields) {
    fields("AvatarIndex", AvatarIndex);
    fields("AvatarFrameIndex", AvatarFrameIndex);
    fields("Changes", Changes);
    fields("NickName", NickName);
    fields("LastChange", LastChange);
}

void CustomerSettingsData::Describe(Json::Fields& fields) {
    fields("AvailableCustomers", AvailableCustomers);
    fields("SelectedCustomers", SelectedCustomers);
}

void ATTReminderSettings::Describe(Json::Fields& fields) {
    fields("Count", Count);
    fields("LastSeen", LastSeen);
}

void ATTReminderSettings::SaveSeen() {
    ++Count;
    // Set before the raise, since the text is built from the record as it stands at that point.
    LastSeen = TimeManager::Instance()->GetServerUTC();
    Profile::Instance()->UpdateUserDataEvent.Raise(SaveKeys::LastATTReminder, Json::ToText(*this));
}

} // namespace PlayerData
