#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

#include <vector>

class Animator;
class ColliderRaycaster;
class CustomGraphicRaycaster;
class Task;

/// Decides once, as the sanctuary comes up, whether the player should spend stars before the next level. While a
/// reminder is pending the Play button shows it instead of starting the level. A soft one is a narration that the
/// player may dismiss; a hard one also lets taps reach only the task button, keeps the task menu from closing and
/// reopens it after each presented task, for as long as there is something that the stars can buy.
class TaskReminderManager final : public Component {
public:
    enum class RemindModeType { None, Hard, Soft };
    enum class HardRemindModeType { None, TooManyStars, UnlockTaskRequired };

    /// The layer of the highlighted task button, the only one that takes taps during a hard reminder.
    static constexpr int SanctuaryHighlightLayerIndex = 18;
    /// Stars from which the player must spend before playing on.
    static constexpr int TooManyStarsThreshold = 5;
    /// Completable tasks from which the player is reminded softly.
    static constexpr int SoftReminderTasks = 3;
    /// Failed levels in a row from which the player is reminded softly of anything that can be bought.
    static constexpr int SoftReminderFails = 2;

    static void Describe(Schema<TaskReminderManager>& schema);
    /// None while no sanctuary is loaded.
    static Ref<TaskReminderManager> Instance() { return _instance; }

    void OnCreate() override;
    void OnStart() override;
    /// Gives back the task button's layer and every ray caster's mask, should the scene go during a highlight.
    void OnDestroy() override;

    RemindModeType RemindMode() const { return _remindMode; }
    HardRemindModeType HardRemindMode() const { return _hardRemindModeType; }
    /// Presents the pending reminder; the Play button calls it instead of starting the level.
    void Show();

    void HandleTaskSystemOpened();
    void HandleTaskComplete(Task& task);
    void HandleTaskRewardDisplayed();

private:
    /// The hard reminder is left out while the task button is hidden, since it would lock every tap out.
    void Decide();
    Routine CoDecide();
    bool DecideHard();
    void DecideSoft();
    void EndHardReminder();
    void Highlight();
    void RemoveHighlight();

    Template _tutorialNarrativeDialog;
    Ref<Animator> _highlightAnimator;
    Ref<Object> _taskButton;

    RemindModeType _remindMode = RemindModeType::None;
    HardRemindModeType _hardRemindModeType = HardRemindModeType::None;
    std::vector<const Task*> _tasksRequiredToUnlockHardRemind;
    int _highlightedObjectOriginalLayer = 0;
    bool _highlighted = false;
    std::vector<std::pair<Ref<ColliderRaycaster>, LayerMask>> _physics2DRaycasterLayerMasks;
    std::vector<std::pair<Ref<CustomGraphicRaycaster>, LayerMask>> _graphicRaycasterLayerMasks;

    static inline Ref<TaskReminderManager> _instance;
};
