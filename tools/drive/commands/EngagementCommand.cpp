#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"

namespace {

/// As the game reports an event, so that the engagement service shows what the event triggers, such as the page
/// that follows a purchase which the closed store cannot make here.
void ReportEvent(Driver&, Arguments& arguments) {
    const std::string name = arguments.Word();
    arguments.ExpectEnd();
    const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>();
    if (!analytics) {
        throw DriveError("the game's analytics have not started");
    }
    analytics->ReportEvent(name);
}

const Command event("event NAME", "Reports an analytics event with no parameters, as the game would", ReportEvent);

} // namespace
