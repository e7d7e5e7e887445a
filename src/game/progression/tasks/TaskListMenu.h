#pragma once

#include "game/foundation/menus/Menu.h"

/// An empty list of tasks, which hides on the back key.
class TaskListMenu final : public Menu<TaskListMenu> {
public:
    static void Describe(Schema<TaskListMenu>& schema);

    static void Show() { Open(); }
    void OnBackPressed() override { Hide(); }
};
