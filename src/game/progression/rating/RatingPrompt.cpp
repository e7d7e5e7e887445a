/*
 * Listens to the analytics events and, when one matches a configured entry, waits briefly and
 * opens the menu that the configuration chooses. The listening starts only after the plug-ins have
 * started, since the analytic system is fetched from them. The menus come back here with their
 * answers: ReportAnswer sends them to analytics, and RateGame marks the profile, which stops
 * HandleEventTriggered from starting further prompts.
 */
#include "game/progression/rating/RatingPrompt.h"

#include "engine/core/Waits.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/progression/rating/RatingPromptHavingFunMenu.h"
#include "game/progression/rating/RatingPromptWantMoreMenu.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(RatingPrompt);

void RatingPrompt::OnStart() {
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        plugins->AllPluginsInittedEvent.Subscribe(this, &RatingPrompt::HandleAllPluginsInitted);
    }
}

void RatingPrompt::HandleAllPluginsInitted() {
    _analyticSystem = PluginManager::GetPlugin<AnalyticSystem>();
    // Without an analytic system no event is heard, and prompts open only through direct calls to
    // the static methods.
    if (_analyticSystem) {
        _analyticSystem->OnEventTriggered.Subscribe(this, &RatingPrompt::HandleEventTriggered);
    }
}

// The name has to be equal, and then one matching parameter is enough. An entry listing "5" and
// "10" for a parameter matches an event whose value reads "10" as text. Parameters the event lacks
// are passed over, and an entry with no parameters never matches, because any_of over an empty
// list is false.
bool RatingPrompt::Matches(const GameConfig::RatingPromptEventEntryConfig& entry, const std::string& name,
                           const AnalyticParameters& parameters) {
    if (entry.EventName != name) {
        return false;
    }
    return std::ranges::any_of(entry.Params, [&parameters](const GameConfig::RatingPromptEventEntryParamConfig& param) {
        const AnalyticValue* value = parameters.Find(param.Name);
        return value && std::ranges::count(param.Values, value->ToText()) > 0;
    });
}

void RatingPrompt::HandleEventTriggered(const std::string& name, const AnalyticParameters& parameters) {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // The configuration is looked up each time, since the engagement service's resources may have replaced it.
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (!config || !profile || profile->RatingAttempted()) {
        return;
    }
    for (const GameConfig::RatingPromptEventEntryConfig& entry : config->General.RatingPromptEvents.Events) {
        // The first matching entry wins, so an event starts at most one prompt and the order of
        // the entries decides its placement.
        if (Matches(entry, name, parameters)) {
            StartRoutine(CoShowPrompt(entry.Placement));
            return;
        }
    }
}

// Takes the placement by value: the routine outlives the caller's reference to the entry, and the
// configuration that owns the entry may be replaced during the wait.
Routine RatingPrompt::CoShowPrompt(std::string placement) {
    co_await RealSeconds(PromptDelaySeconds);
    // Looked up again after the wait for the same reason; if there is none by then, nothing is
    // shown.
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        ShowRatingPrompt(config->General.RatingPromptEvents.RatingPromptType, placement);
    }
}

void RatingPrompt::ShowRatingPrompt(std::string_view promptType, std::string_view placement) {
    if (promptType == RatingPromptType::HavingFun) {
        RatingPromptHavingFunMenu::Show(std::string(placement));
    } else if (promptType == RatingPromptType::WantMore) {
        RatingPromptWantMoreMenu::Show(std::string(placement));
    }
}

void RatingPrompt::ShowWantMoreRatingPrompt(std::string_view placement) {
    ShowRatingPrompt(RatingPromptType::WantMore, placement);
}

// The mark is set before the store page opens and does not depend on whether the player really
// leaves a rating.
void RatingPrompt::RateGame() {
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        profile->SetRatingAttempted();
    }
    UrlOpener::Open(Settings::Current().storePageUrl);
}

void RatingPrompt::ReportAnswer(std::string_view event, const std::string& placement, const std::string& promptType) {
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    if (analytics) {
        // An answer is reported even without a profile, with -1 as the highest level beaten and 0
        // active days. The days are sent as text, the level as a number.
        analytics->ReportEvent(event, {{"placement", placement},
                                       {"promptType", promptType},
                                       {"maxLevelBeat", profile ? profile->MaxLevelBeat() : -1},
                                       {"daysActive", std::to_string(profile ? profile->DaysActive() : 0)}});
    }
}
