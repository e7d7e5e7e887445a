/*
 * Runs the renovations of one house: it binds the features to the save, leads the player through
 * narration, reveal and options menu, and stores the chosen look. Init has to come first, because
 * it sets the house record that the later steps read and write. CoChooseRenovationOption starts a
 * renovation, and the handlers of HomeOptionsMenu's class-wide events finish it; they are
 * subscribed just before the menu can appear and dropped once it has closed. _isBusy keeps a
 * restyle from starting meanwhile. A separate sequence takes the player on to the next house.
 */
#include "game/renovation/HomeUpgradeController.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HabitatIntroCutsceneState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/Narrate.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

REGISTER_COMPONENT(HomeUpgradeController);

namespace {

const GameConfig::Config* Configuration() {
    return ConfigPlugin::Current();
}

} // namespace

void HomeUpgradeController::Describe(Schema<HomeUpgradeController>& schema) {
    schema.Required("upgrades", &HomeUpgradeController::_upgrades);
}

void HomeUpgradeController::Init(PlayerData::HouseData& house) {
    // Only the address is kept, so the house record must outlive the controller's use of it.
    _houseData = &house;
    for (const Ref<UpgradeableFeature>& feature : _upgrades) {
        feature->Init(house);
        feature->FeatureSelectedEvent.Subscribe(this, &HomeUpgradeController::HandleFeatureSelectedEvent);
    }
    // A second pass, so that every feature is bound to the house before the first saved look is
    // set. The saved option is passed on as it is, even when negative.
    for (const Ref<UpgradeableFeature>& feature : _upgrades) {
        const std::string& name = feature->UpgradeName();
        if (const PlayerData::CrateData* crate = house.GetCrate(std::string_view(name))) {
            PreviewOption(name, crate->AppliedOption);
        } else {
            Log::Warning("Did not find a crate for {}. This needs to be fixed for this house to function correctly.",
                         name);
        }
    }
    // Comes after the looks are set, because progress is counted from the features' own options.
    UpdateUpgradeProgress();
}

void HomeUpgradeController::ChooseRenovationOption(Ref<UpgradeableFeature> feature) {
    StartRoutine(CoChooseRenovationOption(feature, true));
}

void HomeUpgradeController::ChangeRenovationOption(Ref<UpgradeableFeature> feature) {
    if (_isBusy || !feature) {
        return;
    }
    const PlayerData::CrateData* crate = feature->Data();
    // Without a crate, or with a negative option, the feature was never renovated and there is
    // nothing to restyle; the player hears a narration instead.
    if (!crate || crate->AppliedOption < 0) {
        StartRoutine(CoShowRenovationUnavailable(feature));
    } else {
        StartRoutine(CoChooseRenovationOption(feature, false));
    }
}

void HomeUpgradeController::ShowNewlyAddedHabitatSequence(const GameConfig::House& current,
                                                          const GameConfig::House& next) {
    // The routine gets names and not the config records, because it outlasts this call and looks
    // the houses up itself.
    StartRoutine(CoShowNewlyAddedHabitatSequence(current.Name, next.Name));
}

Routine HomeUpgradeController::CoChooseRenovationOption(Ref<UpgradeableFeature> feature, bool firstRenovation) {
    UpgradeableFeature::EffectsInfo effects;
    if (firstRenovation) {
        // Prepared before the wait below, so that the zone is ready for its reveal when the
        // loading screen goes.
        effects = feature->PrepareZoneReveal();
    }
    co_await While(LoadingScreen::IsUp);
    co_await EndOfFrame();

    _isBusy = true;
    const GameConfig::House* house = ConfigHouse();
    const GameConfig::Renovation* renovation = house ? house->GetRenovation(feature->UpgradeName()) : nullptr;
    // A copy, because the narration suspends the routine and a config pointer need not stay valid
    // that long. Without a config entry only the name is filled in.
    GameConfig::Renovation found = renovation ? *renovation : GameConfig::Renovation{.Name = feature->UpgradeName()};
    co_await CoNarrate(firstRenovation ? found.PrimaryNarration : found.SecondaryNarration);

    // Has to precede the menu: its CoInit already selects an option, and that first preview would
    // otherwise be missed.
    SubscribeToMenu();
    _renovation = std::move(found);
    if (!firstRenovation) {
        HomeOptionsMenu::Show(_houseData->Name, feature, true, _renovation);
        co_return;
    }
    // Input stays locked during the reveal; HandleZoneRevealed releases it, so the callback below
    // must run for the player to regain control.
    if (const Ref<InputLocker> locker = InputLocker::Instance()) {
        locker->Lock();
    }
    // Stored before the reveal starts, because the callback has no arguments and finds the feature
    // here.
    _revealedFeature = feature;
    feature->RevealZone(std::move(effects), {this, &HomeUpgradeController::HandleZoneRevealed});
}

void HomeUpgradeController::HandleZoneRevealed() {
    // Unlocked before the feature is checked, so that input returns even if the feature is gone
    // and no menu opens.
    if (const Ref<InputLocker> locker = InputLocker::Instance()) {
        locker->Unlock();
    }
    if (_revealedFeature) {
        HomeOptionsMenu::Show(_houseData->Name, _revealedFeature, false, _renovation);
    }
}

Routine HomeUpgradeController::CoShowRenovationUnavailable(Ref<UpgradeableFeature> feature) {
    co_await EndOfFrame();
    _isBusy = true;
    const GameConfig::House* house = ConfigHouse();
    if (const GameConfig::Renovation* renovation = house ? house->GetRenovation(feature->UpgradeName()) : nullptr) {
        co_await CoNarrate(renovation->InitialNarration);
    }
    _isBusy = false;
}

Routine HomeUpgradeController::CoShowNewlyAddedHabitatSequence(std::string current, std::string next) {
    const GameConfig::Config* config = Configuration();
    const GameConfig::House* from = config ? config->GetHouse(current) : nullptr;
    if (!from) {
        Log::Error("No house called {} to leave", current);
        co_return;
    }
    co_await CoNarrate(from->NextHouseUnlockedNarrative);

    // The config is asked again after the narration, since the pointer fetched before it may be
    // out of date.
    const GameConfig::House* to = Configuration() ? Configuration()->GetHouse(next) : nullptr;
    if (!to) {
        Log::Error("No house called {} to go to", next);
        co_return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    round.CurrentHouse = to->Name;
    // The intro video and the intro after it are chosen by the number of the house just finished.
    round.HouseNumber = from->HouseNum;
    // The two numbers differ on purpose: going from house 2 to house 3 leaves HouseNumber at 2 and
    // sets the profile's index to 3. Both are written before a state switch can read them.
    PlayerData::Profile::Instance()->CurrentHouseIndex = to->HouseNum;

    GameState::GameStateManager& states = *GameState::GameStateManager::Instance();
    // A house with a cutscene goes to that state and skips the habitat intro started at the end.
    if (to->HasIntroCutscene) {
        states.SwitchStateTo<HabitatIntroCutsceneState>(GameState::AbstractGameState::LoadingModeType::Normal);
        co_return;
    }
    const Ref<SanctuaryState> sanctuary = states.GetGameState<SanctuaryState>();
    // The helicopter flies only between different scenes. When both houses share one, the state
    // stays and just the intro follows.
    if (sanctuary &&
        sanctuary->GetSanctuarySceneForHabitat(from->Name) != sanctuary->GetSanctuarySceneForHabitat(to->Name)) {
        states.SwitchStateTo<SanctuaryState>(GameState::AbstractGameState::LoadingModeType::Helicopter);
    }
    // The game-state manager outlives the sanctuary that a helicopter ride replaces.
    Routines::Start(states, CoShowHabitatIntro(to->Name));
}

Routine HomeUpgradeController::CoShowHabitatIntro(std::string house) {
    // Without a loading screen this passes at once; after a ride it waits until the new scene is
    // up. The sanctuary is fetched only afterwards, because the ride replaces it.
    co_await While(LoadingScreen::IsUp);
    const GameConfig::Config* config = Configuration();
    const GameConfig::House* next = config ? config->GetHouse(house) : nullptr;
    if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance(); sanctuary && next) {
        sanctuary->ShowHabitatIntro(*next);
    }
}

Ref<UpgradeableFeature> HomeUpgradeController::GetUpgrade(std::string_view upgradeName) const {
    for (const Ref<UpgradeableFeature>& feature : _upgrades) {
        if (feature->UpgradeName() == upgradeName) {
            return feature;
        }
    }
    Log::Warning("No Upgrade called {} found in controller", upgradeName);
    return nullptr;
}

Ref<UpgradeableFeature> HomeUpgradeController::GetUpgrade(int index) const {
    // Valid indices run from 0 to the size less one; others give null, which callers must expect.
    if (index < 0 || index >= static_cast<int>(_upgrades.size())) {
        Log::Warning("Current upgrade is out of range of available upgrades");
        return nullptr;
    }
    return _upgrades[index];
}

void HomeUpgradeController::GatherIdleSpots(std::vector<Ref<Object>>& spots) const {
    for (const Ref<UpgradeableFeature>& feature : _upgrades) {
        feature->GatherIdleSpots(spots);
    }
}

void HomeUpgradeController::PreviewOption(std::string_view upgradeName, int option) {
    if (const Ref<UpgradeableFeature> feature = GetUpgrade(upgradeName)) {
        feature->SetOption(option);
    }
}

void HomeUpgradeController::UpdateUpgradeProgress() {
    const std::size_t crates = _houseData ? _houseData->Crates.size() : 0;
    // A house without crates has a progress of 0, which also avoids dividing by zero. With three
    // renovated features and four crates it is 0.75.
    _upgradeProgress = crates == 0 ? 0 : static_cast<float>(GetNumRenovationsComplete()) / static_cast<float>(crates);
}

int HomeUpgradeController::GetNumRenovationsComplete() const {
    // Option 0 is a real choice and counts as complete; only negative options do not.
    return static_cast<int>(std::ranges::count_if(_upgrades, [](const auto& each) { return each->Option() >= 0; }));
}

void HomeUpgradeController::DumpNamesToConsole() const {
    std::string names;
    for (const Ref<UpgradeableFeature>& feature : _upgrades) {
        names += feature->UpgradeName() + "\n";
    }
    Log::Info("{}", names);
}

void HomeUpgradeController::HandleFeatureSelectedEvent(UpgradeableFeature& feature) {
    if (_houseData && feature.Data()) {
        Sanctuary::Events::ChangeRenovation(_houseData->Name, *feature.Data());
    }
}

void HomeUpgradeController::HandleUpgradeSelectedEvent(UpgradeableFeature& feature, int option) {
    // A preview changes the look of the feature alone; the crate's AppliedOption is left for the
    // apply handler.
    if (const PlayerData::CrateData* crate = feature.Data()) {
        PreviewOption(crate->Renovation, option);
    }
}

void HomeUpgradeController::HandleUpgradeAppliedEvent(UpgradeableFeature& feature, int option, bool restyle,
                                                      bool /*changedByAd*/) {
    HomeOptionsMenu::Hide();
    Sanctuary::Events::HomeOptionsMenuClosed(feature, true);
    // The crate is updated before SetHouse below, so that the saved house carries the new option
    // and state.
    if (PlayerData::CrateData* crate = feature.Data()) {
        crate->AppliedOption = option;
        crate->State = PlayerData::CrateData::CrateState::Collected;
    }
    UpdateUpgradeProgress();
    PlayerData::Profile& player = *PlayerData::Profile::Instance();
    player.SetHouse(*_houseData);
    player.SetMaxHouseUnlocked(*_houseData);
    // Only a first renovation is celebrated by a keeper; the sounds play for a restyle too.
    if (!restyle) {
        SendKeeperToCelebrate();
    }
    SoundPicker::PlaySound(Sounds::OpeningANewThemeFireworks);
    SoundPicker::PlaySound(Sounds::CompletingARenovation);
    _isBusy = false;
}

void HomeUpgradeController::SendKeeperToCelebrate() {
    // The keepers are Janet, Olivia and Monica, in that order; the one the player chose as a guide renovates.
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    if (!sanctuary) {
        return;
    }
    const std::optional<std::string>& guide = PlayerData::Profile::Instance()->TutorialCharacter();
    // Without a guide, or with another name, the choice falls to index 0. The check below covers a
    // sanctuary with fewer keepers or an empty slot.
    const std::size_t keeper = guide == "Monica" ? 2 : guide == "Olivia" ? 1 : 0;
    const std::vector<Ref<SanctuaryCharacter>>& keepers = sanctuary->SanctuaryCharacters();
    if (keeper < keepers.size() && keepers[keeper]) {
        keepers[keeper]->SetState(SanctuaryCharacter::State::UpgradePicked);
    }
}

void HomeUpgradeController::HandleHomeOptionsMenuClosedEvent() {
    // Also covers a menu left without applying, where the apply handler never cleared the flag.
    _isBusy = false;
    UnsubscribeFromMenu();
}

void HomeUpgradeController::SubscribeToMenu() {
    // Makes the call repeatable: with a double subscription, one applied option would be saved and
    // celebrated twice.
    UnsubscribeFromMenu();
    HomeOptionsMenu::UpgradeSelectedEvent.Subscribe(this, &HomeUpgradeController::HandleUpgradeSelectedEvent);
    HomeOptionsMenu::UpgradeAppliedEvent.Subscribe(this, &HomeUpgradeController::HandleUpgradeAppliedEvent);
    HomeOptionsMenu::MenuClosedEvent.Subscribe(this, &HomeUpgradeController::HandleHomeOptionsMenuClosedEvent);
}

void HomeUpgradeController::UnsubscribeFromMenu() {
    HomeOptionsMenu::UpgradeSelectedEvent.Unsubscribe(this);
    HomeOptionsMenu::UpgradeAppliedEvent.Unsubscribe(this);
    HomeOptionsMenu::MenuClosedEvent.Unsubscribe(this);
}

const GameConfig::House* HomeUpgradeController::ConfigHouse() const {
    const GameConfig::Config* config = Configuration();
    // Null without a config, before Init or for an unknown house, so callers check it before use.
    return config && _houseData ? config->GetHouse(_houseData->Name) : nullptr;
}
