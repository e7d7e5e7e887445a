#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

class Button;
class Image;
class Label;
class ObjectPooler;
class Task;
class TaskButton;

/// The sanctuary's task menu: the next pet waiting to be rescued, the stars to spend and one button for each open
/// task. Buying a task flies its stars to the button and then presents what was bought.
class TaskSystemMenu final : public Menu<TaskSystemMenu> {
public:
    static void Describe(Schema<TaskSystemMenu>& schema);

    static void Show();
    void Init();
    /// Closes the enlarged picture first; otherwise hides the menu unless a reminder keeps it open.
    void OnBackPressed() override;

    /// Flies the task's stars from the counter to its button, then presents the task.
    void ShowCompletedTask(TaskButton& button);
    void PresentCompletedTask(Task& task);

private:
    void CreateTaskButtons();

    Ref<Button> _closeButton;
    Ref<Label> _headerText;
    Ref<Object> _sadAnimalRoot;
    Ref<Image> _sadAnimalMeter;
    Ref<Label> _trappedPetTypeText;
    Ref<Label> _trappedPetDescriptionText;
    Template _taskButtonPrefab;
    Ref<Object> _taskButtonsRoot;
    Ref<Object> _starPosition;
    Ref<Label> _numStarsText;
    Ref<ObjectPooler> _currencyFlyEffectPool;
};
