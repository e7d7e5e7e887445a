#include "game/services/gameservices/GameServicesPlugin.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/progression/achievements/AchievementSO.h"

REGISTER_COMPONENT(GameServicesPlugin);

namespace {

constexpr int OptedOut = -1;
constexpr int OptedIn = 1;
constexpr double Unlocked = 100;

} // namespace

void GameServicesPlugin::Describe(Schema<GameServicesPlugin>& schema) {
    schema.Inherit<BasePlugin>();
}

void GameServicesPlugin::Init() {
    if (Preferences::GetInt(UseGameServicesKey) < 0) {
        NotifyInitComplete(State::Success);
        return;
    }
    // The services may never answer; the start must not wait for them for good.
    _startUpLimit = StartRoutine(GiveUpWaiting());
    if (IsUserAuthenticated()) {
        // After a game reset the device's player is still signed in, and a sign-in would be ignored: only the
        // achievements are loaded again, so that the start goes on. That is no sign-in, so the button stays free
        // however long the load takes.
        LoadAchievements();
    } else {
        Login(true);
    }
}

void GameServicesPlugin::Login(bool silent) {
    if (_loggingIn || IsUserAuthenticated()) {
        return;
    }
    _loggingIn = true;
    Authenticate(!silent);
}

void GameServicesPlugin::Authenticate(bool interactive) {
    GameServices::Current().Authenticate(interactive, {this, &GameServicesPlugin::HandleSignIn});
}

void GameServicesPlugin::LoadAchievements() {
    GameServices::Current().LoadAchievements({this, &GameServicesPlugin::HandleAchievementsLoaded});
}

Routine GameServicesPlugin::GiveUpWaiting() {
    co_await Seconds(StartUpTimeoutSeconds);
    // An answer that still comes is taken as it comes; the player is signed out until then.
    Log::Warning("The game services did not answer within {} s; the game starts without them", StartUpTimeoutSeconds);
    _loggingIn = false;
    // A failure that still comes must not open the sign-in sheet over the game.
    _triedBefore = true;
    NotifyInitComplete(State::Success);
}

void GameServicesPlugin::EndStartUp() {
    _startUpLimit.Stop();
    _triedBefore = false;
    _loggingIn = false;
    NotifyInitComplete(State::Success);
}

void GameServicesPlugin::HandleSignIn(const SignInAnswer& answer) {
    LogInStatusChangedEvent.Raise(answer.signedIn);
    Log::Info("GPGS Sign in result: {0} - {1}", answer.signedIn, answer.message);
    if (answer.signedIn) {
        LoadAchievements();
        return;
    }
    if (answer.message == SignInAnswer::Canceled) {
        Preferences::SetInt(UseGameServicesKey, OptedOut);
    }
    if (answer.message == SignInAnswer::Failed && !_triedBefore) {
        _triedBefore = true;
        _loggingIn = false;
        Login(false);
        return;
    }
    EndStartUp();
}

void GameServicesPlugin::HandleAchievementsLoaded(const std::vector<AchievementProgress>& achievements) {
    _achievements = achievements;
    EndStartUp();
}

void GameServicesPlugin::ToggleLogIn() {
    if (_loggingIn) {
        return;
    }
    if (IsUserAuthenticated()) {
        GameServices::Current().SignOut();
        LogInStatusChangedEvent.Raise(false);
        Preferences::SetInt(UseGameServicesKey, OptedOut);
    } else {
        Authenticate(true);
        Preferences::SetInt(UseGameServicesKey, OptedIn);
    }
}

void GameServicesPlugin::Logout() {
    if (!_loggingIn && IsUserAuthenticated()) {
        GameServices::Current().SignOut();
    }
}

void GameServicesPlugin::IncrementAchievement(const AchievementSO& achievement, int amount) {
    GameServices::Current().IncrementAchievement(
        achievement.GooglePlay_Id, amount, {this, [name = achievement.AchievementName](bool success) {
                                                Log::Info("Increment Achievement {0} - Success: {1}", name, success);
                                            }});
}

void GameServicesPlugin::UnlockAchievement(const AchievementSO& achievement) {
    GameServices::Current().ReportProgress(achievement.GooglePlay_Id, Unlocked,
                                           {this, [name = achievement.AchievementName](bool success) {
                                                Log::Info("Unlock Achievement {0} - Success: {1}", name, success);
                                            }});
}
