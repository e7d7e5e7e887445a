#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class HomeUpgradeController;
class ParticleSystem;
class UpgradeableFeature;

namespace PlayerData {
struct CrateData;
}

/// The house view's hub. While a renovation is in progress the view and its characters keep still.
///
/// A renovation here follows the one in the sanctuary: the keepers say their lines, the view glides to the feature,
/// the player picks its look in the options menu, and fireworks go off while the view glides back and the house is
/// saved. A restyle of a feature that shows no look yet only tells the player that it is not time for it.
class HomeScreen final : public Component {
public:
    static void Describe(Schema<HomeScreen>& schema);

    static Ref<HomeScreen> Instance() { return _instance; }

    /// Ignored while a renovation is in progress. A crate with no option applied only hears its "not yet" lines; any
    /// other is restyled.
    void HandleRestyle(const PlayerData::CrateData& crate);
    /// The first renovation of the crate's feature, which starts on its first look.
    void DoHomeImprovement(const PlayerData::CrateData& crate);
    /// Nothing, when no renovation routine is running. Otherwise the view glides back to where it stood.
    void CancelHomeImprovementRoutine();
    void ShiftFocusTo(const Object& target);
    /// Raises `OnRenovationComplete` with no crate.
    void TestComplete();
    void SendUpdateMailboxEvent();
    /// The back button does what the back key does.
    void BackButtonPressed();

    bool InProgress() const { return _inProgress; }
    void SetInProgress(bool inProgress) { _inProgress = inProgress; }
    /// The option chosen in the renovation under way.
    int CurrentOption() const { return _currentOption; }
    void SetCurrentOption(int option) { _currentOption = option; }
    /// Set once the player has applied the option of the renovation under way.
    bool OptionApplied() const { return _optionApplied; }
    void SetOptionApplied(bool applied) { _optionApplied = applied; }
    Ref<Object> HouseHolder() const { return _houseHolder; }
    /// The renovation controller of the house on show.
    Ref<HomeUpgradeController> Home() const { return _home; }

    /// The crate's record, or none for a test's completion.
    Event<const PlayerData::CrateData*> OnRenovationComplete;
    Event<> OnUpdateMailboxEvent;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static inline Ref<HomeScreen> _instance;

    /// Once a loading screen is gone, so that a narration is seen.
    static constexpr float FirstRenovationCelebration = 1;
    static constexpr float RestyleCelebration = 2;

    Routine RenoPrompt(std::string renovation);
    Routine HomeImprovement(std::string renovation, int appliedOption, bool firstRenovation);
    bool Busy() const;
    void SubscribeToMenu();
    void UnsubscribeFromMenu();
    void HandleUpgradeSelected(UpgradeableFeature& feature, int option);
    void HandleUpgradeApplied(UpgradeableFeature& feature, int option, bool restyle, bool fromAd);
    void HandleMenuClosed();
    void StopFireworks();

    Ref<Object> _houseHolder;
    std::vector<Ref<ParticleSystem>> _fireWorks;
    Ref<HomeUpgradeController> _home;
    bool _inProgress = false;
    int _currentOption = 0;
    bool _optionApplied = false;
    RoutineHandle _progressRoutine;
    /// The feature being renovated, while the options menu is open for it.
    Ref<UpgradeableFeature> _feature;
};
