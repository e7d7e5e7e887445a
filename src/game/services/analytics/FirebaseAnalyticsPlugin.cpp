/*
 * Drives the Firebase output from its start to its reports. The first start of a run opens two
 * paths: the dependency check, whose callback turns collecting on and sets the static started
 * flag, and a routine that waits for that flag, fetches the remote flags, reports them and then
 * announces success. A later start finds the flag set and finishes at once, without a fetch.
 * Events pass a prefix filter and a change of name on their way out, while the prediction flags go
 * through the analytics system.
 */
#include "game/services/analytics/FirebaseAnalyticsPlugin.h"

#include "engine/core/Strings.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

REGISTER_COMPONENT(FirebaseAnalyticsPlugin);

namespace {

constexpr std::string_view DroppedEvents = "TUTORIAL.";

/// Firebase takes texts, 64-bit integers and doubles; anything else goes as its text.
AnalyticsDatum ToFirebase(const AnalyticValue& value) {
    if (std::holds_alternative<bool>(value.value)) {
        return value.ToText();
    }
    return std::visit([](const auto& held) { return AnalyticsDatum(held); }, value.value);
}

AnalyticsFields ToFirebase(const AnalyticParameters& parameters) {
    AnalyticsFields fields;
    for (const auto& [name, value] : parameters.Entries()) {
        fields.emplace_back(name, ToFirebase(value));
    }
    return fields;
}

std::string PlayerId() {
    const Ref<PlayerData::Profile> save = PlayerData::Profile::Instance();
    return save ? save->PFID() : "";
}

// A key that is not in the list counts as false, so an empty list makes every flag false.
bool FlagOf(const RemoteFlags& flags, std::string_view key) {
    const auto found = std::ranges::find(flags, key, &RemoteFlags::value_type::first);
    return found != flags.end() && found->second;
}

} // namespace

void FirebaseAnalyticsPlugin::Send(AnalyticsRecord record) {
    AnalyticsService::Current().Send(AnalyticsOutput::Firebase, std::move(record));
}

void FirebaseAnalyticsPlugin::StartCollecting() {
    Send({.kind = "collection", .details = {{"enabled", true}}});
    Send({.kind = "userId", .details = {{"id", PlayerId()}}});
    Send({.kind = "crashUserId", .details = {{"id", PlayerId()}}});
}

void FirebaseAnalyticsPlugin::OnInit() {
    // Already started in this run: the id of the save held now is sent again, but the prediction
    // flags are neither fetched nor reported a second time.
    if (*_firebaseInitialized) {
        StartCollecting();
        NotifyInitComplete(State::Success);
        return;
    }
    // The routine waits on the started flag, so it makes no difference whether the check answers
    // at once or many frames later.
    StartRoutine(CoFetchRemoteConfig());
    AnalyticsService::Current().CheckDependencies({this, &FirebaseAnalyticsPlugin::HandleDependencies});
}

void FirebaseAnalyticsPlugin::HandleDependencies(const std::string& status) {
    // An empty status means that the dependencies are in place. Otherwise the started flag stays
    // unset, so the waiting routine does not go on to announce success after this failure.
    if (!status.empty()) {
        Log::Error("Could not resolve all Firebase dependencies: {}", status);
        NotifyInitComplete(State::Failed);
        return;
    }
    // Success is not announced here; that is left to the routine, once the remote flags have been
    // dealt with.
    StartCollecting();
    Log::Info("FirebaseConfigs Start Routine");
    *_firebaseInitialized = true;
}

Routine FirebaseAnalyticsPlugin::CoFetchRemoteConfig() {
    co_await Until([] { return *_firebaseInitialized; });
    Log::Info("FirebaseConfigs Start");
    // Cleared before the request: cleared after it, an answer that came at once would be wiped out
    // and the wait below would not end.
    _fetchCompleted = false;
    // The flags are stored before the mark that ends the wait. An answer without flags sets the
    // mark too, so a failed fetch does not hold up the start.
    AnalyticsService::Current().FetchRemoteFlags({this, [this](const std::optional<RemoteFlags>& flags) {
                                                      _fetchedFlags = flags;
                                                      _fetchCompleted = true;
                                                  }});
    co_await Until([this] { return _fetchCompleted; });
    _firebaseFetched = true;
    CheckPredictionFlags();
    NotifyInitComplete(State::Success);
}

void FirebaseAnalyticsPlugin::CheckPredictionFlags() {
    if (!_firebaseFetched) {
        return;
    }
    Log::Info("FirebaseConfigs");
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    // A fetch that failed leaves every flag at its default.
    const RemoteFlags flags = _fetchedFlags.value_or(RemoteFlags());
    // Each flag is reported as a property whether true or false, but raises its event only when
    // true: if only likely_to_spend is set, three properties and the one event
    // FBAI.LIKELY_TO_SPEND go out.
    for (const PredictionFlag& flag : PredictionFlags) {
        const bool isSet = FlagOf(flags, flag.key);
        if (isSet) {
            Log::Info("{}", flag.logLine);
        }
        if (analytics) {
            analytics->ReportUserProperty(flag.key, isSet ? "true" : "false");
            if (isSet) {
                analytics->ReportEvent(flag.event);
            }
        }
    }
}

void FirebaseAnalyticsPlugin::LogEvent(const std::string& name, const AnalyticParameters& parameters) {
    Log::Info("Firebase event \"{}\" {}", name, parameters.ToJson());
    // Firebase hears nothing before it has started.
    if (!*_firebaseInitialized) {
        return;
    }
    Send({.kind = "event", .name = name, .parameters = ToFirebase(parameters)});
}

void FirebaseAnalyticsPlugin::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    // The prefix is tested before the change of name, which would take away the dot that it ends
    // in. "LEVEL.WON" is sent as "LEVEL_WON".
    if (!name.starts_with(DroppedEvents)) {
        LogEvent(Strings::Replace(name, ".", "_"), parameters);
    }
}

void FirebaseAnalyticsPlugin::ReportUserProperty(const AnalyticParameters& properties) {
    for (const auto& [name, value] : properties.Entries()) {
        // One record for each property, with its value as text: a 3 is sent as "3".
        Send({.kind = "userProperty", .name = name, .details = {{"value", value.ToText()}}});
    }
}

void FirebaseAnalyticsPlugin::LogCustomException(const std::string& exceptionName, const std::string& message) {
    Log::Info("Logging exception: {}\nLog Message:\n{}", exceptionName, message);
    // The message goes ahead of the exception as a record of its own; an empty one is left out and
    // the exception is sent alone.
    if (!message.empty()) {
        Send({.kind = "crashLog", .details = {{"message", message}}});
    }
    Send({.kind = "exception", .name = exceptionName});
}

void FirebaseAnalyticsPlugin::OnDestroy() {
    // CoFetchRemoteConfig may still be waiting, and its conditions read members of this object, so
    // it is stopped before the base class takes the rest down.
    StopRoutines();
    AnalyticPlugin::OnDestroy();
}
