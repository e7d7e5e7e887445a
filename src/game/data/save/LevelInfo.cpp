/*
 * Reads a level's four-part address, puts addresses in order and writes them back as text.
 */
#include "game/data/save/LevelInfo.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <array>
#include <tuple>

namespace PlayerData {

LevelInfo::LevelInfo(std::string_view address) {
    const std::vector<std::string> parts = Strings::Split(address, '.');
    const std::array numbers{&House, &Theme, &Level, &Sublevel};
    // Exactly four parts are needed: "1.2.3" stays invalid with every number at 0.
    if (parts.size() != numbers.size()) {
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> number = Strings::TryParseInt(parts[i]);
        if (!number) {
            return;
        }
        *numbers[i] = *number;
    }
    // Set last, so "1.2.x.4" keeps House 1 and Theme 2 but stays invalid.
    IsValid = true;
}

bool LevelInfo::IsFurtherThan(const LevelInfo& other) const {
    if (!IsValid || !other.IsValid) {
        return IsValid;
    }
    return std::tie(House, Theme, Level, Sublevel) > std::tie(other.House, other.Theme, other.Level, other.Sublevel);
}

std::string LevelInfo::ToString() const {
    return fmt::format("{}.{}.{}.{}", House, Theme, Level, Sublevel);
}

} // namespace PlayerData
