#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "game/progression/achievements/AchievementSO.h"

class Customer;
class GameServicesPlugin;
class UpgradeableFeature;
struct DishInOrder;

/// Tells the platform's game services what the player has done that counts toward an achievement, once the plug-ins
/// are ready. It keeps no progress of its own: the platform counts. It lives in the init scene, which is there when the
/// plug-ins finish, and switches itself off without game services.
class AchievementController final : public Component {
public:
    static void Describe(Schema<AchievementController>& schema);

    static Ref<AchievementController> Instance() { return *_instance; }

    /// Opens the platform's achievements screen, or a sign-in for a player who is signed out. False without game
    /// services.
    bool ShowAchievements();
    /// Each does nothing without game services.
    void UnlockAchievement(const AchievementSO& achievement);
    void IncrementAchievement(const AchievementSO& achievement) { IncrementAchievement(achievement, 1); }
    void IncrementAchievement(const AchievementSO& achievement, int amount);
    /// Every listed achievement of the condition, in list order.
    void IncrementAchievements(AchievementSO::Condition condition) { IncrementAchievements(condition, 1); }
    void IncrementAchievements(AchievementSO::Condition condition, int amount);

    void OnStart() override;

private:
    Routine CoWaitForPlugins();
    void HandleAllPluginsInitted();
    void Subscribe();
    bool HasGameServices() const;

    void HandleCustomerOrderComplete(Customer& customer);
    void HandleDishServed(const DishInOrder& dish, Customer& customer, int waitTime);
    void HandleUpgradeApplied(UpgradeableFeature& feature, int option, bool restyle, bool fromAd);

    static inline UntilReset<Ref<AchievementController>> _instance;

    std::vector<Ref<AchievementSO>> _achievements;
    Ref<GameServicesPlugin> _gameServicesPlugin;
};
