#pragma once

#include "engine/platform/CappedFile.h"
#include "engine/platform/Worker.h"
#include "providers/ServiceLine.h"
#include "providers/analytics/AnalyticsService.h"

#include <cstdint>
#include <filesystem>

/// The analytics services on the player's own machine. Each output appends what it is told, one JSON object a line, to
/// a file of its own in the state folder, beside the log. Past `largestFile` bytes a file moves aside to the same name
/// with ".old" added, replacing the one there, and a new one begins. The remote configuration gives every player the
/// flags of "backend/predictions.json".
class LocalAnalyticsService final : public AnalyticsService {
public:
    static constexpr std::uintmax_t LargestFile = std::uintmax_t{1} << 20;
    /// How long a fetch waits for a remote configuration that does not answer.
    static constexpr float FetchTimeoutSeconds = 30;
    static constexpr std::string_view OldExtension = CappedFile::OldExtension;

    explicit LocalAnalyticsService(std::uintmax_t largestFile = LargestFile) : _largestFile(largestFile) {}

    /// Throws `ContentError` when the file is faulty.
    static RemoteFlags LoadFlags();
    /// Where the output's records go.
    static std::filesystem::path FileOf(AnalyticsOutput output);
    /// The record as one line of its file, without the line's end.
    static std::string ToLine(const AnalyticsRecord& record);

    void Send(AnalyticsOutput output, AnalyticsRecord record) override;
    void CheckDependencies(Callback<const std::string&> onChecked) override;
    void FetchRemoteFlags(Callback<const std::optional<RemoteFlags>&> onFetched) override;
    void StartAttribution(const std::string& developerKey, const std::string& appId,
                          Callback<const Conversion&> onConversion) override;
    void SetAttributionUserId(const std::string& userId) override { _attributionUserId = userId; }

    /// Kept with the service, not in a file: the attribution's file holds only its events.
    const std::string& AttributionUserId() const { return _attributionUserId; }

    /// The calls that it can disturb: "Facebook", "Firebase" and "Attribution" for the records sent to each output,
    /// which a fault loses, and "CheckDependencies", "FetchRemoteFlags" and "StartAttribution".
    ServiceLine& Line() { return _line; }

private:
    void Append(const std::filesystem::path& file, std::string line);

    ServiceLine _line;
    std::uintmax_t _largestFile;
    std::string _attributionUserId;
    // Last, so that it finishes its writes before the rest goes.
    Worker _worker;
};
