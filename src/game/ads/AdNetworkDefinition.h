#pragma once

#include "engine/assets/Json.h"

/// One ad network, as "adnetworks.json" lists it.
struct AdNetworkDefinition {
    void Describe(Json::Fields& fields);

    /// The kind of network.
    std::string name;
    std::string id;
    bool active = false;
    /// Whether it may be asked to play while it has no ad cached.
    bool canCacheFromPlay = false;
    /// The highest is tried first.
    int priority = 0;
    /// 0 for no limit.
    int maxPerHour = 0;
    int maxPerDay = 0;
    bool manualInit = false;
    std::vector<std::string> validAdTypes;
    /// The stores on which it may run.
    std::vector<std::string> platforms;
    /// For the network itself to read. Numbers and flags are held as text.
    std::map<std::string, std::string, std::less<>> arguments;
    std::vector<std::string> extraMatch_Required;
    /// The keys by which the extras of a request are matched to an ad.
    std::vector<std::string> extraMatch_Passive;
};
