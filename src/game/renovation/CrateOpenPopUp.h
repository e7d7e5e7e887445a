#pragma once

#include "game/foundation/menus/Menu.h"

#include <string>
#include <vector>

class Image;
class Label;
class ParticleSystem;
class SkeletonGraphic;

namespace PlayerData {
struct CrateData;
}

/// The crate of a renovation that the player has just bought. It opens by itself, shows the renovation's name and
/// its looks, and then hands the renovation to the sanctuary, which goes to the feature and starts it.
class CrateOpenPopUp final : public Menu<CrateOpenPopUp> {
public:
    static void Describe(Schema<CrateOpenPopUp>& schema);

    /// The crate record lives in the player's house record.
    static void Show(std::string houseName, PlayerData::CrateData* crate);

    /// Called by the icons' animation as they finish popping in.
    void ShowOptionText();
    void Done() { _isDone = true; }
    /// The crate opens by itself.
    void HandleCrateTapped() {}
    void OnBackPressed() override {}

private:
    static constexpr float CrateSoundDelay = 1.7f;
    static constexpr float SecondsToAdmire = 3;

    Routine CoInit(std::string houseName, PlayerData::CrateData* crate);
    Routine CoLoadOptions(std::string assetName);
    Routine CoGoHome();
    void HandleSpineEvent(std::string_view name);

    Ref<Label> _upgradeText;
    Ref<SkeletonGraphic> _spineCrate;
    std::vector<Ref<Image>> _options;
    std::vector<Ref<Label>> _optionsText;
    Ref<Label> _unlockText;
    std::vector<Ref<ParticleSystem>> _confetti;

    std::string _houseName;
    PlayerData::CrateData* _crateData = nullptr;
    bool _isOpening = false;
    bool _isDone = false;
};
