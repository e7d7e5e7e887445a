/*
 * Fills one row of the task menu from a `Task` and turns a tap on it into a purchase. `Setup` has
 * to come first, since a tap does nothing until it has stored a task. `TaskSystem` then decides
 * whether the completion succeeds.
 */
#include "game/progression/tasks/TaskButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/widgets/SpriteBank.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/sanctuary/Sanctuary.h"

REGISTER_COMPONENT(TaskButton);

void TaskButton::Describe(Schema<TaskButton>& schema) {
    schema.Required("taskIcon", &TaskButton::_taskIcon);
    schema.Required("taskDescriptionText", &TaskButton::_taskDescriptionText);
    schema.Required("numStarsText", &TaskButton::_numStarsText);
    schema.Required("starPosition", &TaskButton::_starPosition);
    schema.Handler("SelectButton", &TaskButton::SelectButton);
}

Asset<Sprite> TaskButton::GetTaskIcon(std::string_view name) {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const Ref<SpriteBank> bank = sanctuary ? sanctuary->TaskIconsSpriteBank() : nullptr;
    return bank ? bank->GetSprite(name) : nullptr;
}

void TaskButton::Setup(Task& task) {
    // Borrowed, not owned: the task must stay alive for as long as a tap can reach it here.
    _task = &task;
    // Named for what it buys, so that a row can be told from the others by name.
    GetObject().SetName("Task" + task.GetIconName());
    const Asset<Sprite> icon = GetTaskIcon(task.GetIconName());
    _taskIcon->SetSprite(icon);
    // Without a sprite the image turns fully transparent; white brings it back when a later
    // `Setup` has one.
    _taskIcon->SetColor(icon ? Color::White() : Color::White().WithAlpha(0));
    _taskDescriptionText->SetText(task.GetTaskButtonText());
    _numStarsText->SetText(std::to_string(task.NumStarsToComplete));
}

void TaskButton::SelectButton() {
    // The purchase comes before the test for a menu, so it stands even when no menu is there to
    // show it.
    if (_task && TaskSystem::Instance()->CompleteTask(*_task) && TaskSystemMenu::Instance()) {
        TaskSystemMenu::Instance()->ShowCompletedTask(*this);
    }
}

Vec3 TaskButton::StarPosition() const {
    return _starPosition->Position();
}
