/*
 * Reads the back end's dictionary over the values that a `SavedValues` already holds, so the
 * defaults have to be in place first. One `Reader` passes through all the groups, turns each text
 * into its member and collects those that fail, with the reason and a replacement text. A bad
 * value thus costs one member and not the whole load. The caller gets the list of damaged values
 * and has to store the copies and replacements itself.
 */
#include "game/data/save/SavedValues.h"

#include "engine/assets/Json.h"
#include "engine/core/Strings.h"
#include "game/data/save/SaveKeys.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace PlayerData {
namespace {

/// Reads each form of saved value, and leaves the member alone when its key is missing or its value does not read.
class Reader {
public:
    // Keeps a reference, so the dictionary must outlive the reader.
    explicit Reader(const UserData& data) : _data(data) {}

    template <class T>
    void Plain(const std::string& key, T& member) {
        Take(key, [&](const std::string& text) { member = text; }, Unfailing);
    }

    // Just the exact text "true" sets the flag; "True" or "1" clears it.
    void Flag(const std::string& key, bool& member) {
        Take(key, [&](const std::string& text) { member = text == "true"; }, Unfailing);
    }

    // Text that is no number gives 0, not the member's former value, and is not listed as damaged.
    // Meant for numbers where a silent 0 is bearable.
    void Tolerant(const std::string& key, int& member) {
        Take(key, [&](const std::string& text) { member = Strings::TryParseInt(text).value_or(0); }, Unfailing);
    }

    // Text that is no number is listed as damaged and the member keeps its value, which also
    // becomes the replacement.
    void Strict(const std::string& key, int& member) {
        Take(
            key, [&](const std::string& text) { member = Strings::ParseInt(text); },
            [&] { return std::to_string(member); });
    }

    template <class T>
    void FromJson(const std::string& key, T& member) {
        FromJson(key, member, [](const T&) {});
    }

    /// `check` throws `std::runtime_error` for a record that reads but cannot be this one.
    template <class T, class Check>
    void FromJson(const std::string& key, T& member, Check check) {
        const auto read = [&](const std::string& text) {
            // Parsed into a local and checked before the move, so a failure in either step leaves
            // the member whole.
            T saved = ValueOrFormatError(Json::Parse<T>(text), text, "a value");
            check(saved);
            member = std::move(saved);
        };
        Take(key, read, [&] { return Json::ToText(member); });
    }

    // Overload resolution prefers this one for optional members. It assigns the result of the
    // parse as it is, where the other first demands a value.
    template <class T>
    void FromJson(const std::string& key, std::optional<T>& member) {
        Take(
            key, [&](const std::string& text) { member = Json::Parse<T>(text); }, [&] { return Json::ToText(member); });
    }

    // Empties the reader's list as well, so a second call returns only what failed since.
    std::vector<DamagedValue> TakeDamaged() { return std::exchange(_damaged, {}); }

private:
    // Stands in for the replacement text in the forms that report no damage.
    static std::string Unfailing() { return ""; }

    /// `use` assigns the member only once the whole value has been read.
    template <class Use, class WriteMember>
    void Take(const std::string& key, Use use, WriteMember writeMember) {
        // A missing key is no damage: the member keeps its default and nothing is listed.
        if (const auto entry = _data.find(key); entry != _data.end()) {
            try {
                use(entry->second);
            } catch (const std::runtime_error& error) {
                _damaged.push_back({key, entry->second, error.what(), writeMember()});
            }
        }
    }

    const UserData& _data;
    std::vector<DamagedValue> _damaged;
};

void ReadAccount(Reader& read, SavedValues& values) {
    // Set first, so that a save without a version counts as 0 and not as the default.
    values.saveVersion = 0;
    read.Tolerant(SaveKeys::SaveVersion, values.saveVersion);
    read.FromJson(SaveKeys::FirstLaunch, values.firstLaunch);
    read.FromJson(SaveKeys::LastDayPlayed, values.days.lastStart);
    read.Tolerant(SaveKeys::DaysActive, values.days.count);
    read.FromJson(SaveKeys::LastDayPlayedLifetime, values.daysLifetime.lastStart);
    read.Tolerant(SaveKeys::DaysActiveLifetime, values.daysLifetime.count);
}

// Each house is looked up under its present name, so a record whose house is not in the list is
// not read.
void ReadHouses(Reader& read, std::deque<HouseData>& houses) {
    for (HouseData& house : houses) {
        read.FromJson(house.Name, house, [&house](const HouseData& saved) {
            // Without this check, a record stored under the wrong key would rename the house, and
            // `GetHouse` could no longer find it. A record of "B" under the key "A" is listed as
            // damaged, and A keeps its defaults.
            if (saved.Name != house.Name) {
                throw std::runtime_error(fmt::format("it is the record of \"{}\"", saved.Name));
            }
        });
    }
}

void ReadProgress(Reader& read, SavedValues& values) {
    // Strict, because a silent 0 here would throw away the player's progress. The two house
    // numbers below can be tolerant, as loading raises them again from the renovations and the
    // config.
    read.Strict(SaveKeys::LevelIndex, values.levelIndex);
    read.Strict(SaveKeys::MaxLevelBeat, values.maxLevelBeat);
    read.Strict(SaveKeys::MaxLevelBeatLifetime, values.maxLevelBeatLifetime);
    read.Tolerant(SaveKeys::MaxHouseUnlocked, values.maxHouseUnlocked);
    read.Tolerant(SaveKeys::LastHouseNumInConfig, values.lastHouseNumInConfig);
    ReadHouses(read, values.houses);
    read.FromJson(SaveKeys::Tutorials, values.completeTutorials);
    read.FromJson(SaveKeys::SeasonalEvents, values.completeSeasonalEvents);
}

void ReadEconomy(Reader& read, SavedValues& values) {
    read.FromJson(SaveKeys::InfiniteLivesTill, values.infiniteLivesTill);
    read.FromJson(SaveKeys::NextIceCreamTruck, values.nextIceCreamTruck);
    read.FromJson(SaveKeys::IapsLifetime, values.iapsLifetime);
    read.Tolerant(SaveKeys::AdsViewed, values.adsViewed);
    read.Tolerant(SaveKeys::AdsViewedLifetime, values.adsViewedLifetime);
    read.FromJson(SaveKeys::LastAdPreRoll, values.lastAdPreRoll);
    read.Plain(SaveKeys::OfferwallLatestTransactionId, values.offerwallLatestTransactionId);
    read.Flag(SaveKeys::OpenBetaRewarded, values.openBetaRewardCollected);
}

void ReadChoices(Reader& read, SavedValues& values) {
    read.Flag(SaveKeys::RatingAttempted, values.ratingAttempted);
    read.Plain(SaveKeys::DifficultyOverride, values.difficultyOverride);
    read.Plain(SaveKeys::BundleStoreID, values.bundleStoreID);
    read.FromJson(SaveKeys::TutorialCharacter, values.tutorialCharacter);
    read.Tolerant(SaveKeys::CurrentDecorationSet, values.currentDecorationSet);

    std::vector<int>& unlocked = values.unlockedDecorationSets;
    read.FromJson(SaveKeys::UnlockedDecorationSets, unlocked);
    // Holds for a missing or damaged list too, so set 0 is unlocked in any case: 3, 5 becomes 0,
    // 3, 5.
    if (std::ranges::count(unlocked, 0) == 0) {
        unlocked.insert(unlocked.begin(), 0);
    }
}

void ReadFeatureRecords(Reader& read, SavedValues& values) {
    read.FromJson(SaveKeys::WeeklyChallenges, values.weeklyChallenges);
    read.FromJson(SaveKeys::DailyRewards, values.dailyRewards);
    read.FromJson(SaveKeys::BundlesData, values.bundles);
    read.FromJson(SaveKeys::PiggyBankData, values.piggyBank);
    read.FromJson(SaveKeys::AvatarData, values.avatar);
    read.FromJson(SaveKeys::CustomerSettings, values.customerSettings);
    read.FromJson(SaveKeys::LastATTReminder, values.lastATTReminder);
}

/// Only their owners know their shape, but a record that is not even JSON is as damaged as any other.
void CheckRecordsOfOthers(Reader& read) {
    for (const char* key : {SaveKeys::AdUpgrades, SaveKeys::RecurringEvents, SaveKeys::SavedSaleData,
                            SaveKeys::AnimalGraveyardData, SaveKeys::RotatingSaleData, SaveKeys::TasData}) {
        // The parsed record is thrown away; what counts is whether the reader lists it as damaged.
        // The text itself reaches its owner while the profile loads.
        std::optional<Json::Raw> record;
        read.FromJson(key, record);
    }
}

} // namespace

bool ActiveDays::CountIfNewDay(DateTime now) {
    // Measures a full day since the last start that counted, not a change of date. After a counted
    // start at 20:00, one at 09:00 the next morning does not count and leaves `lastStart` alone;
    // one at 20:00 does. A clock set back gives a negative span, which does not count either.
    if (now - lastStart < TimeSpan::FromDays(1)) {
        return false;
    }
    ++count;
    lastStart = now;
    return true;
}

std::vector<DamagedValue> SavedValues::Read(const UserData& data) {
    Reader read(data);
    ReadAccount(read, *this);
    ReadProgress(read, *this);
    ReadEconomy(read, *this);
    ReadChoices(read, *this);
    ReadFeatureRecords(read, *this);
    CheckRecordsOfOthers(read);
    // Set on each read, so unlike the other members it falls back to false when its key is
    // missing.
    allowCheats = data.contains(SaveKeys::AllowCheats);
    return read.TakeDamaged();
}

} // namespace PlayerData
