#include "providers/engagement/local/LocalEngagementService.h"

#include "providers/EditedJson.h"

namespace {

constexpr std::string_view ResourcesFile = "backend/resources.json";
/// Enough to put the answer into the next frame.
constexpr float ShortestDelay = 0.001f;

} // namespace

EngagementResources LocalEngagementService::LoadResources() {
    using Attributes = std::map<std::string, EditedJson::Text>;
    EngagementResources loaded;
    for (const auto& [id, attributes] : EditedJson::Load<std::map<std::string, Attributes>>(ResourcesFile)) {
        EngagementResource& resource = loaded.resources[id];
        for (const auto& [key, value] : attributes) {
            resource.attributes[key] = value.text;
        }
    }
    return loaded;
}

void LocalEngagementService::FetchResources(const EngagementUser&, Callback<const EngagementResources&> onResources) {
    const ServiceFault fault = _line.TakeFault({"FetchResources"});
    if (!fault.silent && fault.httpStatus == 0) {
        _line.Deliver(std::max(fault.delaySeconds, ShortestDelay),
                      [onResources, resources = LoadResources()] { onResources(resources); });
    }
}

void LocalEngagementService::Report(const EngagementUser&, const EngagementReport& report) {
    std::string payload;
    for (const auto& [key, value] : report.payload) {
        payload += fmt::format(" {}={}", key, value);
    }
    Log::Info("Engagement: {} \"{}\"{}", EnumName(report.kind), report.name, payload);
}
