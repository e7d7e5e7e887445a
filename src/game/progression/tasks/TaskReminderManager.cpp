/*
 * Decides whether to remind the player of tasks they can afford, and runs that reminder. Once the
 * sanctuary exists, `Decide` settles on a hard reminder, a soft one or none, and `Show` plays the
 * narration to match. A hard reminder also highlights the task button and narrows the raycasters
 * to its layer until the task menu opens. It then stays in force across completions, reopening the
 * menu after a reward, until `HandleTaskComplete` finds it resolved or impossible to answer.
 * `_remindMode` carries the decision between these steps.
 */
#include "game/progression/tasks/TaskReminderManager.h"

#include "engine/animation/animator/Animator.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Story.h"
#include "game/data/save/Profile.h"
#include "game/foundation/input/CustomGraphicRaycaster.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemButton.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <algorithm>

REGISTER_COMPONENT(TaskReminderManager);

namespace {

constexpr std::string_view ReminderNarrationKey = "taskReminder";
constexpr std::string_view HighlightState = "DrawnCircle";
/// A little right of the middle, at the bottom of the screen.
constexpr Vec2 DialogPosition{51, 24};

} // namespace

void TaskReminderManager::Describe(Schema<TaskReminderManager>& schema) {
    schema.Required("tutorialNarrativeDialog", &TaskReminderManager::_tutorialNarrativeDialog);
    schema.Required("highlightAnimator", &TaskReminderManager::_highlightAnimator);
    schema.Field("taskButton", &TaskReminderManager::_taskButton);
}

void TaskReminderManager::OnCreate() {
    _instance = this;
    _highlightAnimator->GetObject().SetActive(false);
}

void TaskReminderManager::OnStart() {
    StartRoutine(CoDecide());
}

Routine TaskReminderManager::CoDecide() {
    // The HUD may come up before the sanctuary whose task button it shows.
    co_await Until([] { return bool(Sanctuary::Instance()); });
    Decide();
}

void TaskReminderManager::OnDestroy() {
    // Subscriptions end with this object; the masks that a highlight narrowed must be given back by hand.
    RemoveHighlight();
    // Another manager may have taken the slot in its own `OnCreate` by now, and its entry must
    // stay.
    if (_instance == Ref(this)) {
        _instance = nullptr;
    }
}

void TaskReminderManager::Decide() {
    // The button is tested first because `DecideHard` commits to the mode and subscribes, and
    // `Highlight` later uses the button without a test.
    if (!(_taskButton && TaskSystemButton::ShouldShow() && DecideHard())) {
        DecideSoft();
    }
}

// Returns true only after setting the mode and subscribing. A false return leaves `_remindMode`
// untouched, and `DecideSoft` then sets it.
bool TaskReminderManager::DecideHard() {
    _tasksRequiredToUnlockHardRemind.clear();
    _hardRemindModeType = HardRemindModeType::None;
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    const std::vector<Task*> completable = tasks->GetCompletableTasks();
    // A reminder that nothing can answer would trap the player in the task menu, and so would a menu that has no
    // rescue to show, since it opens empty.
    if (completable.empty() || !TaskSystemMenu::RescueToShow()) {
        return false;
    }
    // The locked theme takes precedence over a pile of stars, since the two end differently: one
    // when the theme is unlocked, the other when the listed tasks are bought or the stars are
    // gone.
    if (!TaskSystem::IsNextLevelThemeUnlocked()) {
        _hardRemindModeType = HardRemindModeType::UnlockTaskRequired;
    } else if (tasks->GetNumStarsAvailable() >= TooManyStarsThreshold) {
        _hardRemindModeType = HardRemindModeType::TooManyStars;
        // A snapshot of what can be bought now. Tasks that become affordable later do not join the
        // list and so do not prolong the reminder.
        _tasksRequiredToUnlockHardRemind.assign(completable.begin(), completable.end());
    } else {
        return false;
    }
    _remindMode = RemindModeType::Hard;
    SanctuaryEvents::TaskCompleteEvent.Subscribe(this, &TaskReminderManager::HandleTaskComplete);
    SanctuaryEvents::TaskRewardDisplayedEvent.Subscribe(this, &TaskReminderManager::HandleTaskRewardDisplayed);
    return true;
}

// Enough completable tasks bring a soft reminder by themselves. After a run of failed levels a
// single one will do, but with none there is no reminder, however many levels were failed.
void TaskReminderManager::DecideSoft() {
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    const int completable = tasks->NumCompletableTasks();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const bool failing = profile && profile->ConsecutiveLevelFails >= SoftReminderFails;
    _remindMode =
        completable >= SoftReminderTasks || (failing && completable > 0) ? RemindModeType::Soft : RemindModeType::None;
}

// Starts the narration whatever `_remindMode` holds; the mode decides how the player gets out of
// it. `Decide` therefore has to run first.
void TaskReminderManager::Show() {
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    narration->SetupNarration(_tutorialNarrativeDialog, DialogPosition.x, DialogPosition.y);
    narration->DoNarrativeQueue(NarrativeManager::MakeLocalizedListFromItem({.Key = std::string(ReminderNarrationKey)},
                                                                            LocalizationManager::NarrationTable));
    SanctuaryEvents::TaskSystemOpenedEvent.Subscribe(this, &TaskReminderManager::HandleTaskSystemOpened);
    if (_remindMode == RemindModeType::Soft) {
        // A soft reminder is spent once shown. With the mode back at None, opening the menu later
        // closes the narration and has no highlight to remove.
        _remindMode = RemindModeType::None;
        if (const Ref<NarrativeDialog> dialog = narration->Dialog()) {
            dialog->SetShowContinueButton(true);
        }
    } else if (_remindMode == RemindModeType::Hard) {
        // Only the task menu ends a hard reminder's narration.
        if (const Ref<NarrativeDialog> dialog = narration->Dialog()) {
            dialog->SetShowContinueButton(false);
        }
        Highlight();
    }
}

void TaskReminderManager::HandleTaskSystemOpened() {
    // One opening answers one `Show`; later openings must not press the continue button of some
    // other narration.
    SanctuaryEvents::TaskSystemOpenedEvent.Unsubscribe(this, &TaskReminderManager::HandleTaskSystemOpened);
    if (const Ref<NarrativeDialog> dialog = NarrativeManager::Instance()->Dialog()) {
        // Pressed from code because a hard reminder hides the button, which would leave its
        // narration without an end.
        dialog->ContinueButton();
    }
    if (_remindMode == RemindModeType::Hard) {
        // The masks must be given back now, or the menu that just opened would get no taps outside
        // the highlight layer. The mode stays Hard, as opening the menu does not yet resolve the
        // reminder.
        RemoveHighlight();
    }
}

// With three tasks listed, buying one leaves two and the reminder goes on, unless no stars are
// left or nothing more can be bought. For a locked theme the list plays no part, and the reminder
// ends when the theme is unlocked.
void TaskReminderManager::HandleTaskComplete(Task& task) {
    if (_remindMode != RemindModeType::Hard) {
        return;
    }
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    bool resolved = false;
    if (_hardRemindModeType == HardRemindModeType::TooManyStars) {
        // A task outside the list resolves nothing, but it may have spent what the listed ones needed.
        if (const auto listed = std::ranges::find(_tasksRequiredToUnlockHardRemind, &task);
            listed != _tasksRequiredToUnlockHardRemind.end()) {
            _tasksRequiredToUnlockHardRemind.erase(listed);
            resolved = _tasksRequiredToUnlockHardRemind.empty() || tasks->GetNumStarsAvailable() == 0;
        }
    } else if (_hardRemindModeType == HardRemindModeType::UnlockTaskRequired) {
        resolved = TaskSystem::IsNextLevelThemeUnlocked();
    }
    // The second test ends a reminder that is unresolved but can no longer be answered. Otherwise
    // `HandleTaskRewardDisplayed` would keep sending the player back to a menu where nothing can
    // be bought.
    if (resolved || !tasks->AnyTasksCompletable()) {
        EndHardReminder();
    }
}

void TaskReminderManager::HandleTaskRewardDisplayed() {
    if (_remindMode == RemindModeType::Hard) {
        TaskSystemMenu::Show();
    }
}

// Undoes the subscriptions made in `DecideHard`. The highlight is not touched here; it goes when
// the task menu opens or when this object is destroyed.
void TaskReminderManager::EndHardReminder() {
    _remindMode = RemindModeType::None;
    SanctuaryEvents::TaskCompleteEvent.Unsubscribe(this, &TaskReminderManager::HandleTaskComplete);
    SanctuaryEvents::TaskRewardDisplayedEvent.Unsubscribe(this, &TaskReminderManager::HandleTaskRewardDisplayed);
}

void TaskReminderManager::Highlight() {
    // A second highlight would remember the narrowed masks as the ones to give back.
    if (_highlighted) {
        return;
    }
    Object& button = *_taskButton;
    // Has to be read before the next line overwrites it, as `RemoveHighlight` puts this value
    // back.
    _highlightedObjectOriginalLayer = button.Layer();
    button.SetLayerWithChildren(SanctuaryHighlightLayerIndex);
    Object& circle = _highlightAnimator->GetObject();
    circle.SetActive(true);
    circle.SetPosition(button.Position());
    _highlightAnimator->Play(HighlightState);

    // Moving the button to its own layer and masking out the others leaves it as the thing that
    // can be tapped. This reaches the raycasters present at this moment; one created later keeps
    // its own mask.
    const LayerMask highlightOnly = LayerMask::Only(SanctuaryHighlightLayerIndex);
    _physics2DRaycasterLayerMasks.clear();
    for (const Ref<ColliderRaycaster>& caster : Scenes::FindComponents<ColliderRaycaster>()) {
        // Each mask is stored beside its caster before it is narrowed, since the casters need not
        // share one.
        _physics2DRaycasterLayerMasks.emplace_back(caster, caster->EventMask());
        caster->SetEventMask(highlightOnly);
    }
    _graphicRaycasterLayerMasks.clear();
    for (const Ref<CustomGraphicRaycaster>& caster : Scenes::FindComponents<CustomGraphicRaycaster>()) {
        _graphicRaycasterLayerMasks.emplace_back(caster, caster->OriginalBlockingMask());
        caster->SetBlockingMask(highlightOnly);
    }
    _highlighted = true;
}

// May be called at any time and more than once: the flag makes a second call do nothing, so
// `OnDestroy` need not know whether the menu was opened.
void TaskReminderManager::RemoveHighlight() {
    if (!_highlighted) {
        return;
    }
    _highlighted = false;
    // The animator, the button and the casters may be gone before this object, for instance while
    // a scene is torn down, so each is tested before it is restored.
    if (_highlightAnimator) {
        _highlightAnimator->GetObject().SetActive(false);
    }
    if (_taskButton) {
        _taskButton->SetLayerWithChildren(_highlightedObjectOriginalLayer);
    }
    for (const auto& [caster, mask] : _physics2DRaycasterLayerMasks) {
        if (caster) {
            caster->SetEventMask(mask);
        }
    }
    for (const auto& [caster, mask] : _graphicRaycasterLayerMasks) {
        if (caster) {
            caster->SetBlockingMask(mask);
        }
    }
    _physics2DRaycasterLayerMasks.clear();
    _graphicRaycasterLayerMasks.clear();
}
