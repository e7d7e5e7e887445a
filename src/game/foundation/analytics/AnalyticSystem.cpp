/*
 * Distributes analytics reports to the registered outputs. A report is logged if logging is on and
 * then goes through FanOut, which asks each output through a member function whether it takes that
 * kind. Events get the prefix on the way and are afterwards raised on OnEventTriggered, through
 * which TriggerSales hands them to SalesManager. A real-money purchase may also produce an
 * ordinary IAP.COMPLETE event.
 */
#include "game/foundation/analytics/AnalyticSystem.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/data/store/StoreItemRepo.h"
#include "game/store/sales/SalesManager.h"

REGISTER_COMPONENT(AnalyticSystem);

void AnalyticSystem::Describe(Schema<AnalyticSystem>& schema) {
    schema.Inherit<BasePlugin>();
    schema.Field("eventPrefix", &AnalyticSystem::_eventPrefix);
    schema.Field("showDebugLog", &AnalyticSystem::_showDebugLog);
}

void AnalyticSystem::RegisterPlugin(AnalyticPlugin& plugin) {
    // An output listed twice would get each report twice, so a repeat is logged and ignored.
    if (std::ranges::count(_plugins, Ref(plugin)) > 0) {
        Log::Error("{} is already registered.", plugin.Name());
        return;
    }
    OnEventTriggered.Subscribe(this, &AnalyticSystem::TriggerSales);
    _plugins.emplace_back(plugin);
}

void AnalyticSystem::UnregisterPlugin(AnalyticPlugin& plugin) {
    OnEventTriggered.Unsubscribe(this, &AnalyticSystem::TriggerSales);
    std::erase(_plugins, Ref(plugin));
}

void AnalyticSystem::TriggerSales(const std::string& name, const AnalyticParameters& parameters) {
    SalesManager::HandleAnalyticEvent(name, parameters);
}

/// A fault in one output must not cost the others their report, nor break off the gameplay that made it.
template <class Report>
void AnalyticSystem::FanOut(bool (AnalyticPlugin::*accepts)() const, Report report) {
    // Loops over a copy, so that an output which joins or leaves during a report does not
    // invalidate the iteration. One that joins meanwhile gets only later reports.
    for (const Ref<AnalyticPlugin>& plugin : std::vector(_plugins)) {
        if (plugin && (*plugin.*accepts)()) {
            Guarded(plugin->Name(), [&] { report(*plugin); });
        }
    }
}

void AnalyticSystem::LogReport(std::string_view kind, std::string_view details) const {
    if (_showDebugLog) {
        Log::Info("<color=#20FF05>Report {}</color>:{}", kind, details);
    }
}

void AnalyticSystem::ReportEvent(std::string_view name, const AnalyticParameters& parameters) {
    LogReport("Event", fmt::format(" \"{}\"\n{}", name, parameters.ToJson()));
    // The log above shows the bare name, while outputs and listeners get the prefixed one: with
    // the prefix "Game." the event "Start" goes out as "Game.Start".
    const std::string prefixed = _eventPrefix + std::string(name);
    FanOut(&AnalyticPlugin::CanReportEvents, [&](AnalyticPlugin& plugin) { plugin.ReportEvent(prefixed, parameters); });
    OnEventTriggered.Raise(prefixed, parameters);
}

void AnalyticSystem::ReportEvent(std::string_view name, std::string parameter, AnalyticValue value) {
    ReportEvent(name, {{std::move(parameter), std::move(value)}});
}

void AnalyticSystem::ReportUserProperty(const AnalyticParameters& properties) {
    LogReport("User Properties", "\n" + properties.ToJson());
    FanOut(&AnalyticPlugin::CanReportUserProperties,
           [&](AnalyticPlugin& plugin) { plugin.ReportUserProperty(properties); });
}

void AnalyticSystem::ReportUserProperty(std::string name, AnalyticValue value) {
    ReportUserProperty({{std::move(name), std::move(value)}});
}

void AnalyticSystem::ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) {
    LogReport("Purchase", fmt::format(" \"{}\"\ncurrency: {} cost: {} quantity: {}", itemId, currency, cost, quantity));
    FanOut(&AnalyticPlugin::CanReportPurchases,
           [&](AnalyticPlugin& plugin) { plugin.ReportPurchase(itemId, currency, cost, quantity); });
}

void AnalyticSystem::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    LogReport("IAP", fmt::format(" \"{}\" sandbox: {}\n{}", purchase.productId, isSandbox ? "True" : "False",
                                 purchase.transactionId));
    // SalesManager is told first, because the IAP.COMPLETE event below can reach it again through
    // OnEventTriggered, and by then the purchase is registered.
    SalesManager::RegisterPurchase(purchase.productId);
    FanOut(&AnalyticPlugin::CanReportIAPs, [&](AnalyticPlugin& plugin) { plugin.ReportIAP(purchase, isSandbox); });
    ReportIAPComplete(purchase.productId);
}

void AnalyticSystem::ReportIAPComplete(const std::string& productId) {
    // A purchase that arrives before the catalogue or the save is told without its completion.
    if (!StoreItemRepo::IsNotNull() || !PlayerData::Profile::Instance()) {
        return;
    }
    const StoreItem* item = StoreItemRepo::Instance()->GetStoreItem(productId);
    // A product that is not in the catalogue, or has no real-money price, ends here, after the
    // outputs have already had their IAP report.
    const StoreItemPrice* price = item ? item->GetPriceForCurrency(Currencies::RealMoney) : nullptr;
    if (!price) {
        return;
    }
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    // Goes to the outputs that take events, which need not be the ones that take IAP reports.
    ReportEvent("IAP.COMPLETE", {{"item", item->Id},
                                 {"priceInCents", price->Price},
                                 {"lastLevelPlayed", profile.LastLevelPlayed()},
                                 {"maxLevelBeat", profile.MaxLevelBeat()},
                                 {"daysActive", profile.DaysActive()}});
}
