#pragma once

#include "engine/core/Event.h"
#include "engine/scene/DataAsset.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>

namespace TavikBrennock::Persistence {

/// A data asset that keeps its data on this device, in a JSON file named after it.
class AbstractStateObject : public DataAsset {
public:
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void SetDefaults() = 0;

protected:
    std::filesystem::path File() const;
    /// False when the file is missing or damaged.
    bool ReadFile(const std::function<void(const nlohmann::ordered_json&)>& read) const;
    void WriteFile(const std::function<void(nlohmann::ordered_json&)>& write) const;
};

/// For a record `T` with `to_json` and `from_json`.
template <class T>
class StateObject : public AbstractStateObject {
public:
    /// Read from the file when it is first needed.
    T& PersistentData() {
        if (!_persistentData) {
            Load();
        }
        return *_persistentData;
    }

    void Load() override {
        T data = DefaultData;
        if (ReadFile([&](const nlohmann::ordered_json& json) { from_json(json, data); })) {
            _persistentData = std::move(data);
        } else {
            SetDefaults();
        }
    }

    void Save() override {
        if (!_persistentData || !std::filesystem::exists(File())) {
            _persistentData = DefaultData;
        }
        WriteFile([this](nlohmann::ordered_json& json) { to_json(json, *_persistentData); });
        OnDataChanged.Raise(*_persistentData);
    }

    void SetDefaults() override {
        _persistentData = DefaultData;
        Save();
    }

    T DefaultData{};
    Event<const T&> OnDataChanged;

private:
    std::optional<T> _persistentData;
};

} // namespace TavikBrennock::Persistence
