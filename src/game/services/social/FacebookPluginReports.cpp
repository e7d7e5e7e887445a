#include "game/services/analytics/FacebookAnalytics.h"
#include "game/services/social/FacebookPlugin.h"

// What the network's analytics take of the game's reports: its events and in-app purchases, as it adapts them.

void FacebookPlugin::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    FacebookAnalytics::ReportEvent(name, parameters);
}

void FacebookPlugin::ReportUserProperty(const AnalyticParameters&) {}

void FacebookPlugin::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    FacebookAnalytics::ReportIAP(purchase, isSandbox);
}

void FacebookPlugin::ReportPurchase(const std::string&, const std::string&, int, int) {}
