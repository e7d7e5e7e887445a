/*
 * Sets up the player's save and does the work that has to wait for the plug-ins. The constructor
 * fills in defaults, then waits for the plug-in manager's event, which starts the day count and
 * the loading of the decoration sets. Account deletion leaves as an event, while the cheat switch
 * goes straight to the device's preferences.
 */
#include "game/data/save/Profile.h"

#include "engine/assets/Json.h"
#include "engine/platform/Preferences.h"
#include "game/data/save/SaveKeys.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/store/sales/SaleContentDownloader.h"

namespace PlayerData {
namespace {

constexpr std::string_view AutoSpendStarsPreference = "AutoSpendStars";

} // namespace

Profile::Profile(std::string playerId) : _pfid(std::move(playerId)) {
    _instance = this;
    *_decorationsAreLoaded = false;
    SetDefaultHouseData();
    SetDefaultInventoryData();
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        plugins->AllPluginsInittedEvent.Subscribe(this, &Profile::HandleAllPluginsInittedEvent);
    }
}

DateTime Profile::Now() {
    return TimeManager::Instance()->GetServerUTC();
}

// Without an analytics plug-in the report is dropped silently.
void Profile::Report(std::string_view event, const AnalyticParameters& parameters) {
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        analytics->ReportEvent(event, parameters);
    }
}

void Profile::HandleAllPluginsInittedEvent() {
    // Unsubscribing first makes this a one-time step.
    PluginManager::Instance()->AllPluginsInittedEvent.Unsubscribe(this);
    CheckLastDayPlayed();
    // The downloader holds its answers back until the sale content is ready.
    Routines::Start(*this, CreateDecorationSets(&SaleContentDownloader::GetAsset));
}

// Two counters are kept, each with its own start date. Whatever changed is gathered into a single
// write, and a launch on a day already counted writes nothing.
void Profile::CheckLastDayPlayed() {
    const DateTime now = Now();
    UserDataUpdate update;
    const auto count = [&](ActiveDays& days, const char* startKey, const char* countKey) {
        if (days.CountIfNewDay(now)) {
            update.emplace_back(startKey, Json::ToText(days.lastStart));
            update.emplace_back(countKey, std::to_string(days.count));
        }
    };
    count(_saved.days, SaveKeys::LastDayPlayed, SaveKeys::DaysActive);
    count(_saved.daysLifetime, SaveKeys::LastDayPlayedLifetime, SaveKeys::DaysActiveLifetime);
    if (!update.empty()) {
        UpdateMultiUserDataEvent.Raise(update);
    }
}

void Profile::DeleteAccount(Callback<> success, Callback<> failure) {
    // The report goes out before the caller hears of the success; a failure reaches the caller
    // directly.
    const auto deleted = [success] {
        Report("ACCOUNT.DELETED");
        success();
    };
    AccountDeletionEvent.Raise({this, deleted}, std::move(failure));
}

bool Profile::Cheat_AutoSpendStars() {
    return Preferences::GetInt(AutoSpendStarsPreference) == 1;
}

void Profile::SetCheat_AutoSpendStars(bool on) {
    Preferences::SetInt(AutoSpendStarsPreference, on ? 1 : 0);
}

} // namespace PlayerData
