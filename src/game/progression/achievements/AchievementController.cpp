/*
 * Passes what happens in the game on to the game services plug-in as achievement increments and
 * unlocks. The component starts a routine that waits for the plug-in manager, and the manager's
 * all-initialised event then looks up the services plug-in. Gameplay events are subscribed only if
 * that plug-in has achievements enabled. The counting handlers each name a condition, and one
 * shared loop sends the amount to the listed achievements that require it; a feature upgrade
 * unlocks its own achievement directly.
 */
#include "game/progression/achievements/AchievementController.h"

#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/events/scratch/ScratchAndWin.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/services/gameservices/GameServicesPlugin.h"
#include "game/worldmap/WorldMapEvents.h"

REGISTER_COMPONENT(AchievementController);

using Condition = AchievementSO::Condition;

void AchievementController::Describe(Schema<AchievementController>& schema) {
    schema.Field("achievements", &AchievementController::_achievements);
}

void AchievementController::OnStart() {
    *_instance = this;
    StartRoutine(CoWaitForPlugins());
}

Routine AchievementController::CoWaitForPlugins() {
    // The manager may not exist yet when this component starts, and the subscription below needs
    // its instance.
    co_await Until([] { return bool(PluginManager::Instance()); });
    Log::Info("$$$$$$$$ Achievement Contorller is enabled Plugin Manager {0}", bool(PluginManager::Instance()));
    PluginManager::Instance()->AllPluginsInittedEvent.Subscribe(this, &AchievementController::HandleAllPluginsInitted);
}

void AchievementController::HandleAllPluginsInitted() {
    Log::Info("All plugins are initialised");
    _gameServicesPlugin = PluginManager::GetPlugin<GameServicesPlugin>();
    // Covers both a missing plug-in and one with achievements disabled. Returning here leaves the
    // gameplay events unsubscribed, so no handler runs afterwards.
    if (!HasGameServices()) {
        Log::Info("No Game Services Plugin Deactivating");
        GetObject().SetActive(false);
        return;
    }
    Subscribe();
}

void AchievementController::Subscribe() {
    RestaurantEvents::CustomerOrderCompleteEvent.Subscribe(this, &AchievementController::HandleCustomerOrderComplete);
    RestaurantEvents::DishServedEvent.Subscribe(this, &AchievementController::HandleDishServed);
    RestaurantEvents::LikeEarnedEvent.Subscribe(this, [this] { IncrementAchievements(Condition::Likes); });
    ScratchAndWin::ScratchTicketCompletedEvent.Subscribe(this,
                                                         [this] { IncrementAchievements(Condition::ScratchTicket); });
    WorldMapEvents::DailyRewardCollectedEvent.Subscribe(this,
                                                        [this] { IncrementAchievements(Condition::PinataSmash); });
    HomeOptionsMenu::UpgradeAppliedEvent.Subscribe(this, &AchievementController::HandleUpgradeApplied);
}

bool AchievementController::HasGameServices() const {
    // The null test has to come first, since the second half calls through the reference.
    return _gameServicesPlugin && _gameServicesPlugin->AchievementsEnabled();
}

bool AchievementController::ShowAchievements() {
    if (!HasGameServices()) {
        return false;
    }
    if (_gameServicesPlugin->IsUserAuthenticated()) {
        _gameServicesPlugin->ShowAchievements();
    } else {
        _gameServicesPlugin->Login(false);
    }
    // True even when only a sign-in was requested, so AchievementsButton does not open the game's
    // own menu as well.
    return true;
}

void AchievementController::UnlockAchievement(const AchievementSO& achievement) {
    if (HasGameServices()) {
        _gameServicesPlugin->UnlockAchievement(achievement);
    }
}

void AchievementController::IncrementAchievement(const AchievementSO& achievement, int amount) {
    if (HasGameServices()) {
        _gameServicesPlugin->IncrementAchievement(achievement, amount);
    }
}

void AchievementController::IncrementAchievements(Condition condition, int amount) {
    for (const Ref<AchievementSO>& achievement : _achievements) {
        // Empty list entries are skipped. If two listed achievements require Likes, one like sends
        // the amount to both.
        if (achievement && achievement->Requirement == condition) {
            IncrementAchievement(*achievement, amount);
        }
    }
}

void AchievementController::HandleCustomerOrderComplete(Customer&) {
    IncrementAchievements(Condition::Customers);
}

void AchievementController::HandleDishServed(const DishInOrder&, Customer&, int) {
    IncrementAchievements(Condition::Dishes);
}

void AchievementController::HandleUpgradeApplied(UpgradeableFeature& feature, int, bool restyle, bool) {
    // A restyle unlocks nothing, nor does a feature that has no achievement of its own, which must
    // be ruled out before the dereference.
    if (!restyle && feature.CustomAchievement()) {
        UnlockAchievement(*feature.CustomAchievement());
    }
}
