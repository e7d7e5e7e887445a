#include "content/builder/BuildStep.h"
#include "content/builder/EndpointLayout.h"

#include <fmt/core.h>

namespace {

/// Makes the content endpoint offer the shipped version, both as the current one and as the fallback.
class VersionListStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        if (!plan.IsGameContent()) {
            return;
        }
        const std::string list = fmt::format("current\t{0}\nfallback\t{0}\n", EndpointLayout::ContentVersion(plan));
        const std::string probe = EndpointLayout::VersionFolder(plan) + "dummy.txt";
        plan.Add({.name = "version list", .recipe = list + probe, .run = [list, probe](JobContext& job) {
                      job.Emit(EndpointLayout::LiveFolder + "versionInfo.txt", list);
                      job.Emit(probe, "This version exists.\n");
                  }});
    }
};

} // namespace

REGISTER_BUILD_STEP(VersionListStep);
