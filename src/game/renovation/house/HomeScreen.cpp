/*
 * Runs a renovation in the house view as one routine, from the keepers' lines through the choice
 * of a look to the saved result and the fireworks. The routine waits on `_optionApplied`, which
 * the options menu's events set through the handlers below, and closing the menu without applying
 * stops the routine instead. `_feature` marks which feature those events must be about, and
 * `_inProgress` together with the routine handle keeps a second run from starting. Config and save
 * records are looked up by the current house's name, and a missing one comes back as null.
 */
#include "game/renovation/house/HomeScreen.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/Narrate.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/renovation/house/DragHome.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(HomeScreen);

namespace {

std::string CurrentHouse() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    return round ? round->CurrentHouse : std::string();
}

// Gives null when the config, the house or the renovation is missing. The pointer leads into the
// loaded config, so HomeImprovement copies what it needs before its long waits.
const GameConfig::Renovation* RenovationOf(std::string_view renovation) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(CurrentHouse()) : nullptr;
    return house ? house->GetRenovation(renovation) : nullptr;
}

// The pointer leads into the live profile, so it must not be kept across a wait; callers look the
// house up again afterwards.
PlayerData::HouseData* PlayersHouse() {
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    return player ? player->GetHouse(CurrentHouse()) : nullptr;
}

} // namespace

void HomeScreen::Describe(Schema<HomeScreen>& schema) {
    schema.Field("houseHolder", &HomeScreen::_houseHolder);
    schema.Field("fireWorks", &HomeScreen::_fireWorks);
    schema.Field("home", &HomeScreen::_home);
    schema.Handler("BackButtonPressed", &HomeScreen::BackButtonPressed);
    schema.Handler("TestComplete", &HomeScreen::TestComplete);
}

void HomeScreen::OnEnable() {
    _instance = this;
    // A view drawn on its own, without the game around it, has no narrator.
    if (NarrativeManager::IsNotNull()) {
        const Ref<NarrativeManager> narrator = NarrativeManager::Instance();
        narrator->SetupNarration(narrator->DefaultDialog());
    }
}

void HomeScreen::OnStart() {
    // The features show the looks that the save holds.
    if (PlayerData::HouseData* house = PlayersHouse(); house && _home) {
        _home->Init(*house);
    }
}

void HomeScreen::OnDisable() {
    UnsubscribeFromMenu();
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

bool HomeScreen::Busy() const {
    // A routine marks itself in progress only after its first waits.
    return _inProgress || _progressRoutine.IsRunning();
}

void HomeScreen::HandleRestyle(const PlayerData::CrateData& crate) {
    if (Busy()) {
        return;
    }
    // Option 0 is already a look, so it takes the restyle path; a value below 0, such as -1, gets
    // just the prompt. Both routines take the name as their own string, since they go on after
    // this call has returned and the crate may not last that long.
    _progressRoutine = crate.AppliedOption < 0
                           ? StartRoutine(RenoPrompt(crate.Renovation))
                           : StartRoutine(HomeImprovement(crate.Renovation, crate.AppliedOption, false));
}

void HomeScreen::DoHomeImprovement(const PlayerData::CrateData& crate) {
    // Two renovations at once would fight over the view and the menu.
    if (Busy()) {
        return;
    }
    _progressRoutine = StartRoutine(HomeImprovement(crate.Renovation, crate.AppliedOption, true));
}

Routine HomeScreen::RenoPrompt(std::string renovation) {
    co_await EndOfFrame();
    _inProgress = true;
    if (const GameConfig::Renovation* found = RenovationOf(renovation)) {
        if (!found->InitialNarration.empty()) {
            const GameConfig::Narration& first = found->InitialNarration.front();
            Log::Info("Reno text {} {} {}", first.Character, first.Mood, first.Speech);
        }
        co_await CoNarrate(found->InitialNarration);
    }
    _inProgress = false;
}

// A first renovation starts on option 0, a restyle on the applied one. If a feature has look 2 and
// the player previews 1 and applies it, `_currentOption` goes from 2 to 1, and 1 is what the crate
// receives. Until the apply, the crate is left untouched, so a cancelled choice needs no undoing
// in the save.
Routine HomeScreen::HomeImprovement(std::string renovation, int appliedOption, bool firstRenovation) {
    co_await While(LoadingScreen::IsUp);
    co_await EndOfFrame();

    _inProgress = true;
    const Ref<DragHome> view = _houseHolder ? _houseHolder->GetComponent<DragHome>() : DragHome::Instance();
    _currentOption = firstRenovation ? 0 : appliedOption;
    _optionApplied = false;
    const GameConfig::Renovation* found = RenovationOf(renovation);
    // A copy, because the lines are still needed when the menu opens, several waits later. With no
    // config entry it carries just the name, and the narration lists stay empty.
    const GameConfig::Renovation lines = found ? *found : GameConfig::Renovation{.Name = renovation};
    co_await CoNarrate(firstRenovation ? lines.PrimaryNarration : lines.SecondaryNarration);

    if (const Ref<DragHome> instance = DragHome::Instance()) {
        // Recorded before FocusOn moves the picture, so that RestoreState has the earlier view to
        // go back to.
        instance->RecordState();
    }
    _feature = _home ? _home->GetUpgrade(renovation) : nullptr;
    PlayerData::HouseData* house = PlayersHouse();
    // Checked before the menu opens, so that the player is not asked to choose a look that could
    // not be shown or stored. This early exit must reset `_inProgress` itself, or Busy would
    // refuse later renovations.
    if (!_feature || !house || !house->GetCrate(std::string_view(renovation))) {
        Log::Warning("The house view of {} cannot renovate {}", CurrentHouse(), renovation);
        _feature = nullptr;
        _inProgress = false;
        co_return;
    }
    // The view glides to the feature, and the player picks its look there.
    if (view) {
        view->FocusOn(*_feature);
        co_await While([view] { return view && view->Moving(); });
    }
    // Subscribed before Show, so that nothing the menu raises while opening is missed.
    SubscribeToMenu();
    HomeOptionsMenu::Show(house->Name, _feature, !firstRenovation, lines);
    // HandleUpgradeApplied ends this wait. Leaving the menu without a choice does not:
    // HandleMenuClosed then stops the whole routine here.
    co_await Until([this] { return _optionApplied; });
    // Dropped before Hide, so that closing the menu from here is not taken for the player leaving
    // it, and no late selection changes `_currentOption` before it is stored.
    UnsubscribeFromMenu();

    if (view) {
        view->RestoreState();
    }
    HomeOptionsMenu::Hide();
    // The record is looked up again: the save may have been reloaded while the player chose.
    house = PlayersHouse();
    PlayerData::CrateData* crate = house ? house->GetCrate(std::string_view(renovation)) : nullptr;
    if (crate) {
        crate->State = PlayerData::CrateData::CrateState::Collected;
        crate->AppliedOption = _currentOption;
    }
    _feature = nullptr;
    // Raised after the crate has its new state and option, but before the profile takes the house
    // back. The crate is null when the record is gone, so listeners must cope with null here as
    // with TestComplete.
    OnRenovationComplete.Raise(crate);
    for (const Ref<ParticleSystem>& fireworks : _fireWorks) {
        if (fireworks) {
            fireworks->Play();
        }
    }
    SoundPicker::PlaySound(Sounds::OpeningANewThemeFireworks);
    SoundPicker::PlaySound(Sounds::CompletingARenovation);
    // A non-null house was just obtained through the profile with no wait in between, so the
    // instance is used without another check.
    if (house) {
        PlayerData::Profile& player = *PlayerData::Profile::Instance();
        player.SetHouse(*house);
        player.SetMaxHouseUnlocked(*house);
    }
    // `_inProgress` stays set through the fireworks, so another request during that second or two
    // is ignored.
    co_await Seconds(firstRenovation ? FirstRenovationCelebration : RestyleCelebration);

    StopFireworks();
    _inProgress = false;
}

void HomeScreen::StopFireworks() {
    for (const Ref<ParticleSystem>& fireworks : _fireWorks) {
        if (fireworks) {
            fireworks->Stop();
        }
    }
}

void HomeScreen::SubscribeToMenu() {
    UnsubscribeFromMenu();
    HomeOptionsMenu::UpgradeSelectedEvent.Subscribe(this, &HomeScreen::HandleUpgradeSelected);
    HomeOptionsMenu::UpgradeAppliedEvent.Subscribe(this, &HomeScreen::HandleUpgradeApplied);
    HomeOptionsMenu::MenuClosedEvent.Subscribe(this, &HomeScreen::HandleMenuClosed);
}

void HomeScreen::UnsubscribeFromMenu() {
    HomeOptionsMenu::UpgradeSelectedEvent.Unsubscribe(this);
    HomeOptionsMenu::UpgradeAppliedEvent.Unsubscribe(this);
    HomeOptionsMenu::MenuClosedEvent.Unsubscribe(this);
}

// The menu's events are shared, so one about another feature is dropped. A selection changes the
// preview and the remembered option, while the save waits for the apply.
void HomeScreen::HandleUpgradeSelected(UpgradeableFeature& feature, int option) {
    if (&feature != _feature.Get()) {
        return;
    }
    _currentOption = option;
    if (_home) {
        _home->PreviewOption(feature.UpgradeName(), option);
    }
}

// Setting `_optionApplied` is what lets HomeImprovement go on; it also tells HandleMenuClosed that
// a later close is no cancellation.
void HomeScreen::HandleUpgradeApplied(UpgradeableFeature& feature, int option, bool /*restyle*/, bool /*fromAd*/) {
    if (&feature != _feature.Get()) {
        return;
    }
    _currentOption = option;
    _optionApplied = true;
}

void HomeScreen::HandleMenuClosed() {
    // A restyle left with the back key applies nothing, and the feature already shows its former look again.
    if (!_optionApplied) {
        CancelHomeImprovementRoutine();
    }
}

// Does the clean-up that the stopped routine can no longer reach. The routine is stopped first, so
// it cannot resume halfway through. `_feature` is null once a look has been stored, so a cancel
// during the fireworks leaves the menu alone and keeps the new look.
void HomeScreen::CancelHomeImprovementRoutine() {
    if (!_inProgress || !_progressRoutine.IsRunning()) {
        return;
    }
    _progressRoutine.Stop();
    _inProgress = false;
    UnsubscribeFromMenu();
    StopFireworks();
    // A menu left open for a renovation that no longer runs would hold the player: a first renovation's cannot be
    // left without a choice.
    if (_feature && HomeOptionsMenu::Instance()) {
        HomeOptionsMenu::Hide();
    }
    _feature = nullptr;
    if (const Ref<DragHome> view = DragHome::Instance()) {
        view->RestoreState();
    }
}

void HomeScreen::ShiftFocusTo(const Object& target) {
    if (const Ref<DragHome> view = DragHome::Instance()) {
        view->FocusOn(target);
    }
}

void HomeScreen::TestComplete() {
    OnRenovationComplete.Raise(nullptr);
}

void HomeScreen::SendUpdateMailboxEvent() {
    OnUpdateMailboxEvent.Raise();
}

void HomeScreen::BackButtonPressed() {
    GameState::GameStateManager::Instance()->OnBackPressed();
}
