/*
 * Keeps the sanctuary's task button in step with the stars and the open tasks. Refresh does all
 * the work: it runs at creation, after each completed task and whenever the star counter gets a
 * new target, and it derives everything anew, so extra calls do no harm. Pressing the button opens
 * the task menu.
 */
#include "game/progression/tasks/TaskSystemButton.h"

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tasks/TaskSystemMenu.h"
#include "game/sanctuary/Sanctuary.h"

#include <optional>

REGISTER_COMPONENT(TaskSystemButton);

void TaskSystemButton::Describe(Schema<TaskSystemButton>& schema) {
    schema.Required("starburstRoot", &TaskSystemButton::_starburstRoot);
    schema.Required("throbber", &TaskSystemButton::_throbber);
    schema.Field("starsText", &TaskSystemButton::_starsText);
    schema.Handler("ButtonSelected", &TaskSystemButton::ButtonSelected);
}

bool TaskSystemButton::ShouldShow() {
    const Ref<TaskSystem> tasks = TaskSystem::Instance();
    return tasks && !tasks->GetActiveGroups().empty() && IsFurthestSanctuaryLoaded();
}

bool TaskSystemButton::IsFurthestSanctuaryLoaded() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    if (!config || !profile || !sanctuary || config->GetNumLevels() == 0) {
        return false;
    }
    // Past the last level there is no address, so the last level's house is used instead. If that
    // house is still locked, the one before it is the furthest: a next level in a locked house 3
    // asks for the habitat of house 2.
    std::optional<Utilities::LevelInfo> next = TaskSystem::LevelAddress(profile->LevelIndex());
    if (!next) {
        next = TaskSystem::LevelAddress(config->GetNumLevels() - 1);
    }
    int houseNum = next ? next->House : 0;
    if (!profile->IsHouseUnlocked(houseNum)) {
        --houseNum;
    }
    const GameConfig::House* house = config->GetHouse(houseNum);
    return house && sanctuary->GetHabitat(house->Name);
}

void TaskSystemButton::OnCreate() {
    SanctuaryEvents::TaskCompleteEvent.Subscribe(this, [this](Task&) { Refresh(); });
    if (_starsText) {
        _starsText->TargetValueChangedEvent.Subscribe(this, [this](int) { Refresh(); });
    }
    Refresh();
}

void TaskSystemButton::ButtonSelected() {
    TaskSystemMenu::Show();
}

void TaskSystemButton::Refresh() {
    GetObject().SetActive(ShouldShow());
    Object& starburst = *_starburstRoot;
    // The counter's target is read, not the number it is showing, so the button need not wait for
    // the count to finish.
    const int stars = _starsText ? _starsText->TargetValue() : TaskSystem::Instance()->GetNumStarsAvailable();
    if (stars == 0) {
        starburst.SetActive(false);
        _throbber->SetEnabled(false);
        return;
    }
    const bool completable = TaskSystem::Instance()->AnyTasksCompletable();
    // The burst grows from nothing only when it was off; otherwise each refresh would start the
    // animation again.
    if (completable && !starburst.IsActive()) {
        starburst.SetActive(true);
        starburst.SetLocalScale(Vec2(0));
        Tween::Scale(starburst, 1, StarburstSeconds).SetEase(Ease::OutElastic, 1);
    } else {
        starburst.SetActive(completable);
    }
    _throbber->SetEnabled(completable);
    if (!completable) {
        // A throb can be stopped at any size, so the object is put back to its base scale.
        _throbber->GetObject().SetLocalScale(Vec2(_throbber->BaseAmplitude()));
    }
}
