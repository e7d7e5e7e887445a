/*
 * Brings the sanctuary scene up and runs its awards, sales reports and intro. OnStart works in a
 * fixed order: events, round awards, habitats, camera, dirty ground, keepers, and then the
 * routines that wait for the loading screen or a delay. RestaurantRoundInfo brings in the result
 * of the last round and Profile the player's progress, and both are changed here once their news
 * has been taken up. Steps that need a profile, a config or an optional scene part are skipped
 * when it is absent.
 */
#include "game/sanctuary/Sanctuary.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/foundation/widgets/SpriteBank.h"
#include "game/frontend/hud/MenuHudController.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/CharacterBounds.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/keepers/SanctuaryChopper.h"
#include "game/store/sales/SalesManager.h"

using PlayerData::Profile;

REGISTER_COMPONENT(Sanctuary);

namespace {

constexpr float ForcedSalesDelay = 0.25f;
constexpr float SalesReportDelay = 2;
constexpr float HabitatPanSeconds = 3;
constexpr float IntroFlightSeconds = 6;
constexpr int MinGrassBits = 5;
constexpr int MaxGrassBits = 9;
constexpr std::string_view IntroNarration = "sanctuary_intro_noworldmap";
constexpr std::string_view NarrationTable = "Narration";

/// What every sales report of the sanctuary carries, as it stands when it is sent.
AnalyticParameters SalesParameters() {
    // Needs a profile to exist; ReportSalesEvent checks that before it calls.
    const Profile& profile = *Profile::Instance();
    return {{"level", std::to_string(profile.LevelIndex())},
            {"maxLevelBeat", profile.MaxLevelBeat()},
            {"daysActive", std::to_string(profile.DaysActive())}};
}

void ReportSalesEvent(std::string_view name) {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    if (analytics && Profile::Instance()) {
        analytics->ReportEvent(name, SalesParameters());
    }
}

void UseDefaultDialog() {
    if (NarrativeManager::IsNotNull()) {
        NarrativeManager& narration = *NarrativeManager::Instance();
        narration.SetupNarration(narration.DefaultDialog());
    }
}

} // namespace

void Sanctuary::Describe(Schema<Sanctuary>& schema) {
    schema.Required("habitats", &Sanctuary::_habitats);
    schema.Required("cameraController", &Sanctuary::_cameraController);
    schema.Required("characterBounds", &Sanctuary::_characterBounds);
    schema.Required("zoneTilemap", &Sanctuary::_zoneTilemap);
    schema.Required("baseTilemap", &Sanctuary::_baseTilemap);
    schema.Required("dirtyBaseTilemap", &Sanctuary::_dirtyBaseTilemap);
    schema.Required("decorationsTilemap", &Sanctuary::_decorationsTilemap);
    schema.Required("dirtyDecorationsTilemap", &Sanctuary::_dirtyDecorationsTilemap);
    schema.Required("obstaclesTilemap", &Sanctuary::_obstaclesTilemap);
    schema.Field("removeDirtyTileEffectPool", &Sanctuary::_removeDirtyTileEffectPool);
    schema.Field("removeDecorationEffectPool", &Sanctuary::_removeDecorationEffectPool);
    schema.Field("addDecorationEffectPool", &Sanctuary::_addDecorationEffectPool);
    schema.Field("leftFireworks", &Sanctuary::_leftFireworks);
    schema.Field("rightFireworks", &Sanctuary::_rightFireworks);
    schema.Field("ambientSoundLoop", &Sanctuary::_ambientSoundLoop);
    schema.Field("grassParticles", &Sanctuary::_grassParticles);
    schema.Required("tutorialCameraStartPos", &Sanctuary::_tutorialCameraStartPos);
    schema.Required("tutorialCameraEndPos", &Sanctuary::_tutorialCameraEndPos);
    schema.Field("dirtyZoneTile", &Sanctuary::_dirtyZoneTile);
    schema.Field("taskIconsSpriteBank", &Sanctuary::_taskIconsSpriteBank);
    schema.Field("characters", &Sanctuary::_characters);
    schema.Field("chopper", &Sanctuary::_chopper);
}

void Sanctuary::SetInputLocked(bool locked) {
    if (const Ref<InputLocker> locker = InputLocker::Instance()) {
        // Without an InputLocker the request is dropped.
        locked ? locker->Lock() : locker->Unlock();
    }
}

void Sanctuary::OnCreate() {
    _instance = this;
}

void Sanctuary::OnDestroy() {
    // Clears the entry only if it is still this object's, so that a sanctuary created in the
    // meantime stays registered.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

void Sanctuary::OnStart() {
    SanctuaryEvents::PetSelectedEvent.Subscribe(this, &Sanctuary::HandlePetSelectedEvent);
    SanctuaryEvents::PetInteractionMenuClosedEvent.Subscribe(this, &Sanctuary::HandlePetInteractionMenuClosedEvent);
    SanctuaryEvents::ChangeRenovationEvent.Subscribe(this, &Sanctuary::HandleChangeRenovationEvent);
    SanctuaryEvents::HomeOptionsMenuClosedEvent.Subscribe(this, &Sanctuary::HandleHomeOptionsMenuClosedEvent);
    SanctuaryEvents::StoreMenuClosedEvent.Subscribe(this, &Sanctuary::HandleStoreMenuClosedEvent);
    SanctuaryEvents::CheatToLevelEvent.Subscribe(this, &Sanctuary::HandleCheatToLevelEvent);
    Audio::StopBus("SFX");
    // The steps below dereference the round info without a check, so one has to exist before any
    // of them runs.
    if (!RestaurantRoundInfo::Instance()) {
        RestaurantRoundInfo::Create();
    }
    const Ref<Profile> profile = Profile::Instance();
    if (profile) {
        // Comes before the habitats' Init, so stars that the auto-spend cheat spends are gone by
        // the time the habitats set themselves up.
        PresentRoundAwards();
    }
    for (const Ref<Habitat>& habitat : _habitats) {
        habitat->Init();
    }
    WarpCameraToCurrentHabitat();
    DirtyUnavailableGrounds();
    UseDefaultDialog();
    // WarpCameraToCurrentHabitat reads NewHouseAdded too, so the flag may be cleared only after
    // the camera has been placed. Clearing it keeps the next opening of the scene from checking
    // the same house again.
    if (profile && profile->NewHouseAdded) {
        CheckNewlyAddedHabitat();
        profile->NewHouseAdded = false;
    }
    SoundPicker::PlayLoop(_ambientSoundLoop, this);
    // Overrides the warp to the habitat above, so this has to come after it.
    if (profile && profile->LevelIndex() == 1) {
        _cameraController->WarpTo(_tutorialCameraStartPos->Position());
    }
    _characterBounds->Init();
    StartKeepers();
    StartRoutine(CoCheckForcedSales());
    SanctuaryEvents::SanctuaryOpened();
    // None means that there is no played level to report.
    if (RestaurantRoundInfo::Instance()->LastPlayedCompleteState != RestaurantRoundInfo::LevelCompleteState::None) {
        StartRoutine(CoReportLevelSales());
    }
    // The flag is static and outlives the scene, so coming back to the sanctuary does not report
    // again. It is set as soon as the routine starts, not when the report goes out.
    if (!*_didSendSanctuaryOpenSalesEvent) {
        StartRoutine(CoReportFirstOpen());
        *_didSendSanctuaryOpenSalesEvent = true;
    }
}

// Hands the round's stars and hats over to routines and then zeroes them, so that opening the
// scene again does not award them twice. The routines take the amounts by value and are not
// affected by the reset.
void Sanctuary::PresentRoundAwards() {
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    if (round.NumStarsAwarded > 0) {
        if (Profile::Cheat_AutoSpendStars()) {
            AutoSpendStars();
        } else {
            StartRoutine(CoAwardStars(round.NumStarsAwarded));
        }
        round.NumStarsAwarded = 0;
    }
    if (round.PremiumMoneyAward > 0) {
        StartRoutine(CoAwardChefHats(round.PremiumMoneyAward));
        round.PremiumMoneyAward = 0;
    }
}

Routine Sanctuary::CoAwardStars(int numStars) {
    // The first event goes out as soon as the menu HUD exists, even behind the loading screen, so
    // that listeners can prepare. The award itself waits until the player can see it.
    co_await Until([] { return MenuHudController::Instance(); });
    SanctuaryEvents::PreAwardStars(numStars);
    co_await While(LoadingScreen::IsUp);
    SanctuaryEvents::AwardStars(numStars);
}

Routine Sanctuary::CoAwardChefHats(int numHats) {
    co_await Until([] { return MenuHudController::Instance(); });
    SanctuaryEvents::PreAwardChefHats(numHats);
    co_await While(LoadingScreen::IsUp);
    SanctuaryEvents::AwardChefHats(numHats);
}

// Picks the house to look at. In Normal mode that is the highest unlocked one, or the one before
// it if a house has just been added: with 3 as the highest, the camera goes to 3, or to 2 while
// NewHouseAdded is set. In other planner modes it is the round's own HouseNumber. If the config,
// the house or its habitat is missing, the camera stays where it is.
void Sanctuary::WarpCameraToCurrentHabitat() {
    const RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    const Ref<Profile> profile = Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config) {
        return;
    }
    int houseNumber = round.HouseNumber;
    if (round.PlannerAction == RestaurantRoundInfo::PlannerMode::Normal) {
        if (!profile) {
            return;
        }
        houseNumber = profile->MaxHouseUnlocked() - (profile->NewHouseAdded ? 1 : 0);
    }
    const GameConfig::House* house = config->GetHouse(houseNumber);
    const Ref<Habitat> habitat = house ? GetHabitat(house->Name) : nullptr;
    if (habitat) {
        _cameraController->WarpTo(habitat->FocusPosition());
    }
}

// Cells that carry the dirty-zone tile on the zone map get the ground and decoration of the dirty
// maps. The zone map itself is only read, and without a dirty-zone tile nothing changes.
void Sanctuary::DirtyUnavailableGrounds() {
    if (!_dirtyZoneTile) {
        return;
    }
    std::vector<Int2> dirty;
    _zoneTilemap->CellBounds().ForEach([&](Int2 cell) {
        if (_zoneTilemap->GetTile(cell) == _dirtyZoneTile) {
            dirty.push_back(cell);
        }
    });
    for (const Int2 cell : dirty) {
        _baseTilemap->SetTile(cell, _dirtyBaseTilemap->GetTile(cell));
        _decorationsTilemap->SetTile(cell, _dirtyDecorationsTilemap->GetTile(cell));
        // The matrix goes along with the tile, so that the decoration keeps the transform it has
        // on the dirty map.
        _decorationsTilemap->SetMatrix(cell, _dirtyDecorationsTilemap->GetMatrix(cell));
    }
}

void Sanctuary::CheckNewlyAddedHabitat() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    Profile& profile = *Profile::Instance();
    const int current = profile.CurrentHouseIndex;
    // Passes only when the current house is the last but one, counting from 0. With 5 houses that
    // is house 3, whose successor is house 4.
    if (!config || CountOf(config->Houses) != current + 2) {
        return;
    }
    const PlayerData::HouseData* house = profile.GetHouse(current);
    // The new habitat is announced only from a house that the player has finished.
    if (!house || !house->IsHouseComplete()) {
        return;
    }
    const GameConfig::House* now = config->GetHouse(current);
    const GameConfig::House* next = config->GetHouse(current + 1);
    const Ref<Habitat> habitat = now ? GetHabitat(now->Name) : nullptr;
    if (next && habitat) {
        habitat->ShowNewlyAddedHabitatSequence(*now, *next);
    }
}

// Starts every keeper in the habitat of the highest unlocked house. The house number serves as an
// index, so the habitats must be listed in house order.
void Sanctuary::StartKeepers() {
    if (!_habitats.empty()) {
        const Ref<Profile> profile = Profile::Instance();
        const int highest = profile ? profile->MaxHouseUnlocked() : 0;
        // More houses may be unlocked than the scene has habitats: with 3 habitats and a highest
        // house of 5, the index becomes 2. Without a profile it is 0.
        const Ref<Habitat> habitat = _habitats[std::clamp(highest, 0, static_cast<int>(_habitats.size()) - 1)];
        for (const Ref<SanctuaryCharacter>& keeper : _characters) {
            keeper->Init(habitat);
        }
    }
    // Set even when there are no habitats and no keeper was started.
    _characterInit = true;
}

// The queue is processed only when the delay has passed, the loading screen is down and the sales
// manager is initialised; until then the routine stays suspended.
Routine Sanctuary::CoCheckForcedSales() {
    co_await Seconds(ForcedSalesDelay);
    co_await While(LoadingScreen::IsUp);
    co_await Until(SalesManager::Initialized);
    SalesManager::ProcessQueue();
}

Routine Sanctuary::CoReportLevelSales() {
    co_await While(LoadingScreen::IsUp);
    co_await Seconds(SalesReportDelay);
    using enum RestaurantRoundInfo::LevelCompleteState;
    // Read after the waits, so the state that counts is the one at the time of the report. Losing
    // and quitting are reported as the same event.
    switch (RestaurantRoundInfo::Instance()->LastPlayedCompleteState) {
    case Win: ReportSalesEvent("SALES.LEVEL_WON"); break;
    case Lose:
    case Quit: ReportSalesEvent("SALES.LEVEL_FAILED"); break;
    case None: break;
    }
}

Routine Sanctuary::CoReportFirstOpen() {
    co_await While(LoadingScreen::IsUp);
    co_await Seconds(SalesReportDelay);
    ReportSalesEvent("SALES.SANCTUARY_FIRST_OPEN");
}

void Sanctuary::HandleStoreMenuClosedEvent(int numItemsBought) {
    // Only a visit to the store that ended without a purchase is reported.
    if (numItemsBought == 0) {
        StartRoutine(CoReportStoreClosed());
    }
}

Routine Sanctuary::CoReportStoreClosed() {
    co_await Seconds(SalesReportDelay);
    ReportSalesEvent("SALES.STORE_CLOSED_NO_PURCHASE");
}

Ref<Habitat> Sanctuary::GetHabitat(std::string_view houseId) const {
    // Empty entries in the list are skipped, not dereferenced.
    const auto found = std::ranges::find_if(
        _habitats, [houseId](const Ref<Habitat>& habitat) { return habitat && habitat->HouseId() == houseId; });
    return found != _habitats.end() ? *found : nullptr;
}

std::string Sanctuary::GetHoveredHouseId() const {
    return _cameraController->HoveredHouseId();
}

Ref<Camera> Sanctuary::GetCamera() const {
    return _cameraController->GetCamera();
}

void Sanctuary::PanToHabitat(std::string_view houseId, Callback<> onComplete) {
    const Ref<Habitat> habitat = GetHabitat(houseId);
    if (habitat) {
        _cameraController->PanTo(habitat->FocusPosition(), HabitatPanSeconds, std::move(onComplete));
    }
}

void Sanctuary::SpawnGrassParticles(Vec3 position) {
    if (_grassParticles) {
        // One particle system serves every cut, so it is moved to the tile before it emits.
        _grassParticles->GetObject().SetPosition(position);
        _grassParticles->Emit(Random::Shared().Range(MinGrassBits, MaxGrassBits + 1));
    }
}

void Sanctuary::ShowSanctuaryIntro() {
    StartRoutine(CoShowSanctuaryIntro());
}

Routine Sanctuary::CoShowSanctuaryIntro() {
    // Done before the wait, so that the view already stands at the start of the flight when the
    // loading screen goes.
    _cameraController->WarpTo(_tutorialCameraStartPos->Position());
    co_await While(LoadingScreen::IsUp);
    // The flight takes 6 seconds, and its completion leads on to TellSanctuaryIntro.
    _cameraController->PanTo(_tutorialCameraEndPos->Position(), IntroFlightSeconds,
                             {this, &Sanctuary::TellSanctuaryIntro});
}

// Gives input back, sets up the default dialog and queues a narration made on the spot from a
// single key. SanctuaryIntroComplete is raised from the queue's completion callback, so listeners
// hear of it after the telling and not after the flight.
void Sanctuary::TellSanctuaryIntro() {
    SetInputLocked(false);
    UseDefaultDialog();
    GameConfig::Narration intro;
    intro.Key = IntroNarration;
    NarrativeManager::Instance()->DoNarrativeQueue(NarrativeManager::MakeLocalizedListFromItem(intro, NarrationTable),
                                                   {this, [] { SanctuaryEvents::SanctuaryIntroComplete(); }});
}
