#include "game/services/social/FacebookPlugin.h"

#include "engine/scene/Schema.h"
#include "game/services/analytics/FacebookAnalytics.h"

REGISTER_COMPONENT(FacebookPlugin);

void FacebookPlugin::LogOut() {
    _userId.clear();
    _accessToken.clear();
}

void FacebookPlugin::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    FacebookAnalytics::ReportEvent(name, parameters);
}

void FacebookPlugin::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    FacebookAnalytics::ReportIAP(purchase, isSandbox);
}
