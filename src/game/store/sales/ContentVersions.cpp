/*
 * Reads content versions from JSON and picks one by exact match on the running game's version.
 */
#include "game/store/sales/ContentVersions.h"

#include "engine/platform/Device.h"

void ContentVersions::Entry::Describe(Json::Fields& fields) {
    fields("Fallback", Fallback);
    fields("Specific", Specific);
}

// The result refers into this entry, so it must not outlive it.
const std::string& ContentVersions::Entry::BestVersion() const {
    const auto found = Specific.find(Device::AppVersion());
    return found == Specific.end() ? Fallback : found->second;
}

void ContentVersions::Describe(Json::Fields& fields) {
    fields("SaleContent", SaleContent);
}
