#pragma once

#include "engine/platform/Worker.h"
#include "providers/ServiceLine.h"
#include "providers/gameservices/GameServices.h"
#include "providers/gameservices/local/GameServicesCatalog.h"
#include "providers/gameservices/local/GameServicesDatabase.h"

/// The platform's game services on the player's own machine. The player of this device is known to them, so a silent
/// sign-in succeeds unless the player signed out; the sign-in sheet and the achievements screen are the platform's
/// own, drawn over the game. What the player has earned is kept in a file of its own, written on a thread of its own.
class LocalGameServices final : public GameServices {
public:
    /// Reads what the platform knows of the game, and throws `ContentError` when that is faulty.
    explicit LocalGameServices(std::unique_ptr<GameServicesDatabase> database);

    void Authenticate(bool interactive, Callback<const SignInAnswer&> onAnswer) override;
    bool IsAuthenticated() const override { return _authenticated; }
    void SignOut() override;

    void LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) override;
    void IncrementAchievement(const std::string& id, int steps, Callback<bool> onAnswer) override;
    void ReportProgress(const std::string& id, double percent, Callback<bool> onAnswer) override;
    void ShowAchievements() override;

    const GameServicesCatalog& Catalog() const { return _catalog; }

    /// The calls that it can disturb are "Authenticate", "LoadAchievements", "IncrementAchievement" and
    /// "ReportProgress". A failed sign-in answers as the platform does when it cannot reach its server.
    ServiceLine& Line() { return _line; }

private:
    using Change = std::function<std::optional<GameServicesDatabase::Achievement>(
        const AchievementDefinition&, const GameServicesDatabase::Achievement&)>;

    void AnswerSignIn(bool interactive, Callback<const SignInAnswer&> onAnswer, float delaySeconds);
    void ShowSignInSheet(Callback<const SignInAnswer&> onAnswer, float delaySeconds);
    /// Applies the change on the worker, and answers whether the platform took it.
    void ChangeAchievement(std::string_view call, const std::string& id, Change change, Callback<bool> onAnswer);
    std::vector<AchievementProgress> ReadProgress() const;

    GameServicesCatalog _catalog;
    std::unique_ptr<GameServicesDatabase> _database;
    bool _authenticated = false;
    ServiceLine _line;
    // Last, so that it is drained while the database still stands.
    Worker _worker;
};
