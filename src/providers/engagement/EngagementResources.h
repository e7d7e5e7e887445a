#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A record of text attributes that the game's operators edit on the engagement service.
struct EngagementResource {
    /// `T` is int, float, bool or std::string. An attribute that does not read as a `T` counts as missing.
    template <class T>
    T GetAttribute(std::string_view key, T fallback) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    std::map<std::string, std::string, std::less<>> attributes;
};

/// An A/B test that the player takes part in.
struct ABTestDetails {
    std::string id;
    std::string name;
    int caseIndex = 0;
};

/// All that the engagement service has delivered for this player.
struct EngagementResources {
    /// Null when there is no such resource.
    const EngagementResource* GetResource(std::string_view id) const;

    /// The fallback also stands in for a missing resource.
    template <class T>
    T GetResourceAttribute(std::string_view id, std::string_view key, T fallback) const {
        const EngagementResource* resource = GetResource(id);
        return resource ? resource->GetAttribute(key, fallback) : fallback;
    }

    std::map<std::string, EngagementResource, std::less<>> resources;
    std::vector<ABTestDetails> abTests;
};
