#include "game/progression/tasks/TaskSystemMenu.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/progression/tasks/TaskButton.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/progression/tasks/TaskRewardMenu.h"
#include "game/progression/tasks/TaskSystem.h"

REGISTER_COMPONENT(TaskSystemMenu);

void TaskSystemMenu::Describe(Schema<TaskSystemMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("closeButton", &TaskSystemMenu::_closeButton);
    schema.Required("headerText", &TaskSystemMenu::_headerText);
    schema.Required("sadAnimalRoot", &TaskSystemMenu::_sadAnimalRoot);
    schema.Required("sadAnimalMeter", &TaskSystemMenu::_sadAnimalMeter);
    schema.Required("trappedPetTypeText", &TaskSystemMenu::_trappedPetTypeText);
    schema.Required("trappedPetDescriptionText", &TaskSystemMenu::_trappedPetDescriptionText);
    schema.Required("taskButtonPrefab", &TaskSystemMenu::_taskButtonPrefab);
    schema.Required("taskButtonsRoot", &TaskSystemMenu::_taskButtonsRoot);
    schema.Required("starPosition", &TaskSystemMenu::_starPosition);
    schema.Required("numStarsText", &TaskSystemMenu::_numStarsText);
    schema.Required("currencyFlyEffectPool", &TaskSystemMenu::_currencyFlyEffectPool);
}

void TaskSystemMenu::Show() {
    Open([](TaskSystemMenu& menu) { menu.Init(); });
}

void TaskSystemMenu::Init() {
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    CreateTaskButtons();
    _numStarsText->SetText(std::to_string(tasks->GetNumStarsAvailable()));
    const Ref<TaskReminderManager> reminder = TaskReminderManager::Instance();
    _closeButton->SetInteractable(!reminder || reminder->RemindMode() != TaskReminderManager::RemindModeType::Hard);
}

void TaskSystemMenu::CreateTaskButtons() {
    for (TaskGroup* group : TaskSystem::Instance()->GetActiveGroups()) {
        for (const std::unique_ptr<Task>& task : group->AllTasks()) {
            if (task->State != TaskSystem::TaskState::Complete) {
                _taskButtonPrefab.Instantiate<TaskButton>(*_taskButtonsRoot)->Setup(*task);
            }
        }
    }
}

void TaskSystemMenu::OnBackPressed() {
    if (_closeButton->IsInteractable()) {
        Hide();
    }
}

void TaskSystemMenu::ShowCompletedTask(TaskButton& button) {
    InputLocker::Instance()->Lock();
    PresentCompletedTask(*button.GetTask());
}

void TaskSystemMenu::PresentCompletedTask(Task& task) {
    if (task.TaskType() == Task::Type_FoodUpgrade) {
        Hide();
        TaskRewardMenu::Show(task);
    }
    InputLocker::Instance()->Unlock();
}
