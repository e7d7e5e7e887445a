/*
 * Maps a state object to a JSON file in the persistent folder and leaves the conversion of the
 * data to the caller's function.
 */
#include "game/foundation/persistence/AbstractStateObject.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace TavikBrennock::Persistence {

std::filesystem::path AbstractStateObject::File() const {
    return Folders::Persistent() / (AssetName() + ".json");
}

bool AbstractStateObject::ReadFile(const std::function<void(const nlohmann::ordered_json&)>& read) const {
    std::ifstream file(File());
    if (!file) {
        return false;
    }
    try {
        // The callback runs inside the try, so a JSON error in converting a field counts as damage
        // just like a syntax error. It may have filled in part of its data by then.
        read(nlohmann::ordered_json::parse(file));
        return true;
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is damaged: {}", File().string(), error.what());
        return false;
    }
}

void AbstractStateObject::WriteFile(const std::function<void(nlohmann::ordered_json&)>& write) const {
    constexpr int Indent = 2;
    nlohmann::ordered_json json;
    write(json);
    // The document is complete before the file is touched, so an exception in write leaves the old
    // file alone.
    AtomicFile::Write(File(), json.dump(Indent));
}

} // namespace TavikBrennock::Persistence
