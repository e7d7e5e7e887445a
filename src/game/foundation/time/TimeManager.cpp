/*
 * Keeps the server's time as an offset from the device's clock, and formats time spans for
 * display. Losing focus raises the input blocker and drops the verified flag; regaining it asks
 * the back end for the time. A good answer ends in SetServerTime, which lifts the blocker, while
 * failures are retried in HandleVerifyFailed until the attempts run out and the game is reset.
 */
#include "game/foundation/time/TimeManager.h"

#include "engine/core/Format.h"
#include "engine/platform/DeviceClock.h"
#include "engine/scene/Schema.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/services/backend/PlayFabPlugin.h"

using GameState::GameStateManager;

REGISTER_COMPONENT(TimeManager);

void TimeManager::Describe(Schema<TimeManager>& schema) {
    schema.Required("inputBlocker", &TimeManager::_inputBlocker);
    schema.Field("maxAttempts", &TimeManager::_maxAttempts);
}

void TimeManager::SetServerTime(DateTime serverUtc) {
    // Against the device's UTC, so that a change to or from summer time does not move the server's time by an hour.
    const DateTime deviceTime = DeviceClock::UtcNow();
    // A server at 12:00:05 and a device at 12:00:00 give five seconds, which GetServerUTC adds to
    // the device's clock. The offset holds only while that clock is left alone, hence the new
    // check after each return to the game.
    _utcOffset = serverUtc - deviceTime;
    _initialized = true;
    Log::Info("Setting Time: Server Time: {} Device Time: {} Offset {}", serverUtc.ToString(), deviceTime.ToString(),
              _utcOffset.ToString());
    _verifiedTime = true;
    _inputBlocker->SetActive(false);
}

void TimeManager::StartWatching() {
    _initialized = true;
    OnInitialized.Raise();
}

DateTime TimeManager::GetServerUTC() const {
    return _initialized ? (DeviceClock::UtcNow() + _utcOffset).WithKind(DateTimeKind::Utc) : DateTime();
}

bool TimeManager::IsCurrent(DateTime start, DateTime end) const {
    const DateTime now = GetServerUTC();
    // Before initialization the time is the zero date, which a range starting at the zero date
    // would otherwise match.
    return _initialized && start <= now && end >= now;
}

// The span's parts are used, not its totals: 26 hours and 5 minutes give 1, "02" and "05", and 90
// seconds give "01" and "30". A leading day or hour is not padded, but leading minutes are.
std::string TimeManager::FormatTime(TimeSpan span) {
    const auto twoDigits = [](int number) { return Format("{0:00}", number); };
    if (span.Days() >= 1) {
        return Format(Utils::Localize("FormatTime_DHM"), span.Days(), twoDigits(span.Hours()),
                      twoDigits(span.Minutes()));
    }
    if (span.Hours() >= 1) {
        return Format(Utils::Localize("FormatTime_HM"), span.Hours(), twoDigits(span.Minutes()));
    }
    if (span.Minutes() >= 1) {
        return Format(Utils::Localize("FormatTime_MS"), twoDigits(span.Minutes()), twoDigits(span.Seconds()));
    }
    return Format(Utils::Localize("FormatTime_S"), twoDigits(span.Seconds()));
}

void TimeManager::OnFocus(bool focused) {
    if (!_initialized) {
        return;
    }
    if (focused) {
        // Each return to the game gets the full number of attempts.
        _numberOfAttempts = 0;
        VerifyTime();
    } else {
        _inputBlocker->SetActive(true);
        _verifiedTime = false;
    }
}

void TimeManager::VerifyTime() {
    ++_numberOfAttempts;
    if (const Ref<PlayFabPlugin> backEnd = PluginManager::GetPlugin<PlayFabPlugin>()) {
        backEnd->VerifyServerTime({this, [this](const TimeResult& result) { SetServerTime(result.Time); }},
                                  {this, [this](const BackEndError& error) { HandleVerifyFailed(error.message); }});
    }
}

void TimeManager::HandleVerifyFailed(const std::string& message) {
    // VerifyTime counts before it asks, so with a maximum of 3 the first three failures each ask
    // again and the fourth gives up.
    if (_numberOfAttempts <= _maxAttempts) {
        Log::Warning("Failed to verify server time. Attemps: {} Error Message: {}", _numberOfAttempts, message);
        VerifyTime();
        return;
    }
    Log::Warning("Can't verify server time game resetting game.  Error Message: {}", message);
    // From here on focus changes are ignored and GetServerUTC answers the zero date, until the
    // time is set or watching starts again.
    _initialized = false;
    _inputBlocker->SetActive(false);
    AlertPop::ShowAlert("resetRequired", Utils::Localize("Reset_Header"), Utils::Localize("Reset_Msg"),
                        {GameStateManager::Instance().Get(), &GameStateManager::ResetGame}, true);
}
