/*
 * Feeds the attribution output from three sides: the start hands over the key and the player's id,
 * game events pass a prefix filter, and real purchases go out under one fixed name. Both kinds of
 * report leave through the local Send, which wraps them as event records. Conversion answers come
 * back through HandleConversion and end in the log.
 */
#include "game/services/analytics/AppsFlyerPlugin.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "providers/analytics/AnalyticsService.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(AppsFlyerPlugin);

namespace {

// Compared with the lowered name, so it has to be in lower case itself: "ADS.SHOWN" passes and is
// sent as "ads.shown", while "LEVEL.WON" is dropped.
constexpr std::string_view AcceptedEvents = "ads.";
constexpr const char* PurchaseEventName = "af_purchase";

void Send(std::string name, AnalyticsFields parameters) {
    AnalyticsService::Current().Send(AnalyticsOutput::Attribution,
                                     {.kind = "event", .name = std::move(name), .parameters = std::move(parameters)});
}

} // namespace

void AppsFlyerPlugin::OnInit() {
    AnalyticsService& service = AnalyticsService::Current();
    service.StartAttribution(Settings::Current().attributionDeveloperKey, "",
                             {this, &AppsFlyerPlugin::HandleConversion});
    const Ref<PlayerData::Profile> save = PlayerData::Profile::Instance();
    service.SetAttributionUserId(save ? save->PFID() : "");
    // Success is announced without waiting for the conversion answer, since nothing here depends
    // on it.
    NotifyInitComplete(State::Success);
}

// One callback serves both outcomes, and `succeeded` tells whether the text is the data or the
// error.
void AppsFlyerPlugin::HandleConversion(const Conversion& conversion) {
    if (conversion.succeeded) {
        OnConversionDataSuccess(conversion.dataOrError);
    } else {
        OnConversionDataFail(conversion.dataOrError);
    }
}

void AppsFlyerPlugin::OnConversionDataSuccess(const std::string& data) {
    Log::Info("AppsFlyerPlugin.onConversionDataSuccess: {}", data);
}

void AppsFlyerPlugin::OnConversionDataFail(const std::string& error) {
    Log::Warning("AppsFlyerPlugin.onConversionDataFail: {}", error);
}

void AppsFlyerPlugin::OnAppOpenAttribution(const std::string& data) {
    Log::Info("AppsFlyerPlugin.onAppOpenAttribution: {}", data);
}

void AppsFlyerPlugin::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Warning("AppsFlyerPlugin.onAppOpenAttributionFailure: {}", error);
}

void AppsFlyerPlugin::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    std::string lowerName = Strings::ToLower(name);
    if (!lowerName.starts_with(AcceptedEvents)) {
        return;
    }
    // Values go out as texts here, numbers included, under their unchanged keys.
    AnalyticsFields texts;
    for (const auto& [key, value] : parameters.Entries()) {
        texts.emplace_back(key, value.ToText());
    }
    Send(std::move(lowerName), std::move(texts));
}

void AppsFlyerPlugin::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    if (isSandbox) {
        return;
    }
    // The price travels as text and the quantity is fixed: a purchase at 4.99 sends "4.99" and
    // "1".
    Send(PurchaseEventName, {{"af_currency", purchase.currencyCode},
                             {"af_revenue", fmt::format("{}", purchase.localizedPrice)},
                             {"af_quantity", std::string("1")},
                             {"af_content_id", purchase.productId}});
}
