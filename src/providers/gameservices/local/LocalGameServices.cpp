/*
 * Plays the platform's part in sign-in and achievements. The calls that answer first take any
 * fault meant for them from the service line, leave the store's work to the worker, and deliver
 * the result through the line after a delay. The signed-in flag lives in memory and gates the
 * achievement calls, while the sign-out choice is stored and decides a silent sign-in. A change to
 * an achievement is a small function that is handed the stored state and returns the new one, or
 * nothing to refuse.
 */
#include "providers/gameservices/local/LocalGameServices.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "providers/gameservices/local/PlatformAchievementsScreen.h"
#include "providers/gameservices/local/PlatformSignInSheet.h"

#include <cmath>

namespace {

/// Enough to put an answer into the next frame.
constexpr float ShortestDelay = 0.001f;
constexpr double FullProgress = 100;

using Achievement = GameServicesDatabase::Achievement;

// Derives the unlocked flag from the capped count, so that the two agree: with 10 steps to go, 12
// becomes 10 and unlocked, while 7 stays 7 and locked.
Achievement Reached(const AchievementDefinition& definition, int steps) {
    const int capped = std::clamp(steps, 0, definition.steps);
    return {.steps = capped, .unlocked = capped == definition.steps};
}

/// The job's result, or `failed` when it throws: the store may fail, and the caller must hear an answer all the same.
template <class Job, class Result = std::invoke_result_t<Job&>>
auto OrElse(Result failed, Job job) {
    // The wrapper owns the job and the fallback, since it runs after the caller's own variables
    // are gone.
    return [failed = std::move(failed), job = std::move(job)]() mutable -> Result {
        try {
            return job();
        } catch (const std::exception& fault) {
            Log::Error("The achievements' store failed: {}", fault.what());
            return failed;
        }
    };
}

/// Shown over everything of the game, whatever scene comes and goes beneath.
template <class Screen>
Ref<Screen> Present() {
    const Ref<Screen> screen = Template(Screen::TemplateName).template Instantiate<Screen>();
    Scenes::MakePersistent(screen->GetObject());
    return screen;
}

} // namespace

LocalGameServices::LocalGameServices(std::unique_ptr<GameServicesDatabase> database)
    : _catalog(GameServicesCatalog::Load()), _database(std::move(database)) {}

void LocalGameServices::Authenticate(bool interactive, Callback<const SignInAnswer&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"Authenticate"});
    // A delay of 0 is raised to 0.001 seconds, so the answer is not given inside the call; a delay
    // of 2 seconds stays 2.
    const float delay = std::max(fault.delaySeconds, ShortestDelay);
    if (fault.silent) {
        return;
    }
    if (fault.httpStatus != 0) {
        _line.Deliver(delay, [onAnswer] { onAnswer({.signedIn = false, .message = SignInAnswer::Failed}); });
        return;
    }
    AnswerSignIn(interactive, std::move(onAnswer), delay);
}

void LocalGameServices::AnswerSignIn(bool interactive, Callback<const SignInAnswer&> onAnswer, float delaySeconds) {
    const auto answer = [this, onAnswer, delaySeconds](const bool& signedOut) {
        if (!signedOut) {
            // The flag is set in the same delivery as the answer: IsAuthenticated is already true
            // when the callback runs, but does not turn true while the delay still lasts.
            _line.Deliver(delaySeconds, [this, onAnswer] {
                _authenticated = true;
                onAnswer({.signedIn = true, .message = {}});
            });
        } else {
            _line.Deliver(delaySeconds, [onAnswer] { onAnswer({.signedIn = false, .message = SignInAnswer::Failed}); });
        }
    };
    // The delay is spent before the sheet opens, and only the shortest one is handed on, so a
    // delay of 3 seconds is not waited out a second time after the player's choice.
    if (interactive) {
        // The player is asked each time, signed out or not.
        _line.Deliver(delaySeconds, [this, onAnswer] { ShowSignInSheet(onAnswer, ShortestDelay); });
        return;
    }
    // A store that cannot be read counts as signed out, so the silent sign-in fails rather than
    // overriding a choice the player may have made.
    _worker.Run(OrElse(true, [this] { return _database->IsSignedOut(); }), {&_line, answer});
}

void LocalGameServices::ShowSignInSheet(Callback<const SignInAnswer&> onAnswer, float delaySeconds) {
    const auto answer = [this, onAnswer, delaySeconds](bool signIn) {
        // Canceling writes nothing, so an earlier sign-out stays stored.
        if (!signIn) {
            _line.Deliver(delaySeconds,
                          [onAnswer] { onAnswer({.signedIn = false, .message = SignInAnswer::Canceled}); });
            return;
        }
        // The player chose to sign in; a store that cannot remember it only costs the next silent sign-in.
        const auto remember = [this] {
            _database->SetSignedOut(false);
            return true;
        };
        // The answer waits for the write to end but ignores how it went; the job returns a bool
        // only because OrElse needs a result.
        _worker.Run(OrElse(false, remember), {&_line, [this, onAnswer, delaySeconds](const bool&) {
                                                  _line.Deliver(delaySeconds, [this, onAnswer] {
                                                      _authenticated = true;
                                                      onAnswer({.signedIn = true, .message = {}});
                                                  });
                                              }});
    };
    Present<PlatformSignInSheet>()->Open(_catalog, {&_line, answer});
}

// The flag falls at once, and the store follows on the worker. Achievement calls made earlier keep
// the decision they were queued with.
void LocalGameServices::SignOut() {
    _authenticated = false;
    _worker.Run([this] { _database->SetSignedOut(true); });
}

// Walks the catalog and not the stored rows: the order is the catalog's, an achievement without a
// row counts as locked with 0 steps, and a row whose id the catalog lacks is left out. It runs on
// the worker, so it must touch nothing that the main thread changes.
std::vector<AchievementProgress> LocalGameServices::ReadProgress() const {
    const std::map<std::string, Achievement> stored = _database->ReadAchievements();
    std::vector<AchievementProgress> all;
    for (const AchievementDefinition& definition : _catalog.achievements) {
        const auto found = stored.find(definition.id);
        const Achievement reached = found == stored.end() ? Achievement() : found->second;
        all.push_back({.id = definition.id,
                       .totalSteps = definition.steps,
                       .steps = reached.steps,
                       .unlocked = reached.unlocked});
    }
    return all;
}

void LocalGameServices::LoadAchievements(Callback<const std::vector<AchievementProgress>&> onLoaded) {
    const ServiceFault fault = _line.TakeFault({"LoadAchievements"});
    if (fault.silent) {
        return;
    }
    const float delay = std::max(fault.delaySeconds, ShortestDelay);
    // The platform answers a refusal with an empty list.
    const bool refused = fault.httpStatus != 0 || !_authenticated;
    const auto answer = [this, onLoaded, delay](const std::vector<AchievementProgress>& loaded) {
        _line.Deliver(delay, [onLoaded, loaded] { onLoaded(loaded); });
    };
    // A refusal takes the same route as a real read but leaves the store alone; a failed read ends
    // in the same empty list.
    _worker.Run(OrElse(std::vector<AchievementProgress>(),
                       [this, refused] { return refused ? std::vector<AchievementProgress>() : ReadProgress(); }),
                {&_line, answer});
}

void LocalGameServices::IncrementAchievement(const std::string& id, int steps, Callback<bool> onAnswer) {
    ChangeAchievement(
        "IncrementAchievement", id,
        [steps](const AchievementDefinition& definition, const Achievement& now) -> std::optional<Achievement> {
            // Returning nothing refuses the change: no row is written and the caller hears false.
            // An achievement of a single step can only be unlocked through ReportProgress.
            if (definition.steps == 1 || steps <= 0) {
                return std::nullopt;
            }
            // The added steps are capped before the sum, however many are asked for: at 8 of 10,
            // adding 1000 gives 8 + 10 = 18, which Reached brings down to 10. An unlocked
            // achievement is put at its full count, so it stays unlocked even if its stored steps
            // are fewer than the catalog asks for.
            return Reached(definition, now.unlocked ? definition.steps : now.steps + std::min(steps, definition.steps));
        },
        std::move(onAnswer));
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Callback<bool> onAnswer) {
    ChangeAchievement(
        "ReportProgress", id,
        [percent](const AchievementDefinition& definition, const Achievement& now) -> std::optional<Achievement> {
            // NaN would pass through the clamp, and converting it to int is undefined.
            if (!std::isfinite(percent)) {
                return std::nullopt;
            }
            const double share = std::clamp(percent, 0.0, FullProgress) / FullProgress;
            // Rounds down, so that nearly done does not unlock: of 3 steps, 99 percent gives
            // floor(2.97) = 2 and 100 percent gives 3. With a single step, 50 percent gives 0 and
            // leaves no trace.
            const int steps = static_cast<int>(std::floor(share * definition.steps));
            // A report lower than what is stored keeps the stored steps, and is still answered as
            // taken.
            return Reached(definition, now.unlocked ? definition.steps : std::max(now.steps, steps));
        },
        std::move(onAnswer));
}

void LocalGameServices::ChangeAchievement(std::string_view call, const std::string& id, Change change,
                                          Callback<bool> onAnswer) {
    const ServiceFault fault = _line.TakeFault({std::string(call)});
    if (fault.silent) {
        return;
    }
    const float delay = std::max(fault.delaySeconds, ShortestDelay);
    // Points into the catalog, which is not changed after construction and is declared before the
    // worker, so it outlasts the queued job.
    const AchievementDefinition* definition = _catalog.Find(id);
    // Settled here, on the calling thread, so the worker never reads the signed-in flag. The job
    // tests it first, which also keeps a null definition from being used.
    const bool refused = fault.httpStatus != 0 || !_authenticated || !definition;
    const auto job = [this, refused, definition, change = std::move(change)] {
        if (refused) {
            return false;
        }
        // Reading, changing and writing form one job, so that a second call queued behind it
        // builds on the new count and not on the old one.
        const std::map<std::string, Achievement> stored = _database->ReadAchievements();
        const auto found = stored.find(definition->id);
        const std::optional<Achievement> changed =
            change(*definition, found == stored.end() ? Achievement() : found->second);
        if (changed) {
            _database->WriteAchievement(definition->id, *changed);
        }
        return changed.has_value();
    };
    const auto answer = [this, onAnswer, delay](const bool& taken) {
        _line.Deliver(delay, [onAnswer, taken] { onAnswer(taken); });
    };
    _worker.Run(OrElse(false, job), {&_line, answer});
}

void LocalGameServices::ShowAchievements() {
    if (!_authenticated) {
        Log::Warning("The achievements are shown only to a signed-in player");
        return;
    }
    // The screen is made only once the progress has been read, so it does not appear empty first.
    _worker.Run([this] { return ReadProgress(); }, {&_line, [this](const std::vector<AchievementProgress>& progress) {
                                                        Present<PlatformAchievementsScreen>()->Show(_catalog, progress);
                                                    }});
}
