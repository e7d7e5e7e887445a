/*
 * Splits an action text into actions and their fields, and runs the actions from left to right.
 * Links open directly and user properties go to analytics, while purchases, declines and gifts are
 * handed to SwrveMessageHandler. For example, "openlink^a,gift^b^2" opens a, then asks the handler
 * for two of b.
 */
#include "game/services/engagement/SwrveDeeplinkHandler.h"

#include "engine/core/Strings.h"
#include "engine/platform/UrlOpener.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/services/engagement/SwrveMessageHandler.h"

namespace {

using Fields = std::vector<std::string>;

/// A message action that has no handler to carry it out is lost; that is a fault of the scenes, so it is logged.
Ref<SwrveMessageHandler> Handler(const std::string& verb) {
    Ref<SwrveMessageHandler> handler = SwrveMessageHandler::Instance();
    if (!handler) {
        Log::Warning("No message handler for \"{}\"", verb);
    }
    return handler;
}

void ReportUserProperty(const Fields& fields) {
    if (const Ref<AnalyticSystem> analytics = PluginManager::GetPlugin<AnalyticSystem>()) {
        // Reads both fields unchecked; RunAction calls this only with three fields or more.
        analytics->ReportUserProperty(fields[1], fields[2]);
    }
}

void RunAction(const Fields& fields) {
    const std::string& verb = fields[0];
    if (verb == "openlink" && fields.size() >= 2) {
        UrlOpener::Open(fields[1]);
    } else if (verb == "userprop" && fields.size() >= 3) {
        ReportUserProperty(fields);
    } else if (fields.size() < 3) {
        // Stops the verbs below from reading a missing field. A verb above that came too short
        // also ends here, such as "userprop^a" with its two fields.
        return;
    } else if (verb == "purchasewithbonus") {
        if (const Ref<SwrveMessageHandler> handler = Handler(verb)) {
            handler->PurchaseWithBonus(fields[1], fields[2]);
        }
    } else if (verb == "declinebonus") {
        if (const Ref<SwrveMessageHandler> handler = Handler(verb)) {
            // The decline is a routine that outlives this call, and it runs on the handler.
            handler->StartRoutine(handler->OfferDeclined(fields[1], fields[2]));
        }
    } else if (verb == "gift") {
        if (const Ref<SwrveMessageHandler> handler = Handler(verb)) {
            handler->Gift(fields[1], fields[2]);
        }
    }
}

} // namespace

void SwrveDeeplinkHandler::HandleCustomAction(const std::string& customAction) {
    if (customAction.empty()) {
        return;
    }
    Log::Info("Processing deeplink: {}", customAction);
    for (const std::string& action : Strings::Split(customAction, ',')) {
        RunAction(Strings::Split(action, '^'));
    }
}
