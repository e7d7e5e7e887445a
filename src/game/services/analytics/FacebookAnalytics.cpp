/*
 * Turns the game's reports into records for the Facebook output. An event is filtered on its full
 * name, then shortened, and one of its numbers is repeated as the value to sum beside the
 * parameters; a purchase becomes an amount, a currency and a product. No state is kept between
 * calls, and both kinds leave through the local Send.
 */
#include "game/services/analytics/FacebookAnalytics.h"

#include "providers/analytics/AnalyticsService.h"

namespace {

constexpr std::string_view DroppedEvents = "RATING.";

AnalyticsFields Unchanged(const AnalyticParameters& parameters) {
    AnalyticsFields fields;
    for (const auto& [name, value] : parameters.Entries()) {
        // The visit passes on the kind that is held, so a number is not turned into text.
        fields.emplace_back(name, std::visit([](const auto& held) { return AnalyticsDatum(held); }, value.value));
    }
    return fields;
}

// Matches the held kind exactly: a search for doubles passes over integers, which is why
// ValueToSum searches twice.
template <class Kind>
std::optional<double> FirstOf(const AnalyticParameters& parameters) {
    for (const auto& [name, value] : parameters.Entries()) {
        if (const Kind* held = std::get_if<Kind>(&value.value)) {
            return static_cast<double>(*held);
        }
    }
    return std::nullopt;
}

void Send(AnalyticsRecord record) {
    AnalyticsService::Current().Send(AnalyticsOutput::Facebook, std::move(record));
}

} // namespace

// Kind outranks position: with count = 3 ahead of price = 0.5 the result is 0.5, and with count
// alone it is 3.0. Without either kind it is empty, and ReportEvent leaves the field out.
std::optional<double> FacebookAnalytics::ValueToSum(const AnalyticParameters& parameters) {
    if (const std::optional<double> value = FirstOf<double>(parameters)) {
        return value;
    }
    return FirstOf<std::int64_t>(parameters);
}

// "GAME.LEVEL.WON" also gives "WON", and a name without a dot stays whole.
std::string FacebookAnalytics::AppEventName(std::string_view name) {
    const std::size_t lastDot = name.rfind('.');
    return std::string(lastDot == std::string_view::npos ? name : name.substr(lastDot + 1));
}

void FacebookAnalytics::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    // Tested on the full name, since the shortening below cuts the prefix off.
    if (name.starts_with(DroppedEvents)) {
        return;
    }
    std::string appEvent = AppEventName(name);
    Log::Info("FacebookPlugin: Sending event: {}", appEvent);
    AnalyticsFields details;
    if (const std::optional<double> value = ValueToSum(parameters)) {
        details.emplace_back("valueToSum", *value);
    }
    Send({.kind = "event",
          .name = std::move(appEvent),
          .details = std::move(details),
          .parameters = Unchanged(parameters)});
}

void FacebookAnalytics::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    if (isSandbox) {
        return;
    }
    Send({.kind = "purchase",
          .details = {{"amount", purchase.localizedPrice}, {"currency", purchase.currencyCode}},
          .parameters = {{"sku", purchase.productId}}});
}
