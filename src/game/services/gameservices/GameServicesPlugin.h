#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/foundation/plugins/BasePlugin.h"
#include "providers/gameservices/GameServices.h"

class AchievementSO;

/// Talks to the platform's game services: signs the player in, reports achievements and opens the platform's
/// achievements screen. Which achievements advance, and when, is the `AchievementController`'s. The player may opt out,
/// and is then not signed in at start-up.
class GameServicesPlugin final : public BasePlugin {
public:
    /// -1 when the player opted out; 0 (never chosen) or 1 signs in silently at start-up.
    static constexpr const char* UseGameServicesKey = "UseGameServices";
    /// How long the start waits for the services to answer before it goes on with the player signed out.
    static constexpr float StartUpTimeoutSeconds = 30;

    static void Describe(Schema<GameServicesPlugin>& schema);

    void Init() override;

    /// Does nothing while a sign-in runs or the player is signed in.
    void Login(bool silent);
    /// Signs out, or in through the platform's sign-in screen; ignored while `Login` runs.
    void ToggleLogIn();
    void Logout();
    bool IsUserAuthenticated() const { return GameServices::Current().IsAuthenticated(); }
    bool AchievementsEnabled() const { return true; }

    void IncrementAchievement(const AchievementSO& achievement) { IncrementAchievement(achievement, 1); }
    void IncrementAchievement(const AchievementSO& achievement, int amount);
    void UnlockAchievement(const AchievementSO& achievement);
    void ShowAchievements() { GameServices::Current().ShowAchievements(); }

    /// With every sign-in answer, and false when the button signs the player out.
    Event<bool> LogInStatusChangedEvent;

private:
    void HandleSignIn(const SignInAnswer& answer);
    void HandleAchievementsLoaded(const std::vector<AchievementProgress>& achievements);
    void Authenticate(bool interactive);
    void LoadAchievements();
    void EndStartUp();
    Routine GiveUpWaiting();

    /// A failed silent sign-in has been tried once more with the sign-in screen.
    bool _triedBefore = false;
    bool _loggingIn = false;
    RoutineHandle _startUpLimit;
    /// Kept after each sign-in; nothing in the game reads them.
    std::vector<AchievementProgress> _achievements;
};
