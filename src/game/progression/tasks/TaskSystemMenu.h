#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/menus/Menu.h"

class Button;
class Image;
class Label;
class ObjectPooler;
class PawvaleTask;
class SanctuaryPet;
class Task;
class TaskButton;
class TrappedPetView;

/// The sanctuary's task menu: the next pet waiting to be rescued, the stars to spend and one button for each open
/// task. Buying a task flies its stars to the button and then presents what was bought.
class TaskSystemMenu final : public Menu<TaskSystemMenu> {
public:
    /// Over how long the stars of one task leave the counter.
    static constexpr float StarFlightSpread = 0.8f;

    static void Describe(Schema<TaskSystemMenu>& schema);

    static void Show();
    void Init();
    /// Closes the enlarged picture first; otherwise hides the menu unless a reminder keeps it open. Nothing while a
    /// rescue is being shown, which must end in the rescued pet's arrival.
    void OnBackPressed() override;
    void AnimMoveOutHandler() override;

    /// Flies the task's stars from the counter to its button, then presents the task.
    void ShowCompletedTask(TaskButton& button);
    void PresentCompletedTask(Task& task);
    /// The end of the trap scene's rescue animation.
    void PetRescueAnimationComplete();

    bool IsRescuing() const { return _rescuing; }

    /// The rescue to show: the next one, when its pet lives in this sanctuary, or else the last one bought. Without
    /// one the menu opens empty.
    static PawvaleTask* RescueToShow();

private:
    static Ref<SanctuaryPet> FindPet(const Task& task);
    void SetupNextPetToRescue(SanctuaryPet& pet);
    void CreateTaskButtons();
    void PresentHabitat(Task& task);
    /// Hands the bought crate to the sanctuary, whose keeper begins its renovation.
    static void OpenCrate(const Task& task);
    Routine CoRescuePet(Task* task);

    Ref<Button> _closeButton;
    Ref<Label> _headerText;
    Ref<Object> _sadAnimalRoot;
    Ref<Image> _sadAnimalMeter;
    Ref<TrappedPetView> _trappedPetView;
    Ref<Label> _trappedPetTypeText;
    Ref<Label> _trappedPetDescriptionText;
    Template _taskButtonPrefab;
    Ref<Object> _taskButtonsRoot;
    Ref<Object> _starPosition;
    Ref<Label> _numStarsText;
    Ref<ObjectPooler> _currencyFlyEffectPool;

    bool _rescuing = false;
    bool _rescueAnimationDone = false;
};
