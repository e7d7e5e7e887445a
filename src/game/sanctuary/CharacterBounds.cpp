/*
 * Overrides the left, top and right edges that the scene gives the sanctuary, and passes each
 * moved edge on to the camera as its limit. Init caps the highest unlocked house and then takes
 * one of two paths: past the minimum habitat it looks up entries by house number, otherwise it
 * asks the first habitat which renovations are done. The bottom bound is never moved here.
 */
#include "game/sanctuary/CharacterBounds.h"

#include "engine/scene/Schema.h"
#include "game/data/save/Profile.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/SanctuaryCameraController.h"

REGISTER_COMPONENT(CharacterBounds);

void CharacterBounds::UpgradesBounds::Describe(Schema<UpgradesBounds>& schema) {
    schema.Required("upgradeId", &UpgradesBounds::upgradeId);
    schema.Required("bounds", &UpgradesBounds::bounds);
}

void CharacterBounds::HabitatBounds::Describe(Schema<HabitatBounds>& schema) {
    schema.Required("habitatID", &HabitatBounds::habitatID);
    schema.Required("bounds", &HabitatBounds::bounds);
}

void CharacterBounds::Describe(Schema<CharacterBounds>& schema) {
    schema.Required("topBound", &CharacterBounds::_topBound);
    schema.Required("bottomBound", &CharacterBounds::_bottomBound);
    schema.Required("rightBound", &CharacterBounds::_rightBound);
    schema.Required("leftBound", &CharacterBounds::_leftBound);
    schema.Field("leftUpgradesNeeded", &CharacterBounds::_leftUpgradesNeeded);
    schema.Field("topUpgradesNeeded", &CharacterBounds::_topUpgradesNeeded);
    schema.Required("habitat1", &CharacterBounds::_habitat1);
    schema.Field("leftHabitatBounds", &CharacterBounds::_leftHabitatBounds);
    schema.Field("topHabitatBounds", &CharacterBounds::_topHabitatBounds);
    schema.Field("rightHabitatBounds", &CharacterBounds::_rightHabitatBounds);
    schema.Required("cameraController", &CharacterBounds::_cameraController);
    schema.Field("maxHabitat", &CharacterBounds::_maxHabitat);
    schema.Field("minHabitat", &CharacterBounds::_minHabitat);
}

// Matches the number exactly, with no fallback to a lower one: with entries for 2 and 4, an id of
// 3 gives null. The pointer leads into the list, so it holds only while the list is unchanged.
const CharacterBounds::HabitatBounds* CharacterBounds::FindFor(const std::vector<HabitatBounds>& list, int id) {
    const auto found = std::ranges::find(list, id, &HabitatBounds::habitatID);
    return found != list.end() ? &*found : nullptr;
}

// The order of the scene's list is the priority: if the first and third entries are both
// renovated, the first decides, whichever was finished last.
const CharacterBounds::UpgradesBounds* CharacterBounds::FirstRenovated(const std::vector<UpgradesBounds>& list) const {
    const auto found = std::ranges::find_if(
        list, [this](const UpgradesBounds& entry) { return _habitat1->IsRenovated(entry.upgradeId); });
    return found != list.end() ? &*found : nullptr;
}

void CharacterBounds::Init() {
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // The cap keeps the lookup within the habitats the scene has bounds for: with a maximum of 5
    // and house 7 unlocked, id is 5. Without a profile it is at most 0.
    const int id = std::min(_maxHabitat, profile ? profile->MaxHouseUnlocked() : 0);
    SanctuaryCameraController& camera = *_cameraController;
    if (id > _minHabitat) {
        // A side that the list does not name for this habitat keeps its bound, and so its limit.
        if (const HabitatBounds* left = FindFor(_leftHabitatBounds, id)) {
            _leftBound->SetPosition(left->bounds->Position());
            // Read back from the bound just moved, so the drag limit and the camera limit agree.
            camera.SetLeftLimit(_leftBound->Position().x);
        }
        if (const HabitatBounds* top = FindFor(_topHabitatBounds, id)) {
            _topBound->SetPosition(top->bounds->Position());
            camera.SetTopLimit(_topBound->Position().y);
        }
        if (const HabitatBounds* right = FindFor(_rightHabitatBounds, id)) {
            _rightBound->SetPosition(right->bounds->Position());
            camera.SetRightLimit(_rightBound->Position().x);
        }
        // Renovation entries must not override the habitat bounds set above.
        return;
    }
    if (const UpgradesBounds* left = FirstRenovated(_leftUpgradesNeeded)) {
        _leftBound->SetPosition(left->bounds->Position());
        camera.SetLeftLimit(_leftBound->Position().x);
    }
    if (const UpgradesBounds* top = FirstRenovated(_topUpgradesNeeded)) {
        _topBound->SetPosition(top->bounds->Position());
        camera.SetTopLimit(_topBound->Position().y);
    }
}
