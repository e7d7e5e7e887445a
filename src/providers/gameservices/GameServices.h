#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

/// How a sign-in ended. The messages are the platform's own.
struct SignInAnswer {
    static constexpr const char* Failed = "Authentication failed";
    static constexpr const char* Canceled = "Authentication canceled";

    bool signedIn = false;
    /// Empty when signed in.
    std::string message;
};

/// Where the signed-in player stands with one achievement.
struct AchievementProgress {
    std::string id;
    /// 1 for an achievement that is only unlocked; more for one that is counted up to.
    int totalSteps = 1;
    int steps = 0;
    bool unlocked = false;
};

/// The platform's game services: the player signs in to them, and they keep the player's achievements and show them on
/// a screen of their own. The game only reports; the platform counts.
///
/// Every answer comes on the main thread and never inside the call; none at all while the service is out of reach.
class GameServices {
public:
    /// The one that the application chose. Throws when it chose none.
    static GameServices& Current();
    /// It must outlive the engine.
    static void Use(GameServices& service);

    virtual ~GameServices() = default;

    /// Silently, or through the platform's own sign-in screen, which the player may cancel.
    virtual void Authenticate(bool interactive, Callback<const SignInAnswer&> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) = 0;
    /// Counts an achievement up by `steps`. The answer says whether the platform took it; it refuses while the player
    /// is signed out, for an id that it does not know, and for an achievement that is not counted.
    virtual void IncrementAchievement(const std::string& id, int steps, Callback<bool> onAnswer) = 0;
    /// Sets how far the achievement has come, in percent; 100 unlocks it. Progress never goes back.
    virtual void ReportProgress(const std::string& id, double percent, Callback<bool> onAnswer) = 0;
    /// Shows the signed-in player's achievements over the game until the player closes them.
    virtual void ShowAchievements() = 0;
};
