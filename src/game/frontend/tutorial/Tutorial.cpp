/*
 * Runs one configured tutorial as a small state machine: its trigger starts it at step 0, a
 * matching event moves it one step on, and the event of the last step completes it. Whether it may
 * start is worked out from the saved profile when its trigger comes, so _state is only as recent
 * as the last change or UpdateState. The old step is deactivated before the next is activated,
 * since both use the one ring that TutorialSystem owns.
 */
#include "game/frontend/tutorial/Tutorial.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/frontend/tutorial/TutorialSystem.h"

namespace {

constexpr std::string_view UpgradeSuppressor = "upgrade";
constexpr std::string_view AnyPurchase = "anypurchase";

} // namespace

Tutorial::Tutorial(GameConfig::Tutorial config) : _config(std::move(config)) {
    for (const GameConfig::TutorialStep& step : _config.Steps) {
        _steps.push_back(std::make_unique<TutorialStep>(step));
    }
}

bool Tutorial::HandleTutorialTrigger(const std::string& trigger) {
    if (trigger != _config.Trigger) {
        return false;
    }
    // This overwrites Active too: its own trigger restarts a running tutorial at step 0, or, when
    // it has become blocked, leaves it for TutorialSystem::HandleTutorialTrigger to abandon.
    UpdateState();
    if (_state != State::WaitingToActivate) {
        return false;
    }
    Activate();
    return true;
}

void Tutorial::Activate() {
    _state = State::Active;
    _currentStep = 0;
    // Needs at least one step; TutorialSystem::Init turns away tutorials without any.
    _steps.front()->Activate();
    Report("STARTED");
}

bool Tutorial::HandleTutorialEvent(const std::string& event) {
    if (_state != State::Active || !_steps[_currentStep]->IsEventForStep(event)) {
        return false;
    }
    _steps[_currentStep]->Deactivate();
    if (_currentStep + 1 >= static_cast<int>(_steps.size())) {
        Deactivate();
        return true;
    }
    // Sent when a step is done, counted from 0: of three steps, the first reports STEP_00 and the
    // second STEP_01, while the last goes to Deactivate instead.
    Report(Format("STEP_{0:D2}", _currentStep));
    ++_currentStep;
    _steps[_currentStep]->Activate();
    return true;
}

void Tutorial::Deactivate() {
    _state = State::Complete;
    // The announcement may start a tutorial that follows this one, before this one is saved as complete.
    if (const Ref<TutorialSystem> tutorials = TutorialSystem::Instance()) {
        tutorials->TutorialComplete(Id());
    }
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        profile->SetTutorialComplete(Id());
        profile->SaveTutorials();
    }
}

void Tutorial::Abandon() {
    _steps[_currentStep]->Abandon();
    UpdateState();
}

void Tutorial::UpdateState() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // Without a profile nothing counts as complete: a tutorial with a prerequisite stays Inactive,
    // and one with neither prerequisite nor suppressor may start.
    const auto complete = [&](std::string_view id) { return profile && profile->IsTutorialComplete(id); };
    if (complete(_config.Id)) {
        _state = State::Complete;
    } else if (!_config.PreReq.empty() && !complete(_config.PreReq)) {
        _state = State::Inactive;
    } else if (IsSuppressed()) {
        _state = State::Inactive;
    } else {
        _state = State::WaitingToActivate;
    }
}

bool Tutorial::IsSuppressed() const {
    if (_config.Suppressor.empty()) {
        return false;
    }
    // A single part is the id of a tutorial whose completion suppresses this one.
    const std::vector<std::string> parts = Strings::Split(_config.Suppressor, '_');
    if (parts.size() == 1) {
        const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
        return profile && profile->IsTutorialComplete(parts.front());
    }
    return parts[0] == UpgradeSuppressor && parts.size() > 1 && parts[1] == AnyPurchase && AnyUpgradeBought(parts);
}

/// "upgrade_anypurchase_{house}_{restaurant}": whether any upgrade of that restaurant has been bought.
bool Tutorial::AnyUpgradeBought(const std::vector<std::string>& parts) const {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // For "upgrade_anypurchase_farm_2" the house is "farm" and the restaurant 2.
    const std::optional<int> restaurantIndex = parts.size() == 4 ? Strings::TryParseInt(parts[3]) : std::nullopt;
    PlayerData::HouseData* house = profile && restaurantIndex ? profile->GetHouse(parts[2]) : nullptr;
    const PlayerData::RestaurantData* restaurant = house ? house->GetRestaurant(*restaurantIndex) : nullptr;
    if (!restaurant) {
        if (profile) {
            Log::Warning("Tutorial {} has a suppressor that names no restaurant: {}", Id(), _config.Suppressor);
        }
        return false;
    }
    return std::ranges::any_of(restaurant->Upgrades,
                               [](const PlayerData::UpgradeData& upgrade) { return upgrade.Level > 0; });
}

// For the id "intro" and "STARTED" the event is "TUTORIAL.INTRO.STARTED"; without analytics or a
// profile it is dropped.
void Tutorial::Report(const std::string& what) const {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (!analytics || !profile) {
        return;
    }
    analytics->ReportEvent(Format("TUTORIAL.{0}.{1}", Strings::ToUpper(Id()), what),
                           {{"maxLevelBeat", profile->MaxLevelBeat()}, {"daysActive", profile->DaysActive()}});
}
