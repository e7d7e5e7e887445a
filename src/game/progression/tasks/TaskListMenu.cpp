/*
 * Registers the menu component, with the fields it inherits from `MenuBase`.
 */
#include "game/progression/tasks/TaskListMenu.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(TaskListMenu);

void TaskListMenu::Describe(Schema<TaskListMenu>& schema) {
    schema.Inherit<MenuBase>();
}
