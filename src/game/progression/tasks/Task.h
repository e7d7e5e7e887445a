#pragma once

#include "engine/core/Csv.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

#include <string>

namespace PlayerData {
class Profile;
struct HouseData;
} // namespace PlayerData

namespace Tasks {

enum class TaskState { Available, Complete };
enum class GroupState { Unavailable, Available, Complete };

} // namespace Tasks

/// One thing that stars buy: a row of the task table, bound to the record of the player's save that it changes. Each
/// kind knows how to find that record, whether it is done, how to complete it and how to name itself.
///
/// The record is the live object of the save, so whatever changes it is seen by the next `UpdateState`.
class Task {
public:
    static constexpr std::string_view Type_Pawvale = "pawvale";
    static constexpr std::string_view Type_FoodUpgrade = "food upgrade";
    static constexpr std::string_view Type_SanctuaryUpgrade = "sanctuary upgrade";
    static constexpr std::string_view Type_ThemeUnlock = "theme unlock";
    static constexpr std::string_view Type_HabitatUnlock = "habitat unlock";
    static constexpr std::string_view Type_UnlockTasks = "unlock tasks";

    virtual ~Task() = default;

    virtual std::string_view TaskType() const = 0;
    /// Reads the cost, item, house and icon; a kind with more fields reads them after this.
    virtual void SetupFromCSV(const Csv::Row& row);
    virtual bool IsValid() const;
    virtual std::string GetIconName() const { return IconName; }
    /// Finds and keeps the save record, and logs an error when there is none.
    virtual void ValidateData() = 0;
    virtual std::string GetItemNameText() const = 0;
    virtual std::string GetTaskButtonText() const = 0;
    /// Writes the record and saves the house. False, with nothing written, when the record is missing or already done.
    virtual bool Complete() = 0;
    /// Sets `State` from the record; leaves it as it is while there is no record.
    virtual void UpdateState() = 0;

    /// `UpdateState`, then counts the cost among the stars used when the task is done.
    void RefreshState();
    /// Stores the house of `HouseNum`, unless saving is switched off.
    void Save() const;

    static int NumStarsUsed() { return *_numStarsUsed; }
    static void ResetNumStarsUsed() { *_numStarsUsed = 0; }
    /// While off, completing a task changes the save in memory only.
    static bool AutoSave() { return *_autoSave; }
    static void SetAutoSave(bool on) { *_autoSave = on; }

    int TaskIndex = 0;
    int NumStarsToComplete = -1;
    std::string ItemId;
    int HouseNum = -1;
    Tasks::TaskState State = Tasks::TaskState::Available;
    std::string IconName;

protected:
    /// The kept record, looked up again with `find` when there is none or when it belongs to an earlier save.
    template <class Record, class Finder>
    Record* Lookup(Record*& kept, Finder find) const {
        if (kept && !(_keptFrom && _keptFrom == CurrentSave())) {
            kept = nullptr;
        }
        if (!kept) {
            kept = find();
            _keptFrom = kept ? CurrentSave() : Ref<PlayerData::Profile>();
        }
        return kept;
    }
    static Ref<PlayerData::Profile> CurrentSave();
    /// The player's record of the configured house `HouseNum`; null without one.
    PlayerData::HouseData* FindHouse() const;
    /// The configured name of house `HouseNum`; empty without one.
    std::string HouseName() const;
    /// The trimmed field, or empty past the end of the row.
    static std::string Field(const Csv::Row& row, size_t column);
    /// The field as a decimal number, or `fallback` when it does not read as one.
    static int IntField(const Csv::Row& row, size_t column, int fallback);
    static std::string ButtonText(std::string_view key, const std::string& itemName);

private:
    mutable Ref<PlayerData::Profile> _keptFrom;

    static inline UntilReset<int> _numStarsUsed{0};
    static inline UntilReset<bool> _autoSave{true};
};
