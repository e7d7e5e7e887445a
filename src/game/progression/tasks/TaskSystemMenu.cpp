/*
 * Shows the pet to rescue next beside the tasks that can be worked on, and plays what follows a
 * purchase. Init fills the menu for one rescue and creates the task buttons. After a purchase,
 * ShowCompletedTask locks input and flies the stars to the button; the last arrival calls
 * PresentCompletedTask, which branches by task type and unlocks input. Most types hide the menu
 * and hand over to another screen, whereas a rescue keeps it open for CoRescuePet, during which
 * `_rescuing` blocks the back button.
 */
#include "game/progression/tasks/TaskSystemMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/frontend/account/EndOfContentPopUp.h"
#include "game/frontend/effects/CurrencyFlyEffect.h"
#include "game/progression/tasks/PawvaleTask.h"
#include "game/progression/tasks/TaskButton.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/progression/tasks/TaskRewardMenu.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TrappedPetView.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/pets/PetRescueMenu.h"
#include "game/sanctuary/pets/SanctuaryPet.h"
#include "game/sanctuary/unlock/HabitatUnlocker.h"

REGISTER_COMPONENT(TaskSystemMenu);

namespace {

using PetState = PlayerData::PetData::PetState;
constexpr std::string_view PetNamesTable = "RenovationNames";

// A pet without saved data counts as Unavailable, which this menu treats as still trapped.
PetState SavedState(const SanctuaryPet& pet) {
    const PlayerData::PetData* saved = pet.GetHouseData() ? pet.GetHouseData()->GetPet(pet.PetId()) : nullptr;
    return saved ? saved->State : PetState::Unavailable;
}

} // namespace

void TaskSystemMenu::Describe(Schema<TaskSystemMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("closeButton", &TaskSystemMenu::_closeButton);
    schema.Required("headerText", &TaskSystemMenu::_headerText);
    schema.Required("sadAnimalRoot", &TaskSystemMenu::_sadAnimalRoot);
    schema.Required("sadAnimalMeter", &TaskSystemMenu::_sadAnimalMeter);
    schema.Required("trappedPetView", &TaskSystemMenu::_trappedPetView);
    schema.Required("trappedPetTypeText", &TaskSystemMenu::_trappedPetTypeText);
    schema.Required("trappedPetDescriptionText", &TaskSystemMenu::_trappedPetDescriptionText);
    schema.Required("taskButtonPrefab", &TaskSystemMenu::_taskButtonPrefab);
    schema.Required("taskButtonsRoot", &TaskSystemMenu::_taskButtonsRoot);
    schema.Required("starPosition", &TaskSystemMenu::_starPosition);
    schema.Required("numStarsText", &TaskSystemMenu::_numStarsText);
    schema.Required("currencyFlyEffectPool", &TaskSystemMenu::_currencyFlyEffectPool);
    schema.Handler("PetRescueAnimationComplete", &TaskSystemMenu::PetRescueAnimationComplete);
}

void TaskSystemMenu::Show() {
    Open([](TaskSystemMenu& menu) { menu.Init(); });
}

void TaskSystemMenu::Init() {
    const PawvaleTask* rescue = RescueToShow();
    // With no rescue open or done there is nothing to build the menu around, so it stays unfilled
    // and its opening is not announced.
    if (!rescue) {
        return;
    }
    if (const Ref<SanctuaryPet> pet = FindPet(*rescue)) {
        SetupNextPetToRescue(*pet);
        _trappedPetView->Setup(*pet);
        const std::string& id = pet->PetId();
        const bool trapped = SavedState(*pet) == PetState::Unavailable;
        _trappedPetTypeText->SetText(Utils::LocalizeDict(id + "_Name", PetNamesTable));
        _trappedPetDescriptionText->SetText(Utils::LocalizeDict(id + (trapped ? "_HelpMe" : "_Desc"), PetNamesTable));
    }
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    CreateTaskButtons();
    _numStarsText->SetText(std::to_string(tasks->GetNumStarsAvailable()));
    const Ref<TaskReminderManager> reminder = TaskReminderManager::Instance();
    // OnBackPressed asks this same button, so a hard reminder shuts off the back action along with
    // it. The mode is read once, when the menu is filled.
    _closeButton->SetInteractable(!reminder || reminder->RemindMode() != TaskReminderManager::RemindModeType::Hard);
    SanctuaryEvents::TaskSystemOpened();
}

PawvaleTask* TaskSystemMenu::RescueToShow() {
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    // The next rescue counts only if its pet stands in the loaded sanctuary. Otherwise the last
    // completed rescue is shown, and the result is null if there is none.
    if (PawvaleTask* next = tasks->GetNextAvailablePawvaleTask(); next && FindPet(*next)) {
        return next;
    }
    return tasks->GetLastCompletePawvaleTask();
}

// Null if any link is missing: the house's config, the sanctuary, its habitat or the pet in it.
Ref<SanctuaryPet> TaskSystemMenu::FindPet(const Task& task) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::House* house = config ? config->GetHouse(task.HouseNum) : nullptr;
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const Ref<Habitat> habitat = house && sanctuary ? sanctuary->GetHabitat(house->Name) : nullptr;
    return habitat ? habitat->GetPet(task.ItemId) : nullptr;
}

void TaskSystemMenu::SetupNextPetToRescue(SanctuaryPet& pet) {
    const bool trapped = SavedState(pet) == PetState::Unavailable;
    const Template& picture = trapped ? pet.PopupLevelStartPetPrefab() : pet.PopupPetRescuePrefab();
    if (picture) {
        picture.Instantiate(*_sadAnimalRoot);
    }
    _headerText->SetText(Utils::Localize(trapped ? "TaskWindow_UseStars" : "TaskWindow_AllAnimalsRescued"));

    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    const int toThisPet = tasks->GetNumStarsToPawvaleTask(pet.PetId());
    const PawvaleTask* last = tasks->GetLastCompletePawvaleTask();
    const int toLastPet = last ? tasks->GetNumStarsToPawvaleTask(last->ItemId) : 0;
    // Measures progress from the last rescue to this one. With 7 stars used, 4 up to the last pet
    // and 9 up to this one, the meter shows 3 / 6, or half. The added 1 keeps the divisor above
    // zero when the pet shown is itself the last one rescued and both distances are equal.
    _sadAnimalMeter->SetFillAmount(float(Task::NumStarsUsed() - toLastPet) / float(toThisPet - toLastPet + 1));
}

void TaskSystemMenu::CreateTaskButtons() {
    for (TaskGroup* group : TaskSystem::Instance()->GetActiveGroups()) {
        for (const std::unique_ptr<Task>& task : group->AllTasks()) {
            // Open groups list everything unfinished, including tasks that the stars cannot buy
            // yet.
            if (task->State != TaskSystem::TaskState::Complete) {
                _taskButtonPrefab.Instantiate<TaskButton>(*_taskButtonsRoot)->Setup(*task);
            }
        }
    }
}

void TaskSystemMenu::OnBackPressed() {
    // The order matters: a running rescue swallows the press, an enlarged pet view takes it next,
    // and only then may the menu close. The pet view can therefore be shrunk even while the close
    // button is disabled.
    if (_rescuing) {
        return;
    }
    if (_trappedPetView->IsMaximized()) {
        _trappedPetView->Close();
    } else if (_closeButton->IsInteractable()) {
        Hide();
    }
}

void TaskSystemMenu::AnimMoveOutHandler() {
    _trappedPetView->Cleanup();
    MenuBase::AnimMoveOutHandler();
}

void TaskSystemMenu::ShowCompletedTask(TaskButton& button) {
    // Holds off further taps while the stars fly; PresentCompletedTask releases the lock, so each
    // path from here has to reach it exactly once.
    InputLocker::Instance()->Lock();
    Task& task = *button.GetTask();
    const int stars = task.NumStarsToComplete;
    const Ref<HouseAssetsRepo> art = HouseAssetsRepo::Instance();
    const std::vector<Asset<Sprite>> frames = art ? art->StarFlipFrames : std::vector<Asset<Sprite>>{};
    const Asset<Sprite> star = frames.empty() ? nullptr : frames.front();
    std::vector<Ref<Object>> icons;
    while (int(icons.size()) < stars) {
        // The pool may hand out fewer icons than the task costs; the flight then goes on with
        // those it gave.
        const Ref<Object> icon = _currencyFlyEffectPool->GetObject();
        if (!icon) {
            break;
        }
        icon->SetActive(true);
        icons.push_back(icon);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The last star that flies, whether the pool held them all or not, presents what was bought.
        Callback<int> arrived;
        if (i + 1 == icons.size()) {
            arrived = {this, [this, task = &task](int) { PresentCompletedTask(*task); }};
        }
        icons[i]->GetComponent<CurrencyFlyEffect>()->Setup(
            star, frames, 1, _starPosition->Position(), button.StarPosition(),
            StarFlightSpread / float(stars) * float(i), 1, std::move(arrived));
    }
    SoundPicker::PlaySound(Sounds::UpgradeComplete);
    // A free task, or an empty pool, is presented at once, so that input never stays locked.
    if (icons.empty()) {
        PresentCompletedTask(task);
    }
}

void TaskSystemMenu::PresentCompletedTask(Task& task) {
    const std::string_view type = task.TaskType();
    if (type == Task::Type_Pawvale) {
        // The rescue runs on as a routine after this method returns and hides the menu itself at
        // its end, which is why this branch has no Hide.
        StartRoutine(CoRescuePet(&task));
    } else if (type == Task::Type_FoodUpgrade) {
        Hide();
        TaskRewardMenu::Show(task);
    } else if (type == Task::Type_SanctuaryUpgrade) {
        Hide();
        OpenCrate(task);
    } else if (type == Task::Type_ThemeUnlock) {
        Hide();
        Sanctuary::Instance()->ShowThemeIntro(task);
    } else if (type == Task::Type_HabitatUnlock) {
        Hide();
        PresentHabitat(task);
    }
    // Stands outside the branches, so that a task of any other type releases the lock too.
    InputLocker::Instance()->Unlock();
}

void TaskSystemMenu::PresentHabitat(Task& task) {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    // The level index counts from zero, so with 40 levels an index of 40 means that all are won,
    // and the end of the content is shown in place of a new habitat.
    if (profile && config && profile->LevelIndex() >= config->GetNumLevels()) {
        EndOfContentPopUp::Show();
        return;
    }
    // The unlocker hangs below the TaskSystem, which lives for the whole run, so it does not
    // depend on this menu, already hidden by now.
    const Ref<Object> unlocker = TaskSystem::Instance()->GetObject().CreateChild("HabitatUnlocker");
    unlocker->AddComponent<HabitatUnlocker>()->Show(task);
}

void TaskSystemMenu::OpenCrate(const Task& task) {
    // The crate's pop-up opens by itself and then hands the renovation to the sanctuary.
    if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
        sanctuary->UnlockCrate(task.HouseNum, task.ItemId);
    }
}

void TaskSystemMenu::PetRescueAnimationComplete() {
    // The handler is registered on the menu, but the view runs the rescue, so the call is passed
    // on to it.
    _trappedPetView->PetRescueAnimationComplete();
}

Routine TaskSystemMenu::CoRescuePet(Task* task) {
    _rescuing = true;
    SoundPicker::PlaySound(Sounds::RescueAnimal);
    // Cleared before the rescue starts; cleared afterwards, it could wipe out a callback that had
    // already come and leave the wait below without an end.
    _rescueAnimationDone = false;
    _trappedPetView->ShowRescue({this, [this] { _rescueAnimationDone = true; }});
    co_await Until([this] { return _rescueAnimationDone; });

    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    if (const GameConfig::Pet* pet = _trappedPetView->PetConfig()) {
        narration->SetupNarration(narration->DefaultDialog());
        narration->DoNarrativeQueue(
            NarrativeManager::MakeLocalizedListFromItem({.Key = pet->Narration}, LocalizationManager::NarrationTable));
    }
    // Holds the rescue pop-up back until the narration is over.
    co_await Until([narration] { return !narration || !narration->InProgress(); });

    // The pet is looked up again because the waits above may have taken long enough for the
    // sanctuary to change.
    if (const Ref<SanctuaryPet> pet = FindPet(*task)) {
        pet->SetState(SanctuaryPet::State::ChopperLanding);
        PetRescueMenu::Show(task->HouseNum, task->ItemId, pet->PopupPetRescuePrefab(),
                            {&*Sanctuary::Instance(), [pet] {
                                 if (pet && Sanctuary::Instance()) {
                                     Sanctuary::Instance()->ShowRescuedPet(*pet);
                                 }
                             }});
    }
    // Reached whether or not the pet was found, so the back button works again and the menu closes
    // in both cases.
    _rescuing = false;
    Hide();
}
