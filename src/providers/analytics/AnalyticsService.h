#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A value as an analytics service keeps it.
using AnalyticsDatum = std::variant<bool, std::int64_t, double, std::string>;
/// Named values, in the order given.
using AnalyticsFields = std::vector<std::pair<std::string, AnalyticsDatum>>;

/// One thing told to an analytics service, already in the form that this service takes.
struct AnalyticsRecord {
    /// Such as "event", "purchase" or "userProperty".
    std::string kind;
    /// Of the event or the property; empty where the kind has none.
    std::string name;
    /// What the kind carries beside its parameters, such as an event's value to sum or a purchase's currency.
    AnalyticsFields details;
    AnalyticsFields parameters;
};

/// The services that hear how the game is played. Each keeps what it is told apart from the others.
enum class AnalyticsOutput { Facebook, Firebase, Attribution };

/// The remote configuration's flags, by key.
using RemoteFlags = std::vector<std::pair<std::string, bool>>;

/// What the attribution service learnt of where the player came from: its data as JSON text, or why it could not.
struct Conversion {
    bool succeeded = false;
    std::string dataOrError;
};

/// The analytics services: what they are told, the remote configuration that one of them holds, and the attribution
/// that another finds. Every answer comes on the main thread, and never inside the call.
class AnalyticsService {
public:
    /// The one that the application chose. Throws when it chose none.
    static AnalyticsService& Current();
    /// It must outlive the engine.
    static void Use(AnalyticsService& service);

    virtual ~AnalyticsService() = default;

    /// Kept in the order sent. A record that the service turns away is lost, which the game does not notice.
    virtual void Send(AnalyticsOutput output, AnalyticsRecord record) = 0;
    /// Whether all that the Firebase output needs is there: empty when it is, or else why not.
    virtual void CheckDependencies(Callback<const std::string&> onChecked) = 0;
    /// The flags of the remote configuration, or none when the fetch failed. It always answers, if late.
    virtual void FetchRemoteFlags(Callback<const std::optional<RemoteFlags>&> onFetched) = 0;
    /// Starts the attribution for the app; `developerKey` is a secret, and is never written anywhere.
    virtual void StartAttribution(const std::string& developerKey, const std::string& appId,
                                  Callback<const Conversion&> onConversion) = 0;
    /// Whose the attribution's events are, as the back end knows the player.
    virtual void SetAttributionUserId(const std::string& userId) = 0;
};
