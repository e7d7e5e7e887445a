#pragma once

#include "engine/core/Log.h"
#include "game/progression/tasks/Task.h"

#include <optional>

/// A kind of task bound to one kind of save record. The kind says how to find its record, when the record is done,
/// when completing would change nothing, and what completing writes; finding, logging and saving are shared.
template <class Record>
class RecordTask : public Task {
public:
    void ValidateData() final {
        _record = nullptr;
        if (!Bound()) {
            Log::Error("{}: Unable to get data for {}", KindName(), KeyValue());
        }
    }

    bool Complete() final {
        Record* record = Bound();
        if (!record) {
            Log::Error("{}.Complete: No save record for {} {}", KindName(), KeyName(), KeyValue());
            return false;
        }
        if (const std::optional<std::string> refusal = Refusal(*record)) {
            Log::Error("{}.Complete: {}", KindName(), *refusal);
            return false;
        }
        Write(*record);
        Save();
        return true;
    }

    void UpdateState() final {
        if (const Record* record = Bound()) {
            State = IsDone(*record) ? Tasks::TaskState::Complete : Tasks::TaskState::Available;
        } else {
            Log::Error("{}: Couldn't get data for {}: {}", KindName(), KeyName(), KeyValue());
        }
    }

protected:
    /// The record in the current save, or null.
    virtual Record* FindRecord() const = 0;
    virtual bool IsDone(const Record& record) const = 0;
    /// Why completing would change nothing, or none when it would.
    virtual std::optional<std::string> Refusal(const Record& record) const = 0;
    virtual void Write(Record& record) = 0;
    /// For the log: the class, and the field that names the record.
    virtual std::string_view KindName() const = 0;
    virtual std::string_view KeyName() const { return "ItemId"; }
    virtual std::string KeyValue() const { return ItemId; }

    Record* Bound() const {
        return Lookup(_record, [this] { return FindRecord(); });
    }

private:
    mutable Record* _record = nullptr;
};
