/*
 * Asks through an alert whether the player wants to go to the settings, reports the prompt and any
 * cancellation, and passes the choice to the caller. One set of parameters serves both reports.
 * OpenSettings only logs a warning on this platform, yet the caller still hears true.
 */
#include "game/frontend/account/iOSSettingsBindings.h"

#include "engine/platform/Preferences.h"
#include "game/data/save/Profile.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"

namespace {

constexpr std::string_view ChangedSettingsKey = "ATTSWAP";
// The index of "OK" in the alert's button list; the two must be changed together. Any other index
// counts as a cancellation.
constexpr int SettingsButton = 0;

AnalyticParameters PromptParameters(std::string_view source) {
    AnalyticParameters parameters;
    if (const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance()) {
        parameters = {{"lastLevelPlayed", std::to_string(profile->LastLevelPlayed())},
                      {"maxLevelBeat", std::to_string(profile->MaxLevelBeat())},
                      {"daysActive", std::to_string(profile->DaysActive())}};
    }
    // Set after the assignment above, which would replace it. Without a profile the source is all
    // that is reported.
    parameters.Set("source", std::string(source));
    return parameters;
}

void Report(std::string_view name, const AnalyticParameters& parameters) {
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent(name, parameters);
    }
}

} // namespace

void iOSSettingsBindings::PromptOpen(std::string_view source, Callback<bool> onClose) {
    const AnalyticParameters parameters = PromptParameters(source);
    // The parameters are captured by value, so a cancellation is reported with the progress held
    // when the prompt opened, even if the profile has changed since.
    const auto closed = [parameters, onClose](const std::string&, int button) {
        const bool toSettings = button == SettingsButton;
        if (toSettings) {
            OpenSettings();
        } else {
            Report("ATT.SETTINGS.CANCEL", parameters);
        }
        onClose(toSettings);
    };
    // The plug-in manager lasts for the run, so the answer comes however the asking screen has fared.
    AlertPop::Show({.id = std::string(AlertId),
                    .title = Utils::Localize("ATTSettingsTitle"),
                    .message = Utils::Localize("ATTSettingsBody"),
                    .width = AlertPop::UsualWidth,
                    .buttons = {Utils::Localize("OK"), Utils::Localize("AP_Cancel")},
                    .onClose = {PluginManager::Instance().Get(), closed}});
    Report("ATT.SETTINGS.TUT", parameters);
}

void iOSSettingsBindings::OpenSettings() {
    Log::Warning("Attempting to open iOS settings when not on iOS");
}

bool iOSSettingsBindings::RecentlyChangedSettings() {
    // Only a stored 1 counts as a change; other values give false.
    return Preferences::GetInt(ChangedSettingsKey) == 1;
}
