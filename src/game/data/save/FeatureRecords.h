#pragma once

#include "engine/core/DateTime.h"
#include "game/data/config/records/Features.h"

#include <optional>
#include <string>
#include <vector>

namespace Json {
class Fields;
}

// The small records of single features. Each is saved whole under a key of its own, and its dates are server time.
namespace PlayerData {

struct DailyRewardsData {
    void Describe(Json::Fields& fields);
    bool IsFeatureEnabled() const;
    /// Zero or less when the reward is ready. The first reward is ready from the first time that this is asked.
    TimeSpan GetTimeRemainingToCollect(DateTime now);
    /// Starts the wait for the next reward, and saves.
    void MoveToNextDay(DateTime now);

    /// How many rewards have been collected.
    int DayNum = 0;
    DateTime LockedUntil;
};

/// One offer of the store's bundle page.
struct BundleData {
    void Describe(Json::Fields& fields);

    std::string Id;
    int Odds = 0;
    bool Shown = false;
    DateTime PurchasableUntil;
};

struct BundlesData {
    void Describe(Json::Fields& fields);

    std::vector<BundleData> Bundles;
};

struct PiggyBankData {
    using PiggyBankState = GameConfig::PiggyBankConfig::PiggyBankState;

    void Describe(Json::Fields& fields);
    bool IsPiggyBankActive() const;
    bool IsPiggyBankFull() const;

    PiggyBankState State = PiggyBankState::Locked;
    int HatsCount = 0;
    std::string LastPiggyBankEnded;
    /// The address of the level at which the next one starts: "configure" until it is chosen, "unknown" for none.
    std::string nextPiggyBank = "configure";
    /// The address of the level at which the latest one started.
    std::string lastPiggyBankLevel;
    DateTime Expires;
};

struct AvatarData {
    void Describe(Json::Fields& fields);

    int AvatarIndex = 0;
    int AvatarFrameIndex = 0;
    /// How often the player has changed their first choice.
    int Changes = 0;
    std::optional<std::string> NickName;
    /// By the device's clock.
    DateTime LastChange;
};

struct CustomerSettingsData {
    void Describe(Json::Fields& fields);

    std::vector<std::string> AvailableCustomers;
    std::vector<std::string> SelectedCustomers;
};

/// The reminders to allow tracking that the player has seen.
struct ATTReminderSettings {
    void Describe(Json::Fields& fields);
    /// Counts one more, and saves.
    void SaveSeen();

    /// The first one seen makes it 0.
    int Count = -1;
    DateTime LastSeen;
};

/// Lasts only for the run.
struct BonusLevelData {
    DateTime LockedUntil;
};

} // namespace PlayerData
