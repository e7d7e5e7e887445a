#include "game/progression/tasks/TaskSystemButton.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"

REGISTER_COMPONENT(TaskSystemButton);

void TaskSystemButton::Describe(Schema<TaskSystemButton>& schema) {
    schema.Required("starburstRoot", &TaskSystemButton::_starburstRoot);
    schema.Required("throbber", &TaskSystemButton::_throbber);
    schema.Required("starsText", &TaskSystemButton::_starsText);
    schema.Handler("ButtonSelected", &TaskSystemButton::ButtonSelected);
}

bool TaskSystemButton::ShouldShow() {
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    return tasks && !tasks->GetActiveGroups().empty();
}

void TaskSystemButton::OnCreate() {
    _starsText->TargetValueChangedEvent.Subscribe(this, [this](int) { Refresh(); });
    Refresh();
}

void TaskSystemButton::ButtonSelected() {
    TaskSystemMenu::Show();
}

void TaskSystemButton::Refresh() {
    GetObject().SetActive(ShouldShow());
    Object& starburst = *_starburstRoot;
    if (_starsText->TargetValue() == 0) {
        starburst.SetActive(false);
        _throbber->SetEnabled(false);
        return;
    }
    const bool completable = TaskSystem::Instance()->AnyTasksCompletable();
    if (completable && !starburst.IsActive()) {
        starburst.SetActive(true);
        starburst.SetLocalScale(Vec2(0));
        Tween::Scale(starburst, 1, StarburstSeconds).SetEase(Ease::OutElastic, 1);
    } else {
        starburst.SetActive(completable);
    }
    _throbber->SetEnabled(completable);
    if (!completable) {
        _throbber->GetObject().SetLocalScale(Vec2(_throbber->BaseAmplitude()));
    }
}
