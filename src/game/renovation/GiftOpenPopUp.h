#pragma once

namespace GameConfig {
struct House;
}

namespace PlayerData {
struct CrateData;
}

/// Opens a gift crate and awards its first gift. Gift crates come with the renovations; until then there is no pop-up
/// to show and nothing is awarded.
class GiftOpenPopUp {
public:
    /// Either may be null.
    static void Show(const GameConfig::House* /*house*/, PlayerData::CrateData* /*crate*/) {}
};
