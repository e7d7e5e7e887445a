#pragma once

#include "game/data/config/Config.h"
#include "game/worldmap/PlannerButton.h"

#include <optional>

class SkeletonGraphic;

namespace PlayerData {
struct CrateData;
}

/// A crate on the planner's map. It twitches while it can be opened, shows its picture once collected, and otherwise
/// says how far there is still to go; a gift crate bursts open into its gift.
class CrateButton final : public PolaroidButton {
public:
    static void Describe(Schema<CrateButton>& schema);

    void SetButton(PlayerData::CrateData& data, bool firstCrate, const GameConfig::House& house);
    /// Shows the crate as its record stands.
    void CheckAvailable();
    void HandleButton() override;
    /// The tap on a gift crate, for the seasonal event of that id.
    void HandleGiftButton(std::string_view seasonalEventId);
    /// Marks the crate collected, unsaved, and shows it so.
    void Collect();
    void TriggerCrate() {}
    void GiveLetter() override {}

    PlayerData::CrateData* Data() const { return _data; }

private:
    Routine CoShowOpenGift();

    Ref<SkeletonGraphic> _spineCrate;
    Ref<Object> _taplabel;
    std::string _hideSlot;
    std::string _twitchAnimation;

    PlayerData::CrateData* _data = nullptr;
    std::optional<GameConfig::House> _houseConfig;
    bool _firstCrate = false;
};
