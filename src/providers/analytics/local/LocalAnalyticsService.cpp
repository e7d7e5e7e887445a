/*
 * Plays the analytics services with files on this machine. Each call that can be disturbed first
 * takes its fault from the service's one line, which may lose, refuse or delay it. What remains
 * goes through that line's queue, so records and answers of all kinds come out in the order of the
 * calls. Records become text at once, and the worker writes them later.
 */
#include "providers/analytics/local/LocalAnalyticsService.h"

#include "engine/core/Strings.h"
#include "engine/platform/Folders.h"
#include "providers/EditedJson.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view FlagsFile = "backend/predictions.json";
/// Enough to put the answer into the next frame.
constexpr float ShortestDelay = 0.001f;
constexpr std::size_t DeveloperKeyLength = 22;
constexpr std::string_view OrganicInstall = R"({"af_status":"Organic"})";

// Keeps the order of the fields. A name that comes twice keeps its first place and takes its last
// value.
nlohmann::ordered_json ToJson(const AnalyticsFields& fields) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [name, datum] : fields) {
        // Each alternative goes in as its own JSON type, so true stays a boolean and 5 does not
        // become "5".
        std::visit([&object, &name](const auto& value) { object[name] = value; }, datum);
    }
    return object;
}

// Checks the key's shape alone, not whether any service knows it.
bool IsWellFormedKey(std::string_view key) {
    return key.size() == DeveloperKeyLength && std::ranges::all_of(key, [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
                      (letter >= 'A' && letter <= 'Z');
           });
}

} // namespace

RemoteFlags LocalAnalyticsService::LoadFlags() {
    RemoteFlags flags;
    // The map sorts the flags by key, so their order in the file is lost.
    for (const auto& [key, value] : EditedJson::Load<std::map<std::string, bool>>(FlagsFile)) {
        flags.emplace_back(key, value);
    }
    return flags;
}

std::filesystem::path LocalAnalyticsService::FileOf(AnalyticsOutput output) {
    return Folders::Logs() / fmt::format("analytics-{}.jsonl", Strings::ToLower(EnumName(output)));
}

// A record of kind "event" with the name "win", the detail value = 5 and no parameters becomes
// {"kind":"event","name":"win","value":5}.
std::string LocalAnalyticsService::ToLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json line = {{"kind", record.kind}};
    if (!record.name.empty()) {
        line["name"] = record.name;
    }
    // Details join the top level of the object, where update replaces equal keys, so a detail must
    // not be called "kind", "name" or "parameters".
    line.update(ToJson(record.details));
    if (!record.parameters.empty()) {
        line["parameters"] = ToJson(record.parameters);
    }
    // The indent of -1 keeps the object on one line, as the file's format needs. Bytes that are
    // not valid UTF-8 are replaced, where dump would otherwise throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalyticsService::Send(AnalyticsOutput output, AnalyticsRecord record) {
    const ServiceFault fault = _line.TakeFault({std::string(EnumName(output))});
    if (fault.httpStatus != 0) {
        Log::Warning("The {} output turned a record away with HTTP status {}", EnumName(output), fault.httpStatus);
        return;
    }
    if (!fault.silent) {
        // The path and the text are made now, so a delayed record is written as it was when sent.
        _line.Deliver(fault.delaySeconds, [this, file = FileOf(output), line = ToLine(record) + "\n"]() mutable {
            Append(file, std::move(line));
        });
    }
}

void LocalAnalyticsService::Append(const std::filesystem::path& file, std::string line) {
    // On the worker, it touches nothing but the file and the log.
    _worker.Run([file, line = std::move(line), largest = _largestFile] { CappedFile::Append(file, line, largest); });
}

void LocalAnalyticsService::CheckDependencies(Callback<const std::string&> onChecked) {
    const ServiceFault fault = _line.TakeFault({"CheckDependencies"});
    if (fault.silent) {
        return;
    }
    std::string status = fault.httpStatus == 0 ? "" : fmt::format("unavailable (HTTP status {})", fault.httpStatus);
    // A delay of 0 could let the line answer inside this call, which the interface rules out. The
    // shortest delay prevents that.
    _line.Deliver(std::max(fault.delaySeconds, ShortestDelay),
                  [onChecked, status = std::move(status)] { onChecked(status); });
}

void LocalAnalyticsService::FetchRemoteFlags(Callback<const std::optional<RemoteFlags>&> onFetched) {
    const ServiceFault fault = _line.TakeFault({"FetchRemoteFlags"});
    std::optional<RemoteFlags> flags;
    float delay = std::max(fault.delaySeconds, ShortestDelay);
    // A silent fault still gets an answer, without flags, once the timeout is over: a delay of 5
    // seconds becomes 30, and one of 40 stays 40.
    if (fault.silent) {
        delay = std::max(delay, FetchTimeoutSeconds);
    } else if (fault.httpStatus == 0) {
        try {
            flags = LoadFlags();
        } catch (const ContentError& error) {
            Log::Warning("The remote configuration is faulty: {}", error.what());
        }
    }
    _line.Deliver(delay, [onFetched, flags = std::move(flags)] { onFetched(flags); });
}

void LocalAnalyticsService::StartAttribution(const std::string& developerKey, const std::string& /*appId*/,
                                             Callback<const Conversion&> onConversion) {
    const ServiceFault fault = _line.TakeFault({"StartAttribution"});
    if (fault.silent) {
        return;
    }
    Conversion conversion{.succeeded = true, .dataOrError = std::string(OrganicInstall)};
    // The key is checked before the fault's status, so a malformed key is what gets reported when
    // both apply.
    if (!IsWellFormedKey(developerKey)) {
        conversion = {.succeeded = false, .dataOrError = "the developer key is not 22 letters and digits"};
    } else if (fault.httpStatus != 0) {
        conversion = {.succeeded = false, .dataOrError = fmt::format("HTTP status {}", fault.httpStatus)};
    }
    _line.Deliver(std::max(fault.delaySeconds, ShortestDelay),
                  [onConversion, conversion = std::move(conversion)] { onConversion(conversion); });
}
