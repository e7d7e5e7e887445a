#pragma once

#include <string>
#include <string_view>

namespace PlayerData {

/// A level's address, "house.theme.level.sublevel", read leniently: where `Utilities::LevelInfo` would throw or
/// answer none, this is merely not valid.
struct LevelInfo {
    LevelInfo(int house, int theme, int level, int sublevel)
        : House(house), Theme(theme), Level(level), Sublevel(sublevel), IsValid(true) {}
    explicit LevelInfo(std::string_view address = {});

    /// Every valid address is further than an invalid one.
    bool IsFurtherThan(const LevelInfo& other) const;
    std::string ToString() const;

    int House = 0;
    /// The restaurant's position in its house.
    int Theme = 0;
    int Level = 0;
    int Sublevel = 0;
    bool IsValid = false;
};

} // namespace PlayerData
