#include "content/check/ContentCheck.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/backend/local/TitleContent.h"
#include "providers/engagement/local/LocalEngagementService.h"

namespace {

/// What the local services hand out reads, and agrees with itself.
class BackEndCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        inspection.ForEach("backend", ".json", [](const std::string& name) {
            if (name == "resources") {
                LocalEngagementService::LoadResources();
            } else if (name == "predictions") {
                LocalAnalyticsService::LoadFlags();
            } else {
                TitleContent::Load();
            }
        });
    }
};

} // namespace

REGISTER_CONTENT_CHECK(BackEndCheck);
