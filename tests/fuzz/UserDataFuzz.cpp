// The player's save as the back end sends it: one text for each key, most of them JSON. What cannot be read must be
// refused as a damaged save, which the game answers with an alert, and never taken in part.

#include "fuzz/support/FuzzInput.h"
#include "game/data/save/SavedValues.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<PlayerData::UserData> userData;
    FuzzInput::Refusing<std::exception>([&] { userData = FuzzInput::TextsByKey(FuzzInput::Bytes(data, size)); });
    if (!userData) {
        return 0;
    }
    // The houses of the configuration are in the save before it is read, each under its own key.
    PlayerData::SavedValues values;
    values.houses.emplace_back().Name = "FirstHouse";
    return FuzzInput::Refusing<PlayerData::DamagedSave>([&] { values.Read(*userData); });
}
