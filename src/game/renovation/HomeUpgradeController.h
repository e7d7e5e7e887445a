#pragma once

#include "engine/scene/Component.h"
#include "game/data/config/records/Story.h"

#include <string>
#include <vector>

class UpgradeableFeature;

namespace GameConfig {
struct House;
struct Narration;
} // namespace GameConfig

namespace PlayerData {
struct HouseData;
}

/// The renovation of one habitat: binds its features to the crates of the player's house, shows the option applied
/// to each, and runs the three flows that start from a feature: its first renovation after its crate was opened (the
/// dirty ground is cleaned, then the options menu opens), a paid restyle when the player taps it later, and a "not
/// yet" narration while its crate is still closed. It hears the options menu's class-wide events, writes the chosen
/// option into the crate record and saves the house.
class HomeUpgradeController final : public Component {
public:
    static void Describe(Schema<HomeUpgradeController>& schema);

    /// Binds the controller and each feature to the house, and shows what the save holds.
    void Init(PlayerData::HouseData& house);
    /// The first renovation of a feature whose crate has just been opened.
    void ChooseRenovationOption(Ref<UpgradeableFeature> feature);
    /// A tap on a renovated feature offers a restyle, and on one without an option the "not yet" narration. Ignored
    /// while another flow holds the controller.
    void ChangeRenovationOption(Ref<UpgradeableFeature> feature);
    /// Takes the player from a finished house to the next one, which the configuration has just gained.
    void ShowNewlyAddedHabitatSequence(const GameConfig::House& current, const GameConfig::House& next);

    /// The feature of that upgrade name, or of that position; null with a warning when there is none.
    Ref<UpgradeableFeature> GetUpgrade(std::string_view upgradeName) const;
    Ref<UpgradeableFeature> GetUpgrade(int index) const;
    /// Appends the pets' idle spots of every feature, in feature order.
    void GatherIdleSpots(std::vector<Ref<Object>>& spots) const;
    void PreviewOption(std::string_view upgradeName, int option);
    void UpdateUpgradeProgress();
    /// How many features show an option.
    int GetNumRenovationsComplete() const;
    /// The share, from 0 to 1, of the house's crates whose feature shows an option.
    float UpgradeProgress() const { return _upgradeProgress; }
    bool IsBusy() const { return _isBusy; }
    std::vector<Ref<UpgradeableFeature>> Upgrades() const { return _upgrades; }
    void DumpNamesToConsole() const;

    void HandleFeatureSelectedEvent(UpgradeableFeature& feature);
    void HandleUpgradeSelectedEvent(UpgradeableFeature& feature, int option);
    void HandleUpgradeAppliedEvent(UpgradeableFeature& feature, int option, bool restyle, bool changedByAd);
    void HandleHomeOptionsMenuClosedEvent();

private:
    Routine CoChooseRenovationOption(Ref<UpgradeableFeature> feature, bool firstRenovation);
    Routine CoShowRenovationUnavailable(Ref<UpgradeableFeature> feature);
    Routine CoShowNewlyAddedHabitatSequence(std::string current, std::string next);
    /// Runs on the game-state manager: once no loading screen is up, the sanctuary shows the habitat's intro.
    static Routine CoShowHabitatIntro(std::string house);

    void HandleZoneRevealed();
    void SendKeeperToCelebrate();
    void SubscribeToMenu();
    void UnsubscribeFromMenu();
    const GameConfig::House* ConfigHouse() const;

    std::vector<Ref<UpgradeableFeature>> _upgrades;

    float _upgradeProgress = 0;
    bool _isBusy = false;
    PlayerData::HouseData* _houseData = nullptr;
    /// Of the first renovation whose zone is being revealed.
    Ref<UpgradeableFeature> _revealedFeature;
    GameConfig::Renovation _renovation;
};
