#include "content/check/ContentCheck.h"
#include "providers/analytics/local/LocalAnalyticsService.h"
#include "providers/backend/local/TitleContent.h"
#include "providers/engagement/local/LocalEngagementService.h"
#include "providers/social/local/LocalSocialSignIn.h"

namespace {

/// Each file of the local services, read by the service that reads it.
void LoadBackEndFile(const std::string& name) {
    if (name == "resources") {
        LocalEngagementService::LoadResources();
    } else if (name == "messages") {
        LocalEngagementService::LoadCampaigns();
    } else if (name == "predictions") {
        LocalAnalyticsService::LoadFlags();
    } else if (name == "social-identities") {
        LocalSocialSignIn::LoadDirectory();
    } else if (name != "game-services") {
        // The platform's catalogue has a check of its own, which also holds it against the achievements.
        TitleContent::Load();
    }
}

/// What the local services hand out reads, and agrees with itself.
class BackEndCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override { inspection.ForEach("backend", ".json", LoadBackEndFile); }
};

} // namespace

REGISTER_CONTENT_CHECK(BackEndCheck);
