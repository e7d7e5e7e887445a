#pragma once

#include "engine/core/DateTime.h"
#include "game/foundation/Singleton.h"

/// The back end's time, for everything that a player could otherwise cheat by setting the device's clock. It is
/// checked again whenever the game comes back to the front, and the game is reset when that keeps failing.
class TimeManager final : public Singleton<TimeManager> {
public:
    static void Describe(Schema<TimeManager>& schema);

    void SetServerTime(DateTime serverUtc);
    void StartWatching();
    /// False from a loss of focus until the next check has succeeded.
    bool VerifiedTime() const { return _verifiedTime; }

    /// The zero date until the server's time is known.
    DateTime GetServerUTC() const;
    /// Both ends count.
    bool IsCurrent(DateTime start, DateTime end) const;
    bool IsPast(DateTime end) const { return end < GetServerUTC(); }
    TimeSpan GetTimeUntil(DateTime moment) const { return moment - GetServerUTC(); }

    /// As a countdown shows it, in the current language: the larger units first, and no seconds from an hour up.
    static std::string FormatTime(TimeSpan span);
    std::string GetFormattedTimeUntil(DateTime moment) const { return FormatTime(GetTimeUntil(moment)); }

    void OnFocus(bool focused) override;

    static inline Event<> OnInitialized;

private:
    void VerifyTime();
    void HandleVerifyFailed(const std::string& message);

    Ref<Object> _inputBlocker;
    int _maxAttempts = 3;

    TimeSpan _utcOffset;
    bool _initialized = false;
    bool _verifiedTime = false;
    int _numberOfAttempts = 0;
};
