/*
 * Holds the preferences as one JSON object in memory, read from their file when the store is built
 * and written back whole. Getters look a value up and check its stored type, while setters and
 * deletions go through `Change`, which marks the object as changed. Without that mark saving does
 * nothing, so a run that only reads writes no file.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

/// The values and their file: one JSON object, in which a float always has its point.
class Store {
public:
    Store() {
        std::error_code ignored;
        if (!fs::exists(_file, ignored)) {
            return;
        }
        Json stored = ReadFile();
        // Valid JSON that is not an object, such as a bare list, is set aside like text that does
        // not parse, for which `ReadFile` gives null.
        if (stored.is_object()) {
            _values = std::move(stored);
        } else {
            SetFileAside();
        }
    }

    /// Catches what was changed while everything else was shutting down.
    ~Store() { Save(); }

    /// A JSON null when the key is not there.
    Json Find(std::string_view key) const { return _values.contains(key) ? _values.at(key) : Json(); }

    // The mark is set before the caller touches the values, so storing an equal value or erasing
    // an absent key also leads to a write.
    Json& Change() {
        _isChanged = true;
        return _values;
    }

    void Save() {
        if (!_isChanged) {
            return;
        }
        // The mark is cleared only after the write has returned, so one that throws leaves it set
        // for the next call. Invalid UTF-8 in a string is replaced, where a strict dump would
        // throw.
        Guarded("saving the preferences", [this] {
            AtomicFile::Write(_file, _values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
            _isChanged = false;
        });
    }

private:
    Json ReadFile() const {
        try {
            return Json::parse(std::ifstream(_file));
        } catch (const std::exception&) {
            return {};
        }
    }

    void SetFileAside() const {
        const fs::path aside = _file.string() + ".damaged";
        std::error_code error;
        fs::rename(_file, aside, error);
        Log::Warning("The preferences in {} cannot be read; starting without them. Moving the file to {}: {}",
                     _file.string(), aside.string(), error.message());
    }

    fs::path _file = Folders::Data() / "preferences.json";
    Json _values = Json::object();
    bool _isChanged = false;
};

UntilQuit<Store> store;

} // namespace

// Number types are not converted: a float set to 2 is written as 2.0, so this gives the fallback
// for it, even after a relaunch.
int Preferences::GetInt(std::string_view key, int fallback) {
    const Json value = store->Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json value = store->Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json value = store->Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Change()[key] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    store->Change()[key] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    store->Change()[key] = value;
}

bool Preferences::HasKey(std::string_view key) {
    return !store->Find(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    store->Change().erase(key);
}

void Preferences::DeleteAll() {
    store->Change().clear();
}

void Preferences::Save() {
    if (store.Exists()) {
        store->Save();
    }
}
