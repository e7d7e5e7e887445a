/*
 * Runs the pause menu and the question that guards leaving the level. Init stops the time source
 * and the sounds, and AnimMoveOutHandler restarts both, so the two must stay paired. In between,
 * an ordinary close goes through OnBackPressed, which spends the chosen boosts. A confirmed quit
 * takes the same path with _returningToFamilyPlanner set, so nothing is spent. ConfirmQuitMenu
 * records the lost life and switches the game state before it hands back to PauseMenu.
 */
#include "game/restaurant/menus/PauseMenu.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/events/weekly/TimedChallengeManager.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/frontend/options/OptionsMenu.h"
#include "game/restaurant/hud/RestaurantUI.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/level/TimeSource.h"
#include "game/restaurant/menus/PauseMenuBoost.h"

using PlayerData::Profile;

REGISTER_COMPONENT(PauseMenu);
REGISTER_COMPONENT(ConfirmQuitMenu);

namespace {

bool IsTimeFreeze(const std::string& itemId) {
    // The comparison ignores case and matches any part of the id, so "BoostPack_TimeFreeze" counts
    // as well.
    return Strings::ToLower(itemId).find("timefreeze") != std::string::npos;
}

bool OptionsCanOpen() {
    // The options menu is loaded by its type name, so a missing template means that it cannot
    // open. Init hides the button in that case and SelectOptionsButton checks again.
    return Template(fmt::format("menus/{}", TypeName<OptionsMenu>())).Exists();
}

} // namespace

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Field("boosts", &PauseMenu::_boosts);
    schema.Field("optionsButton", &PauseMenu::_optionsButton);
    schema.Handler("SelectContinueButton", &PauseMenu::SelectContinueButton);
    schema.Handler("SelectOptionsButton", &PauseMenu::SelectOptionsButton);
    schema.Handler("SelectBackToMapButton", &PauseMenu::SelectBackToMapButton);
}

void PauseMenu::Show(Ref<TimeSource> timeSource, int timeLeft, Ref<RestaurantUI> restaurantUI) {
    Open([timeSource, timeLeft, restaurantUI](PauseMenu& menu) { menu.Init(timeSource, timeLeft, restaurantUI); });
}

void PauseMenu::OnStart() {
    // Stock can change while the menu is open, for instance after a purchase, so the tiles are set
    // up again on each inventory update.
    Profile::Instance()->InventoryUpdatedEvent.Subscribe(this, &PauseMenu::SetupBoosts);
}

void PauseMenu::Init(Ref<TimeSource> timeSource, int timeLeft, Ref<RestaurantUI> restaurantUI) {
    _timeSource = timeSource;
    if (_timeSource) {
        _timeSource->Pause();
    }
    SoundPicker::PauseSounds();
    // Cleared on each opening, so that an earlier quit does not stop this pause from taking
    // boosts.
    _returningToFamilyPlanner = false;
    // A timeLeft of zero or less marks a level without a clock, where SetupBoosts hides the time
    // freeze.
    _isTimed = timeLeft > 0;
    _restaurantUI = restaurantUI;
    SetupBoosts();
    if (_optionsButton) {
        _optionsButton->SetActive(OptionsCanOpen());
    }
}

void PauseMenu::SetupBoosts() {
    for (const Ref<PauseMenuBoost>& boost : _boosts) {
        // Other boosts are shown in every level; a time freeze needs both a timed level and the
        // config switch.
        const bool shown = !IsTimeFreeze(boost->ItemId()) || (_isTimed && *GameConfig::Config::BoostTimeFreezeEnabled);
        boost->GetObject().SetActive(shown);
        if (shown) {
            boost->Init();
        }
    }
}

void PauseMenu::SelectOptionsButton() {
    if (!IsHiding() && OptionsCanOpen()) {
        OptionsMenu::Show();
    }
}

void PauseMenu::SelectBackToMapButton() {
    if (!IsHiding()) {
        ConfirmQuitMenu::Show();
        StartRoutine(CoStepAsideForTheQuestion());
    }
}

Routine PauseMenu::CoStepAsideForTheQuestion() {
    // The question may not exist yet right after Show. Without this first wait, the second one
    // could pass at once and bring the panel back while the question is still coming.
    co_await Until([] { return bool(ConfirmQuitMenu::Instance()); });
    Object& panel = *GetObject().Find("Panel");
    panel.SetActive(false);
    co_await Until([] { return !ConfirmQuitMenu::Instance(); });
    panel.SetActive(true);
}

void PauseMenu::OnBackPressed() {
    if (IsHiding()) {
        return;
    }
    if (!_returningToFamilyPlanner) {
        TakeChosenBoosts();
    }
    Hide();
}

void PauseMenu::TakeChosenBoosts() {
    for (const Ref<PauseMenuBoost>& boost : _boosts) {
        // Skips hidden tiles, unchosen ones and boosts that the round already had, since those
        // last are shown selected and would otherwise be charged a second time.
        if (!boost->GetObject().IsActive() || !boost->IsSelected() || boost->WasAlreadyActive()) {
            continue;
        }
        if (const InventoryItem* item = boost->GetInventoryItem()) {
            Profile::Instance()->ConsumeInventoryItem(*item, 1);
        }
        RestaurantRoundInfo::Instance()->AddBoost(boost->GetBoostType(), true);
        RestaurantEvents::ActivatedBoostEvent.Raise(boost->GetBoostType());
        // The time freeze also changes the level's own display, which is refreshed only if a
        // RestaurantUI was handed in.
        if (IsTimeFreeze(boost->ItemId()) && _restaurantUI) {
            _restaurantUI->TimeFreezeUpdateUI();
        }
    }
}

void PauseMenu::AnimMoveOutHandler() {
    // Time resumes here rather than in OnBackPressed, so the level stays still while the menu
    // moves out.
    if (_timeSource) {
        _timeSource->Unpause();
    }
    SoundPicker::UnpauseSounds();
    Close();
}

void PauseMenu::QuitConfirmed() {
    // The quit is recorded even when no pause menu is open.
    RestaurantRoundInfo::Instance()->LastPlayedCompleteState = RestaurantRoundInfo::LevelCompleteState::Quit;
    if (const Ref<PauseMenu> menu = Instance()) {
        // Must be set before OnBackPressed, which would otherwise consume the chosen boosts for a
        // level being abandoned.
        menu->_returningToFamilyPlanner = true;
        menu->OnBackPressed();
    }
}

void ConfirmQuitMenu::Describe(Schema<ConfirmQuitMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("normalRoot", &ConfirmQuitMenu::_normalRoot);
    schema.Required("infiniteLivesRoot", &ConfirmQuitMenu::_infiniteLivesRoot);
    schema.Handler("SelectOkButton", &ConfirmQuitMenu::SelectOkButton);
    schema.Handler("SelectCloseButton", &ConfirmQuitMenu::SelectCloseButton);
}

void ConfirmQuitMenu::Show() {
    Open([](ConfirmQuitMenu& menu) { menu.Setup(); });
}

void ConfirmQuitMenu::Setup() {
    _hasQuit = false;
    // Picks which of the two roots to show, so exactly one is active.
    const bool infinite = Profile::Instance()->AreLivesInfinite();
    _infiniteLivesRoot->SetActive(infinite);
    _normalRoot->SetActive(!infinite);
}

void ConfirmQuitMenu::OnBackPressed() {
    // Once the quit is confirmed, going back can no longer cancel it.
    if (!IsHiding() && !_hasQuit) {
        Hide();
    }
}

void ConfirmQuitMenu::SelectOkButton() {
    // The exchange returns the old value while setting the flag: the first tap gets false and goes
    // on, a second gets true and returns. The quit is thus reported and the life taken once.
    if (IsHiding() || std::exchange(_hasQuit, true)) {
        return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    round.EventReporter().LevelQuit();
    // Read afresh at the tap, since unlimited lives may have begun or ended since Setup.
    if (!Profile::Instance()->AreLivesInfinite()) {
        round.LifeLost = true;
        Profile::Instance()->HeartLost = true;
    }
    // The abandoned level must not count toward the weekly challenge of the next one that is won.
    TimedChallengeManager::UpdateEvents(false);
    round.PlannerAction = RestaurantRoundInfo::PlannerMode::ScrollToRoundInfo;
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
    Close();
    PauseMenu::QuitConfirmed();
}
