// The back end's title data, which tunes the configuration after the login: one text for each key, most of them
// JSON. A malformed value costs only itself, so nothing at all may escape the reading.

#include "fuzz/support/FuzzInput.h"
#include "game/data/config/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::StartEngine();
    std::optional<GameConfig::Config::TitleData> titleData;
    FuzzInput::Refusing<std::exception>([&] { titleData = FuzzInput::TextsByKey(FuzzInput::Bytes(data, size)); });
    if (titleData) {
        FuzzInput::SmallConfig()->SetGameDataFromServer(*std::move(titleData));
    }
    return 0;
}
