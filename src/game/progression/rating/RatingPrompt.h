#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/analytics/AnalyticParameters.h"

class AnalyticSystem;

namespace GameConfig {
struct RatingPromptEventEntryConfig;
} // namespace GameConfig

/// Asks players who enjoy the game to rate it in the store, at the moments that the configuration names: an analytics
/// event with one of the parameter values given. It asks only until the player has once been sent to the store page.
/// It lives in the init scene, so that it hears the plug-ins start.
class RatingPrompt final : public Singleton<RatingPrompt> {
public:
    /// The kinds of question, as the configuration names them.
    struct RatingPromptType {
        static constexpr const char* HavingFun = "HavingFun";
        static constexpr const char* WantMore = "WantMore";
    };
    /// Between the event and the question, so that the moment that earned it can sink in.
    static constexpr float PromptDelaySeconds = 2;

    /// Any kind but the two above shows nothing.
    static void ShowRatingPrompt(std::string_view promptType, std::string_view placement);
    static void ShowWantMoreRatingPrompt(std::string_view placement);
    /// Marks the account, so that nothing prompts again, and opens the store page.
    static void RateGame();
    /// An answer to one of the prompt's menus, told with the moment that asked and the player's progress.
    static void ReportAnswer(std::string_view event, const std::string& placement, const std::string& promptType);

    /// Whether the event is one that the entry asks at.
    static bool Matches(const GameConfig::RatingPromptEventEntryConfig& entry, const std::string& name,
                        const AnalyticParameters& parameters);

    void OnStart() override;

private:
    void HandleAllPluginsInitted();
    void HandleEventTriggered(const std::string& name, const AnalyticParameters& parameters);
    Routine CoShowPrompt(std::string placement);

    Ref<AnalyticSystem> _analyticSystem;
};
