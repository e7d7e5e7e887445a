// The player's save as the back end sends it: one text for each key, most of them JSON. A value that cannot be read
// must leave its member at the default, never taken in part, and what is written in its place must read.

#include "fuzz/support/FuzzInput.h"
#include "game/data/save/SavedValues.h"

#include <cstdlib>

namespace {

PlayerData::SavedValues NewSave() {
    // The houses of the configuration are in the save before it is read, each under its own key.
    PlayerData::SavedValues values;
    values.houses.emplace_back().Name = "FirstHouse";
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<PlayerData::UserData> userData;
    FuzzInput::Refusing<std::exception>([&] { userData = FuzzInput::TextsByKey(FuzzInput::Bytes(data, size)); });
    if (!userData) {
        return 0;
    }
    for (const PlayerData::DamagedValue& damaged : NewSave().Read(*userData)) {
        (*userData)[damaged.key] = damaged.replacement;
    }
    if (!NewSave().Read(*userData).empty()) {
        std::abort();
    }
    return 0;
}
