// The sequences that other screens ask of the sanctuary, and its answers to the meta game's events.

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/assets/Json.h"
#include "engine/core/Waits.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/frontend/account/EndOfContentPopUp.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/progression/tasks/Task.h"
#include "game/progression/tasks/TaskGroup.h"
#include "game/progression/tasks/TaskRewardMenu.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/ThemeUnlockTask.h"
#include "game/renovation/CrateOpenPopUp.h"
#include "game/renovation/Narrate.h"
#include "game/renovation/NewHomePopup.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryCameraController.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"
#include "game/sanctuary/keepers/SanctuaryChopper.h"
#include "game/sanctuary/pets/PetInteractionMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"

using PlayerData::Profile;

namespace {

// Shared by the first choice of a renovation and a later change, so both approach a feature at the
// same pace.
constexpr float FeatureFocusSeconds = 0.75f;
constexpr float RescueFocusSeconds = 0.75f;
// Half the view's height, so 3 shows six world units from top to bottom; the 2.5 used for
// following a pet shows five.
constexpr float RescueOrthoSize = 3;
constexpr float ZoomBackSeconds = 0.3f;
constexpr float PetFollowOrthoSize = 2.5f;
constexpr float PetFollowZoomSeconds = 0.75f;
constexpr float FireworksSeconds = 2;
/// Where the fireworks go up, beside and below the feature's focal point.
constexpr Vec2 FireworksOffset{2.5f, -4};
// Compared with the pet's id on delivery, so it has to match that id exactly, capitals included.
constexpr std::string_view FirstPet = "ShibaInu";

} // namespace

// The partner's name picks a position in `_characters`, so this relies on the order of that list.
// No profile, no partner or an unfamiliar name gives the first keeper; a position past the end
// gives null, which callers must test.
Ref<SanctuaryCharacter> Sanctuary::TutorialCharacter() const {
    const Ref<Profile> profile = Profile::Instance();
    const std::string partner = profile ? profile->TutorialCharacter().value_or("") : "";
    const std::size_t index = partner == "Monica" ? 2 : partner == "Olivia" ? 1 : 0;
    return index < _characters.size() ? _characters[index] : nullptr;
}

void Sanctuary::UnlockCrate(int houseNum, const std::string& upgradeId) {
    PlayerData::HouseData* house = Profile::Instance()->GetHouse(houseNum);
    PlayerData::CrateData* crate = house ? house->GetCrate(upgradeId) : nullptr;
    if (crate) {
        CrateOpenPopUp::Show(house->Name, crate);
    }
}

// Makes the same camera move as `HandleChangeRenovationEvent`, but also sends the tutorial keeper
// to the feature. Without a keeper the choice still opens; without the habitat or feature nothing
// happens at all.
void Sanctuary::ChooseRenovationOption(const std::string& houseName, PlayerData::CrateData& crateData) {
    const Ref<Habitat> habitat = GetHabitat(houseName);
    const Ref<UpgradeableFeature> feature = habitat ? habitat->GetUpgradeableFeature(crateData.Renovation) : nullptr;
    if (!feature) {
        return;
    }
    _cameraController->PanAndZoomTo(Vec3(feature->FocalPoint(), 0), feature->OrthoSize(), FeatureFocusSeconds);
    if (const Ref<SanctuaryCharacter> keeper = TutorialCharacter()) {
        // The habitat and both spots are set before the state, so they are already in place when
        // the keeper starts on `GoToUpgrade`.
        keeper->SetCurrentHabitat(habitat);
        keeper->SetGoToUpgradeSpot(feature->GoToIdlePointCharacter());
        keeper->SetUpgradeSpot(feature->IdlePointCharacter());
        keeper->SetState(SanctuaryCharacter::State::GoToUpgrade);
        Profile::Instance()->SanctuaryCharacterAtUpgrade = keeper;
    }
    habitat->ChooseRenovationOption(feature);
}

void Sanctuary::ShowRescuedPet(SanctuaryPet& sanctuaryPet) {
    StartRoutine(CoShowRescuedPet(sanctuaryPet));
}

// Holds the pet by `Ref` because it is used again after the wait. Input stays locked from here
// until `RescuedPetDelivered` runs, so a path that never reaches the chopper must unlock it
// itself.
Routine Sanctuary::CoShowRescuedPet(Ref<SanctuaryPet> pet) {
    SetInputLocked(true);
    // Starts before the wait, so the camera can already be on its way while the loading screen
    // still covers the view.
    _cameraController->PanAndZoomTo(pet->GetObject().Position(), RescueOrthoSize, RescueFocusSeconds);
    co_await While(LoadingScreen::IsUp);
    if (!pet || !_chopper) {
        SetInputLocked(false);
        co_return;
    }
    // The id is copied into the callback, so the delivery can be finished without touching the pet
    // again.
    _chopper->Show(pet, {this, [this, id = pet->PetId()] { RescuedPetDelivered(id); }});
}

// Ends what `CoShowRescuedPet` began. Only the zoom is undone; the view stays where the rescue
// took it. Events are synchronous, so the handlers of `TaskRewardDisplayed` have all run before
// `FirstPetSaved` is raised.
void Sanctuary::RescuedPetDelivered(std::string petId) {
    SetInputLocked(false);
    _cameraController->ResetZoomToDefault(ZoomBackSeconds);
    SanctuaryEvents::TaskRewardDisplayed();
    if (petId == FirstPet) {
        SanctuaryEvents::FirstPetSaved();
    }
}

void Sanctuary::SetCharactersToChopperSpot(Ref<Habitat> habitat) {
    StartRoutine(CoSetCharactersToChopperSpot(habitat));
}

Routine Sanctuary::CoSetCharactersToChopperSpot(Ref<Habitat> habitat) {
    // Lets callers ask before the keepers are set up; the request is held until then instead of
    // reaching an incomplete list.
    co_await Until([this] { return _characterInit; });
    for (const Ref<SanctuaryCharacter>& keeper : _characters) {
        keeper->SetCurrentHabitat(habitat);
        keeper->SetState(SanctuaryCharacter::State::ChopperLanding);
    }
}

void Sanctuary::SetCharactersToIdle() {
    for (const Ref<SanctuaryCharacter>& keeper : _characters) {
        keeper->SetState(SanctuaryCharacter::State::GoToIdleSpot);
    }
}

void Sanctuary::ShowThemeIntro(Task& task) {
    StartRoutine(CoShowThemeIntro(&task));
}

// The task is held by plain pointer and used after the narration, so it must outlive the routine.
// A task of another kind, or a house or theme that the config lacks, ends the routine without a
// reward menu.
Routine Sanctuary::CoShowThemeIntro(Task* task) {
    const auto* theme = dynamic_cast<ThemeUnlockTask*>(task);
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = theme && config ? config->GetHouse(theme->HouseNum) : nullptr;
    const GameConfig::Restaurant* restaurant = house ? house->GetRestaurant(theme->ThemeNum) : nullptr;
    if (!restaurant) {
        co_return;
    }
    if (!restaurant->IntroNarration.empty()) {
        co_await CoNarrate(restaurant->IntroNarration);
    }
    TaskRewardMenu::Show(*task);
}

// Waits for the loading screen to go, unlike the overload for a task, which starts at once. Only
// the name is handed on, so the routine does not depend on the caller's config record.
void Sanctuary::ShowHabitatIntro(const GameConfig::House& houseConfig) {
    StartRoutine(CoShowHabitatIntro(houseConfig.Name, true));
}

void Sanctuary::ShowHabitatIntro(Task& task) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config) {
        return;
    }
    // Level indices start at 0: with 200 levels the last is 199, so an index of 200 means that
    // none is left to play and there is no new home to introduce.
    if (Profile::Instance()->LevelIndex() >= config->GetNumLevels()) {
        EndOfContentPopUp::Show();
        return;
    }
    if (const GameConfig::House* house = config->GetHouse(task.HouseNum)) {
        StartRoutine(CoShowHabitatIntro(house->Name, false));
    }
}

Routine Sanctuary::CoShowHabitatIntro(std::string houseName, bool afterLoading) {
    if (afterLoading) {
        co_await While(LoadingScreen::IsUp);
    }
    PanToHabitat(houseName);
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(std::string_view(houseName)) : nullptr;
    if (!house) {
        co_return;
    }
    if (!house->HouseIntroNarrative.empty()) {
        co_await CoNarrate(house->HouseIntroNarrative);
        // Time has passed during the narration, so the record is fetched again by name from the
        // config that is current now. If the house is not in it, the popup is skipped.
        house = ConfigPlugin::Current()->GetHouse(std::string_view(houseName));
    }
    if (house) {
        NewHomePopup::Show(*house);
    }
}

// Following shuts out the player's dragging and zooming until
// `HandlePetInteractionMenuClosedEvent` clears it, so each selection needs a matching close. The
// event is raised last, once the menu has been asked to show.
void Sanctuary::HandlePetSelectedEvent(SanctuaryPet& pet) {
    _cameraController->FollowEntity(pet.GetObject(), PetFollowOrthoSize, PetFollowZoomSeconds);
    PetInteractionMenu::Show(pet);
    SanctuaryEvents::PetInteractionMenuOpened(pet.PetId());
}

void Sanctuary::HandlePetInteractionMenuClosedEvent(SanctuaryPet&) {
    _cameraController->ClearFollowedEntity();
}

void Sanctuary::HandleChangeRenovationEvent(const std::string& houseName, PlayerData::CrateData& crateData) {
    const Ref<Habitat> habitat = GetHabitat(houseName);
    const Ref<UpgradeableFeature> feature = habitat ? habitat->GetUpgradeableFeature(crateData.Renovation) : nullptr;
    if (!feature) {
        return;
    }
    _cameraController->PanAndZoomTo(Vec3(feature->FocalPoint(), 0), feature->OrthoSize(), FeatureFocusSeconds);
    habitat->ChangeRenovationOption(feature);
}

void Sanctuary::HandleHomeOptionsMenuClosedEvent(UpgradeableFeature& feature, bool showFireworks) {
    SetOpeningCrate(false);
    _cameraController->ResetZoomToDefault(ZoomBackSeconds);
    if (showFireworks) {
        // Passes the focal point by value, so the routine does not need the feature while it runs.
        StartRoutine(CoFireworks(feature.FocalPoint()));
    }
}

Routine Sanctuary::CoFireworks(Vec2 focus) {
    const std::pair<Ref<ParticleSystem>, float> sides[] = {{_leftFireworks, -1.0f}, {_rightFireworks, 1.0f}};
    for (const auto& [fireworks, side] : sides) {
        if (fireworks) {
            Object& object = fireworks->GetObject();
            // With the focus at (10, 5) the left one goes to (7.5, 1) and the right one to (12.5,
            // 1). Each keeps its own z, and so its depth in the scene.
            const Vec2 at = focus + Vec2(side * FireworksOffset.x, FireworksOffset.y);
            object.SetPosition(Vec3(at, object.Position().z));
            fireworks->Play();
        }
    }
    co_await Seconds(FireworksSeconds);
    for (const auto& [fireworks, side] : sides) {
        // Tested again because the particle system may have gone during the wait.
        if (fireworks) {
            fireworks->Stop();
        }
    }
}

void Sanctuary::HandleCheatToLevelEvent(int completeToLevelNum) {
    if (!Profile::Instance()->AllowCheats()) {
        return;
    }
    // Progress is changed before the switch, so the sanctuary is entered with the new state. The
    // switch also happens when `CheatToLevel` returns early.
    CheatToLevel(completeToLevelNum);
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(LoadingModeType::Normal);
    OptionsMenu::Hide();
}

// Goes over the active groups repeatedly, since completing tasks can change which groups are
// active. Returns the houses touched, each once, in order of their first completed task: tasks for
// houses 2, 3 and 2 give {2, 3}. Nothing is saved here; callers pass the result to `SaveHouses`.
std::vector<int> Sanctuary::CompleteAffordableTasks() {
    std::vector<int> houses;
    const TaskSystem& tasks = *TaskSystem::Instance();
    bool failed = false;
    while (!failed && !tasks.GetActiveGroups().empty()) {
        bool completedAny = false;
        for (TaskGroup* group : tasks.GetActiveGroups()) {
            for (const std::unique_ptr<Task>& task : group->AllTasks()) {
                if (!task || task->State == Tasks::TaskState::Complete) {
                    continue;
                }
                if (!tasks.CompleteTask(*task)) {
                    // A refusal rules out another pass but does not end this one, so later tasks
                    // in the current groups still get their try.
                    failed = true;
                    continue;
                }
                completedAny = true;
                if (std::ranges::find(houses, task->HouseNum) == houses.end()) {
                    houses.push_back(task->HouseNum);
                }
            }
        }
        // A pass that buys nothing leaves nothing for the next one.
        failed = failed || !completedAny;
    }
    return houses;
}

// Gathers all the houses into one update, so they go out in a single event. Numbers without a
// house are skipped, and an empty result raises nothing.
void Sanctuary::SaveHouses(const std::vector<int>& houseNums) {
    Profile& profile = *Profile::Instance();
    PlayerData::UserDataUpdate update;
    for (const int houseNum : houseNums) {
        if (const PlayerData::HouseData* house = profile.GetHouse(houseNum)) {
            update.emplace_back(house->Name, Json::ToText(*house, Json::DateForm::Milliseconds));
        }
    }
    if (!update.empty()) {
        profile.UpdateMultiUserDataEvent.Raise(update);
    }
}

void Sanctuary::AutoSpendStars() {
    if (!Profile::Instance()->AllowCheats()) {
        return;
    }
    // Off while tasks are completed in bulk, so that each touched house is written once, by
    // `SaveHouses`. It must be turned on again afterwards, so add no return in between.
    Task::SetAutoSave(false);
    SaveHouses(CompleteAffordableTasks());
    Task::SetAutoSave(true);
}

// The number counts levels from 1 and becomes the next level to play, while the profile's index
// counts from 0. Asking for 10 therefore aims at index 9, and does nothing if the profile is
// already there or beyond.
void Sanctuary::CheatToLevel(int completeToLevelNum) {
    Profile& profile = *Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!profile.AllowCheats() || !config || profile.LevelIndex() >= completeToLevelNum - 1) {
        return;
    }
    Task::SetAutoSave(false);
    // From index 4 with a target number of 10, this passes 8 as the last level completed and 5 as
    // the count, for indices 4 to 8.
    profile.ProcessLevelComplete(completeToLevelNum - 2, completeToLevelNum - profile.LevelIndex() - 1);
    std::vector<int> houses = CompleteAffordableTasks();

    const int target = completeToLevelNum - 1;
    const PlayerData::LevelInfo level(config->GetLevel(target));
    // Looked up only after the tasks are done, so a restaurant that they add to the house can be
    // found.
    PlayerData::RestaurantData* restaurant = level.IsValid && profile.GetHouse(level.House)
                                                 ? profile.GetHouse(level.House)->GetRestaurant(level.Theme)
                                                 : nullptr;
    if (restaurant) {
        restaurant->LastLevelUnlocked = level.Level;
        // Walks back through the unbroken run of levels in the same house and theme and keeps the
        // highest level number. If the run is numbered 5, 6, 4 and ends at the target, the result
        // is 6, not 4.
        for (int index = target - 1; index >= 0; --index) {
            const PlayerData::LevelInfo before(config->GetLevel(index));
            if (!before.IsValid || before.House != level.House || before.Theme != level.Theme) {
                break;
            }
            restaurant->LastLevelUnlocked = std::max(restaurant->LastLevelUnlocked, before.Level);
        }
        // The restaurant has changed even if no task of this house was completed, so the house
        // must be in the list to be saved.
        if (std::ranges::find(houses, level.House) == houses.end()) {
            houses.push_back(level.House);
        }
    }
    SaveHouses(houses);
    Task::SetAutoSave(true);
}
