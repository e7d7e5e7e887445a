/*
 * Parses an embedded campaign, keeps it if it is an ad override, and applies it at once or when
 * the ad system reports its start.
 */
#include "game/services/engagement/SwrveEmbeddedCampaignHandler.h"

#include "game/ads/TavikAdEvents.h"
#include "game/ads/TavikAdSystem.h"

bool SwrveEmbeddedCampaignHandler::OnMessage(const EngagementEmbedded& message) {
    // Parsing goes into a local, so a malformed or foreign campaign leaves the last accepted
    // override in place.
    std::optional<SwrveEmbeddedCampaignAdObject> adObject;
    try {
        adObject = Json::Parse<SwrveEmbeddedCampaignAdObject>(message.data.text);
    } catch (const JsonError& error) {
        Log::Warning("Embedded campaign {} is malformed: {}", message.name, error.what());
        return false;
    }
    if (!adObject || adObject->Id != SwrveEmbeddedCampaignAdObject::AdControlId) {
        return false;
    }
    // Stored before the wait begins, because TASInitialized reads it from the member.
    _adObject = std::move(adObject);
    if (TavikAdSystem::IsFullyInitialized()) {
        _adObject->Apply();
    } else {
        // Several overrides before the start are one wait: the latest is applied.
        TavikAdEvents::Initialized.Unsubscribe(this);
        TavikAdEvents::Initialized.Subscribe(this, &SwrveEmbeddedCampaignHandler::TASInitialized);
    }
    return true;
}

void SwrveEmbeddedCampaignHandler::TASInitialized(bool success, const std::vector<std::string>& /*networks*/) {
    TavikAdEvents::Initialized.Unsubscribe(this, &SwrveEmbeddedCampaignHandler::TASInitialized);
    // After a failed start the override stays stored but is not applied.
    if (success && _adObject) {
        _adObject->Apply();
    }
}
