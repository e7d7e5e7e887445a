/*
 * Opens the map of sanctuaries with the camera over the last zone in the list that is Available.
 * If there is none, the camera is left where it stands.
 */
#include "game/sanctuary/selector/SanctuarySelector.h"

#include "engine/scene/Schema.h"
#include "game/sanctuary/selector/SanctuarySelectorCamera.h"
#include "game/sanctuary/selector/SanctuarySelectorZone.h"

REGISTER_COMPONENT(SanctuarySelector);

void SanctuarySelector::Describe(Schema<SanctuarySelector>& schema) {
    schema.Required("cameraController", &SanctuarySelector::_cameraController);
    schema.Required("zones", &SanctuarySelector::_zones);
}

void SanctuarySelector::OnStart() {
    // The zones set themselves up as they are made.
    const auto available = [](const Ref<SanctuarySelectorZone>& zone) {
        return zone && zone->State() == SanctuarySelectorZone::ZoneState::Available;
    };
    // Searches from the back: if the first two of three zones are available, the second wins.
    // Empty references are passed over.
    const auto furthest = std::ranges::find_if(_zones.rbegin(), _zones.rend(), available);
    if (furthest == _zones.rend()) {
        return;
    }
    const Vec3 at = (*furthest)->GetObject().Position();
    _cameraController->WarpTo(at.x, at.y, at.z);
}
