#include "game/services/social/FacebookPlugin.h"

// What the network's analytics take of the game's reports. Its template accepts none of them yet.

void FacebookPlugin::ReportEvent(const std::string&, const AnalyticParameters&) {}

void FacebookPlugin::ReportUserProperty(const AnalyticParameters&) {}

void FacebookPlugin::ReportIAP(const PurchaseEvent&, bool) {}

void FacebookPlugin::ReportPurchase(const std::string&, const std::string&, int, int) {}
